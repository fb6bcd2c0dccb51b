// SPDX-License-Identifier: Zlib
#include "widgets/item_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "app/log.h"
#include "app/settings.h"
#include "events/event_manager.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"
#include "render/offset_renderer.h"
#include "render/rect_math.h"
#include "widgets/focus.h"
#include "widgets/tile_widget.h"

namespace sdl {

namespace {

constexpr std::int32_t kMostItems = std::numeric_limits<std::int32_t>::max();

bool IsVertical(Action direction)
{
    return direction == Action::Up || direction == Action::Down;
}

ContentRect Union(const ContentRect& a, const ContentRect& b)
{
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return ContentRect{left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace

void ItemView::SetDataSource(std::int32_t itemCount, ItemFactory makeItem)
{
    const bool holdsFocus = HoldsFocus() || FocusLeftWithItems();
    RemoveAllChildren();
    made.clear();
    dataCount = std::max(0, itemCount);
    factory = std::move(makeItem);
    current = 0;
    ForgetReported();
    scroll = ContentPoint{};
    Refresh();
    FollowWithFocus(holdsFocus);
    ReportCurrent();
}

std::int32_t ItemView::ItemCount() const
{
    return HasDataSource() ? dataCount : StaticCount();
}

Widget* ItemView::ItemAt(std::int32_t index) const
{
    if (index < 0 || index >= ItemCount()) {
        return nullptr;
    }
    if (!HasDataSource()) {
        return children[static_cast<size_t>(index)];
    }
    const auto entry = made.find(index);
    return entry == made.end() ? nullptr : entry->second.widget;
}

std::int32_t ItemView::IndexOf(const Widget& item) const
{
    if (HasDataSource()) {
        for (const auto& [index, entry] : made) {
            if (entry.widget == &item) {
                return index;
            }
        }
        return -1;
    }
    const auto found = std::find(children.begin(), children.end(), &item);
    return found == children.end() ? -1 : static_cast<std::int32_t>(found - children.begin());
}

std::int32_t ItemView::ClampIndex(double index) const
{
    if (ItemCount() == 0) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(index, 0.0, static_cast<double>(ItemCount() - 1)));
}

void ItemView::SetCurrentIndex(std::int32_t index)
{
    if (ItemCount() == 0) {
        return;
    }
    const bool holdsFocus = HoldsFocus();
    current = std::clamp(index, 0, ItemCount() - 1);
    Refresh();
    FollowWithFocus(holdsFocus);
    ReportCurrent();
}

void ItemView::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (onSelect) {
        hints.push_back(ActionHint{Action::Select, selectWord});
    }
    if (onBack) {
        hints.push_back(ActionHint{Action::Back, "Back"});
    }
}

bool ItemView::OnAction(Action action)
{
    if (ItemCount() == 0) {
        return false;
    }
    switch (action) {
    case Action::Select:
        if (!onSelect) {
            return false;
        }
        onSelect(current);
        UserFeedbackManager::Signal(kSelectEvent);
        return true;
    case Action::Back:
        if (!onBack) {
            return false;
        }
        onBack();
        UserFeedbackManager::Signal(kBackEvent);
        return true;
    case Action::PageUp:
        return Page(-PageStep());
    case Action::PageDown:
        return Page(PageStep());
    case Action::Left:
    case Action::Right:
    case Action::Up:
    case Action::Down:
        return MovesAlong(action) && Step(action);
    case Action::NextLetter:
    case Action::PreviousLetter:
        return fastTravel && Jump(fastTravel->LetterTarget(action, current, ItemCount()));
    case Action::LetterStrip:
        return OpenLetterStrip();
    default:
        return false;
    }
}

bool ItemView::HandleAction(Action action)
{
    if (LetterStripWidget* strip = OpenedLetterStrip(); strip != nullptr && strip->HandleAction(action)) {
        redrawRequested = true;
        return true;
    }
    return FocusContainer::HandleAction(action);
}

void ItemView::SetSortedByTitle(std::function<std::string(std::size_t index)> titleOf)
{
    if (!titleOf) {
        fastTravel.reset();
        return;
    }
    fastTravel = std::make_unique<FastTravel>(std::move(titleOf));
    fastTravel->Strip().onJump = [this](std::int32_t index) { Jump(index); };
}

bool ItemView::OpenLetterStrip()
{
    if (!fastTravel || !fastTravel->OpenStrip(current, ItemCount())) {
        return false;
    }
    redrawRequested = true;
    return true;
}

LetterStripWidget* ItemView::OpenedLetterStrip() const
{
    return fastTravel && fastTravel->Strip().IsOpen() ? &fastTravel->Strip() : nullptr;
}

PositionIndicatorWidget* ItemView::ShownPositionIndicator() const
{
    return fastTravel && fastTravel->Indicator().Shown() ? &fastTravel->Indicator() : nullptr;
}

void ItemView::ReleaseCachedTextures()
{
    FocusContainer::ReleaseCachedTextures();
    if (fastTravel) {
        fastTravel->ReleaseTextures();
    }
}

void ItemView::OnThemeChanged(const Theme& previous)
{
    FocusContainer::OnThemeChanged(previous);
    if (fastTravel) {
        fastTravel->ReleaseTextures();
    }
}

bool ItemView::Jump(std::int32_t target)
{
    if (target < 0 || target >= ItemCount() || target == current) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    // A jump farther than a page shows at once: a glide draws (and makes) every item on its
    // way, which would make a jump's cost grow with the list.
    Glide glide = NextGlide(MotionSettings.pageMs);
    if (std::abs(std::int64_t{target} - current) > PageStep()) {
        glide = Glide{};
    }
    MoveTo(target, PagesHorizontally() ? kHorizontalScrollEvent : kVerticalScrollEvent, glide);
    if (fastTravel) {
        fastTravel->Indicator().Show(current, ItemCount(), ShownInitial(fastTravel->Titles().InitialAt(current)));
    }
    return true;
}

// A held direction (a move within twice the step's time of the last, as NextGlide tells it)
// and a page move fast: the indicator shows where they are.
void ItemView::AfterTravel(std::int32_t from, LoopClock::duration sinceLast, bool fast)
{
    if (!fastTravel) {
        return;
    }
    if (stopAtLetters) {
        fastTravel->Moved(from, current, sinceLast, lastMove);
    }
    if (fast) {
        fastTravel->Indicator().Show(current, ItemCount());
    }
}

bool ItemView::Step(Action direction)
{
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    if (fastTravel && stopAtLetters && fastTravel->Resting(now)) {
        return true;  // a held direction rests on the initial it reached
    }
    std::int32_t target = StepFrom(current, direction);
    if (target < 0 && wrap) {
        target = WrapFrom(current, direction);
    }
    if (target < 0 || target == current) {
        // At the edge: a screen above looks for the nearest widget beyond this view.
        if (HasGeometricFocusAbove()) {
            return false;
        }
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    const std::int32_t from = current;
    const LoopClock::duration sinceLast = now - lastMove;
    MoveTo(target, IsVertical(direction) ? kVerticalScrollEvent : kHorizontalScrollEvent,
           NextGlide(MotionSettings.scrollMs));
    AfterTravel(
        from, sinceLast,
        sinceLast > LoopClock::duration::zero() && sinceLast < 2 * std::chrono::milliseconds(MotionSettings.scrollMs));
    return true;
}

bool ItemView::Page(std::int32_t delta)
{
    const std::int32_t target = ClampIndex(static_cast<double>(std::int64_t{current} + delta));
    if (target == current) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    const std::int32_t from = current;
    MoveTo(target, PagesHorizontally() ? kHorizontalScrollEvent : kVerticalScrollEvent,
           NextGlide(MotionSettings.pageMs));
    AfterTravel(from, LoopClock::duration::zero(), true);
    return true;
}

// A move that comes within twice its time of the last one is a held direction (a key's or a
// pad's repeat, at whatever rate): it glides at an even speed over the time since the last one,
// so that the view runs on steadily, arriving as the next repeat comes, instead of easing out
// and in again at every repeat. A lone move eases over its own time.
ItemView::Glide ItemView::NextGlide(std::int32_t timeMs)
{
    const LoopClock::duration time = std::chrono::milliseconds(timeMs);
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    const LoopClock::duration since = now - lastMove;
    lastMove = now;
    if (since > LoopClock::duration::zero() && since < 2 * time) {
        return Glide{std::max(since, time / 4), kLinearEasing};
    }
    return Glide{time, MotionSettings.easing};
}

// The state moves at once; the scroll glides and the focus highlight slides over the same
// time, so that a highlight that stays where it is on screen (the view scrolled by what the
// focus moved) does not wobble.
void ItemView::MoveTo(std::int32_t index, FeedbackEvent event, const Glide& glide)
{
    const bool holdsFocus = HoldsFocus();
    travel = index > current ? 1 : (index < current ? -1 : travel);
    Widget* previous = holdsFocus ? FocusedLeaf(*this) : nullptr;
    const Rect shownBefore = previous != nullptr ? ShownFocusRect(*previous) : Rect{};
    const Widget* previousLook = previous != nullptr ? &FocusLookOwner(*previous) : nullptr;
    current = index;
    Refresh(glide);  // may destroy the previous item: from here on it is only compared
    FollowWithFocus(holdsFocus);
    if (Widget* now = holdsFocus ? FocusedLeaf(*this) : nullptr; now != nullptr && now != previous) {
        SlideFocus(previousLook, *now, shownBefore, glide.duration, glide.curve);
    }
    UserFeedbackManager::Signal(event);
    ReportCurrent();
}

bool ItemView::HoldsFocus()
{
    return FocusedLeaf(*this) != nullptr;
}

// The focused item's removal leaves the active children leading here with nothing below;
// whatever takes the focus meanwhile changes that path, and then the focus is not the view's.
bool ItemView::FocusLeftWithItems()
{
    if (!focusedWhenEmptied || ItemCount() != 0 || activeChild != nullptr) {
        return false;
    }
    const Widget* top = this;
    while (top->parent != nullptr) {
        top = top->parent;
    }
    const Widget* at = top;
    while (const auto* container = dynamic_cast<const Container*>(at)) {
        if (container->activeChild == nullptr) {
            break;
        }
        at = container->activeChild;
    }
    return at == this;
}

void ItemView::FollowWithFocus(bool holdsFocus)
{
    focusedWhenEmptied = holdsFocus && ItemCount() == 0;
    if (!holdsFocus) {
        return;
    }
    if (Widget* item = ItemAt(current)) {
        if (Widget* entry = FocusEntryOf(*item)) {
            MoveFocus(*this, *entry);
        }
    }
}

// Once per new current item; `reported` is set first, so that a callback that moves the
// current item again is told of that one too, in order. Observers keep their own record, so
// that neither they nor onCurrentChanged miss an item for the other having heard of it.
void ItemView::ReportCurrent()
{
    if (ItemCount() == 0) {
        return;
    }
    if (onCurrentChanged && reported != current) {
        reported = current;
        onCurrentChanged(current);
    }
    // By number, not by place: an observer may add or take back observers while it is told.
    for (std::size_t i = 0; i < observers.size() && ItemCount() > 0; ++i) {
        if (observers[i].reported != current) {
            observers[i].reported = current;
            const CurrentObserver tell = observers[i].tell;  // kept while it runs, taken back or not
            tell(current);
        }
    }
}

void ItemView::ForgetReported()
{
    reported = -1;
    for (Observer& observer : observers) {
        observer.reported = -1;
    }
}

std::uint64_t ItemView::ObserveCurrent(CurrentObserver observer)
{
    if (!observer) {
        return 0;
    }
    observers.push_back(Observer{++lastObserverId, std::move(observer), -1});
    return lastObserverId;
}

void ItemView::StopObservingCurrent(std::uint64_t id)
{
    observers.erase(std::remove_if(observers.begin(), observers.end(),
                                   [id](const Observer& observer) { return observer.id == id; }),
                    observers.end());
}

void ItemView::SetTileCaptions(CaptionPlacement placement)
{
    tileCaptions = placement;
    for (Widget* item : children) {
        ApplyTileCaptions(*item);
    }
}

void ItemView::ApplyTileCaptions(Widget& item) const
{
    if (!tileCaptions) {
        return;
    }
    if (auto* tile = dynamic_cast<TileWidget*>(&item)) {
        tile->SetCaptionPlacement(*tileCaptions);
    }
}

Widget* ItemView::FocusEntry()
{
    if (ItemCount() == 0) {
        return nullptr;
    }
    Refresh();
    if (Widget* item = ItemAt(current)) {
        if (Widget* entry = FocusEntryOf(*item)) {
            return entry;
        }
    }
    return FocusContainer::FocusEntry();
}

void ItemView::OnFocusEntered(Widget& child)
{
    FocusContainer::OnFocusEntered(child);
    const std::int32_t index = IndexOf(child);
    if (index < 0 || index == current) {
        return;
    }
    current = index;
    Refresh();
    ReportCurrent();
}

void ItemView::OnSizeChanged(const Size& /*newSize*/)
{
    cachedTextures.clear();
    Refresh();
}

void ItemView::PrepareForFrame()
{
    Refresh();
    ReportCurrent();
}

Point ItemView::DrawOffset() const
{
    const ContentPoint lag = scrollLag.Value();
    return Point{static_cast<float>(-lag.x), static_cast<float>(-lag.y)};
}

Point ItemView::GetChildOffset()
{
    if (HasDataSource()) {
        return Point{};  // made items are placed relative to the scrolled window already
    }
    return Point{static_cast<float>(-scroll.x), static_cast<float>(-scroll.y)};
}

void ItemView::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    // The view's own look only: its children are drawn below, the visible ones, clipped.
    Widget::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call)
    Rect clip = GetAbsoluteRect();
    // A focused item that grows past its cell (the theme's focusScale) shows whole at the
    // view's edges: the clip leaves it that much room on each side.
    const float grow = std::max(Settings.theme.focusScale - 1.0f, 0.0f) * 0.5f;
    const float roomX = std::ceil(itemSize.w * grow);
    const float roomY = std::ceil(itemSize.h * grow);
    clip = Rect{clip.x - roomX, clip.y - roomY, clip.w + 2.0f * roomX, clip.h + 2.0f * roomY};
    const Rect previous = renderer.SetClipRect(clip);
    if (previous.w > 0 && previous.h > 0) {
        clip = Intersection(clip, previous);  // inside a view that clips too
        renderer.SetClipRect(clip);
    }
    // An empty clip rectangle would switch clipping off: then nothing of the view shows.
    if (clip.w > 0 && clip.h > 0) {
        DrawFocusSlide(renderer, FocusLayer::UnderContent);
        const Point offset = DrawOffset();
        if (offset.x != 0.0f || offset.y != 0.0f) {
            OffsetRenderer gliding(renderer, offset);
            DrawItems(gliding);
        } else {
            DrawItems(renderer);
        }
        DrawFocusSlide(renderer, FocusLayer::OverContent);
        if (fastTravel) {
            const Rect view = GetAbsoluteRect();
            const ContentRect item = ItemRect(current);
            fastTravel->Draw(renderer, view, view.y + static_cast<float>(item.y - scroll.y + item.h / 2.0));
        }
    }
    renderer.SetClipRect(previous);
}

void ItemView::DrawItems(IRenderer& renderer)
{
    const auto [first, last] = ShownRange();
    for (std::int64_t index = first; index <= last; ++index) {
        if (Widget* item = ItemAt(static_cast<std::int32_t>(index))) {
            item->Draw(renderer);
        }
    }
}

std::pair<std::int32_t, std::int32_t> ItemView::ShownRange() const
{
    const auto atScroll = VisibleRange();
    const ContentPoint lag = scrollLag.Value();
    if (lag.x == 0.0 && lag.y == 0.0) {
        return atScroll;
    }
    const auto onTheWay = VisibleRangeAt(ContentPoint{scroll.x + lag.x, scroll.y + lag.y});
    if (onTheWay.first > onTheWay.second) {
        return atScroll;
    }
    if (atScroll.first > atScroll.second) {
        return onTheWay;
    }
    return {std::min(atScroll.first, onTheWay.first), std::max(atScroll.second, onTheWay.second)};
}

void ItemView::ScrollToShow(const ContentRect& item)
{
    const ContentPoint end = ContentEnd();
    const bool centred = scrollContext == ScrollContext::Centered;
    auto follow = [centred](double& offset, double start, double length, double view, double total) {
        if (view <= 0.0) {
            return;  // not laid out yet
        }
        if (centred) {
            offset = start + (length - view) / 2.0;
        } else if (start < offset || length > view) {
            offset = start;
        } else if (start + length > offset + view) {
            offset = start + length - view;
        }
        offset = std::clamp(offset, 0.0, std::max(0.0, total - view));
    };
    follow(scroll.x, item.x, item.w, size.w, end.x);
    follow(scroll.y, item.y, item.h, size.h, end.y);
}

// One more item on each side along the directions the view moves in, where there is one; on
// an axis where the widened rectangle does not fit the view, the item alone.
ContentRect ItemView::RectToShow() const
{
    const ContentRect item = ItemRect(current);
    if (scrollContext != ScrollContext::OneItem) {
        return item;
    }
    ContentRect wide = item;
    for (const Action direction : {Action::Left, Action::Right, Action::Up, Action::Down}) {
        if (!MovesAlong(direction)) {
            continue;
        }
        const std::int32_t neighbour = StepFrom(current, direction);
        if (neighbour >= 0 && neighbour != current) {
            wide = Union(wide, ItemRect(neighbour));
        }
    }
    if (wide.w > size.w) {
        wide.x = item.x;
        wide.w = item.w;
    }
    if (wide.h > size.h) {
        wide.y = item.y;
        wide.h = item.h;
    }
    return wide;
}

ContentPoint ItemView::ContentEnd() const
{
    if (ItemCount() == 0) {
        return ContentPoint{};
    }
    const ContentRect last = ItemRect(ItemCount() - 1);
    return ContentPoint{last.x + last.w, last.y + last.h};
}

void ItemView::PlaceItem(std::int32_t index, Widget& item) const
{
    ContentRect rect = ItemRect(index);
    if (HasDataSource()) {
        rect.x -= scroll.x;
        rect.y -= scroll.y;
    }
    Place(item, rect);
}

void ItemView::Place(Widget& item, const ContentRect& rect)
{
    const Point at{static_cast<float>(rect.x), static_cast<float>(rect.y)};
    const Size extent{static_cast<float>(rect.w), static_cast<float>(rect.h)};
    if (item.position.x != at.x || item.position.y != at.y) {
        item.SetPosition(at);
    }
    if (item.size.w != extent.w || item.size.h != extent.h) {
        item.SetSize(extent);
    }
}

// Places the items, keeps the current one in view, and (with a data source) makes the items
// near the visible window and lets go of those far from it.
void ItemView::Refresh()
{
    Refresh(Glide{});
}

void ItemView::Refresh(const Glide& glide)
{
    if (!HasDataSource()) {
        PlaceChildren();
        if (tileCaptions) {
            for (Widget* item : children) {
                ApplyTileCaptions(*item);  // children added since
            }
        }
    }
    if (ItemCount() == 0) {
        return;
    }
    current = std::clamp(current, 0, ItemCount() - 1);
    const ContentPoint before = scroll;
    ScrollToShow(RectToShow());
    if (glide.duration > LoopClock::duration::zero() && (before.x != scroll.x || before.y != scroll.y)) {
        // The picture stays where it was and glides to the new scroll.
        scrollLag.Displace(ContentPoint{before.x - scroll.x, before.y - scroll.y}, glide.duration, glide.curve);
    }
    if (HasDataSource()) {
        MakeNearItems();
        ReleaseFarItems();
        for (const auto& [index, entry] : made) {
            PlaceItem(index, *entry.widget);
        }
        ReleaseOutOfSightTextures();
        PrepareItemsAhead();
        KeepWithinTextureBudget();
    }
}

std::pair<std::int64_t, std::int64_t> ItemView::AheadRange() const
{
    const auto [first, last] = VisibleRange();
    if (loadAhead <= 0 || travel == 0 || first > last) {
        return {1, 0};
    }
    if (travel > 0) {
        return {std::int64_t{last} + 1, std::min<std::int64_t>(dataCount - 1, std::int64_t{last} + loadAhead)};
    }
    return {std::max<std::int64_t>(0, std::int64_t{first} - loadAhead), std::int64_t{first} - 1};
}

void ItemView::PrepareItemsAhead()
{
    const auto [from, to] = AheadRange();
    for (std::int64_t index = from; index <= to; ++index) {
        const auto entry = made.find(static_cast<std::int32_t>(index));
        if (entry != made.end()) {
            entry->second.widget->PrepareAhead();
        }
    }
}

// Items kept around but out of sight hold no textures: each is told once when it leaves
// sight, whatever it is made of (a leaf, or a container of several widgets).
void ItemView::ReleaseOutOfSightTextures()
{
    const auto [first, last] = ShownRange();
    for (auto& [index, entry] : made) {
        const bool inSight = index >= first && index <= last;
        if (!inSight && entry.inSight) {
            if (textureBudgetBytes == 0) {
                entry.widget->ReleaseCachedTextures();
            } else {
                entry.widget->CancelPendingWork();
            }
        }
        entry.inSight = inSight;
    }
}

std::size_t ItemView::HeldItemTextureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [index, entry] : made) {
        bytes += entry.widget->HeldTextureBytes();
    }
    return bytes;
}

void ItemView::KeepWithinTextureBudget()
{
    if (textureBudgetBytes == 0) {
        return;
    }
    struct Holder {
        std::int64_t distance;  ///< from the current item
        std::int32_t index;
        Widget* widget;
    };
    std::size_t held = 0;
    std::vector<Holder> outOfSight;
    // The page loaded ahead keeps its pictures too: let go, they would only be loaded again.
    const auto [aheadFrom, aheadTo] = AheadRange();
    for (const auto& [index, entry] : made) {
        const std::size_t bytes = entry.widget->HeldTextureBytes();
        held += bytes;
        if (!entry.inSight && bytes > 0 && (index < aheadFrom || index > aheadTo)) {
            outOfSight.push_back(Holder{std::abs(std::int64_t{index} - current), index, entry.widget});
        }
    }
    if (held <= textureBudgetBytes) {
        return;
    }
    // Farthest first; of two as far, the one behind the direction of travel.
    std::sort(outOfSight.begin(), outOfSight.end(), [this](const Holder& a, const Holder& b) {
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return travel >= 0 ? a.index < b.index : a.index > b.index;
    });
    for (const Holder& holder : outOfSight) {
        if (held <= textureBudgetBytes) {
            break;
        }
        held -= holder.widget->HeldTextureBytes();
        holder.widget->ReleaseCachedTextures();
    }
}

void ItemView::MakeNearItems()
{
    const auto [first, last] = ShownRange();
    const std::int64_t around = std::max(0, itemsKeptAround);
    const std::int64_t from = std::max<std::int64_t>(0, std::min(first, current) - around);
    const std::int64_t to = std::min<std::int64_t>(dataCount - 1, std::int64_t{std::max(last, current)} + around);
    const auto [aheadFrom, aheadTo] = AheadRange();
    for (const auto& [start, end] : {std::make_pair(from, to), std::make_pair(aheadFrom, aheadTo)}) {
        for (std::int64_t index = start; index <= end; ++index) {
            const auto at = static_cast<std::int32_t>(index);
            if (made.count(at) != 0) {
                continue;
            }
            if (Widget* item = AddChild(factory(at))) {
                ApplyTileCaptions(*item);
                made[at] = MadeItem{item, true};
            }
        }
    }
}

void ItemView::ReleaseFarItems()
{
    const auto [first, last] = ShownRange();
    const std::int64_t around = 2 * std::int64_t{std::max(0, itemsKeptAround)};
    const std::int64_t keepFrom = std::min(first, current) - around;
    const std::int64_t keepTo = std::max(last, current) + around;
    const auto [aheadFrom, aheadTo] = AheadRange();
    for (auto entry = made.begin(); entry != made.end();) {
        if ((entry->first >= keepFrom && entry->first <= keepTo) ||
            (entry->first >= aheadFrom && entry->first <= aheadTo)) {
            ++entry;
            continue;
        }
        Widget* item = entry->second.widget;
        entry = made.erase(entry);
        RemoveChild(*item);  // the owned item comes back and is destroyed here
    }
}

bool ItemView::AcceptsChange(const char* operation, bool valid, const char* range, std::int32_t first,
                             std::int32_t second) const
{
    if (!HasDataSource()) {
        Log("ItemView::%s: refused, the view has no data source, view=%s\n", operation, name.c_str());
        return false;
    }
    if (!valid) {
        Log("ItemView::%s: refused first=%d %s=%d, the view has %d items, view=%s\n", operation, first, range, second,
            dataCount, name.c_str());
        return false;
    }
    return true;
}

void ItemView::KeepPlace(const std::function<void()>& change)
{
    const bool holdsFocus = HoldsFocus() || FocusLeftWithItems();
    const bool hadItems = dataCount > 0;
    ContentPoint shownAt;
    if (hadItems) {
        const ContentRect was = ItemRect(current);
        shownAt = ContentPoint{was.x - scroll.x, was.y - scroll.y};
    }
    change();
    if (dataCount == 0) {
        current = 0;
        scroll = ContentPoint{};
    } else if (hadItems) {
        const ContentRect now = ItemRect(current);
        scroll = ContentPoint{now.x - shownAt.x, now.y - shownAt.y};
    }
    Refresh();
    FollowWithFocus(holdsFocus);
    ReportCurrent();
}

void ItemView::DropMade(std::int64_t from, std::int64_t to)
{
    for (auto entry = made.lower_bound(static_cast<std::int32_t>(from)); entry != made.end() && entry->first < to;) {
        Widget* item = entry->second.widget;
        entry = made.erase(entry);
        RemoveChild(*item);
    }
}

void ItemView::RenumberMade(std::int32_t from, std::int64_t by)
{
    std::map<std::int32_t, MadeItem> renumbered;
    for (const auto& [index, entry] : made) {
        renumbered.emplace(index >= from ? static_cast<std::int32_t>(index + by) : index, entry);
    }
    made.swap(renumbered);
}

void ItemView::ItemsInserted(std::int32_t first, std::int32_t count)
{
    const bool valid = first >= 0 && first <= dataCount && count > 0 && count <= kMostItems - dataCount;
    if (!AcceptsChange("ItemsInserted", valid, "count", first, count)) {
        return;
    }
    KeepPlace([&] {
        const bool wasEmpty = dataCount == 0;
        RenumberMade(first, count);
        dataCount += count;
        if (wasEmpty) {
            current = 0;
        } else if (current >= first) {
            current += count;
        }
    });
}

void ItemView::ItemsRemoved(std::int32_t first, std::int32_t count)
{
    const bool valid = first >= 0 && first < dataCount && count > 0 && count <= dataCount - first;
    if (!AcceptsChange("ItemsRemoved", valid, "count", first, count)) {
        return;
    }
    KeepPlace([&] {
        const std::int64_t end = std::int64_t{first} + count;
        if (current >= first && current < end) {
            // The nearest remaining item: the one after the run (at `first` once it is gone)
            // or the one before it; the one after when both are as near.
            const bool after = end < dataCount && (first == 0 || end - current <= current - first + 1);
            current = after ? first : first - 1;
            ForgetReported();
        } else if (current >= end) {
            current -= count;
        }
        DropMade(first, end);
        RenumberMade(static_cast<std::int32_t>(end), -std::int64_t{count});
        dataCount -= count;
    });
}

void ItemView::ItemsChanged(std::int32_t first, std::int32_t last)
{
    const bool valid = first >= 0 && first <= last && last < dataCount;
    if (!AcceptsChange("ItemsChanged", valid, "last", first, last)) {
        return;
    }
    KeepPlace([&] {
        DropMade(first, std::int64_t{last} + 1);  // made again from the data source as they come near
        if (current >= first && current <= last) {
            ForgetReported();
        }
    });
}

bool ItemView::HasGeometricFocusAbove() const
{
    for (const Widget* above = parent; above != nullptr; above = above->parent) {
        const auto* container = dynamic_cast<const FocusContainer*>(above);
        if (container != nullptr && container->MovesFocusGeometrically()) {
            return true;
        }
    }
    return false;
}

AccessiblePosition ItemView::GetChildPosition(const Widget& child) const
{
    const std::int32_t index = IndexOf(child);
    return index < 0 ? AccessiblePosition{} : AccessiblePosition{index + 1, ItemCount()};
}

}  // namespace sdl
