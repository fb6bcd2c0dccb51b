#include "widgets/item_view.h"

#include <algorithm>
#include <utility>

#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "render/rect_math.h"
#include "widgets/focus.h"

namespace sdl {

namespace {

bool IsVertical(Action direction)
{
    return direction == Action::Up || direction == Action::Down;
}

}  // namespace

void ItemView::SetDataSource(std::int32_t itemCount, ItemFactory makeItem)
{
    RemoveAllChildren();
    made.clear();
    count = std::max(0, itemCount);
    factory = std::move(makeItem);
    current = 0;
    scroll = Point{};
    Refresh();
}

std::int32_t ItemView::ItemCount() const
{
    return HasDataSource() ? count : StaticCount();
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
    return entry == made.end() ? nullptr : entry->second;
}

std::int32_t ItemView::IndexOf(const Widget& item) const
{
    if (HasDataSource()) {
        for (const auto& [index, widget] : made) {
            if (widget == &item) {
                return index;
            }
        }
        return -1;
    }
    const auto found = std::find(children.begin(), children.end(), &item);
    return found == children.end() ? -1 : static_cast<std::int32_t>(found - children.begin());
}

void ItemView::SetCurrentIndex(std::int32_t index)
{
    if (ItemCount() == 0) {
        return;
    }
    const bool holdsFocus = FocusedLeaf(*this) != nullptr;
    current = std::clamp(index, 0, ItemCount() - 1);
    Refresh();
    FollowWithFocus(holdsFocus);
    if (onCurrentChanged) {
        onCurrentChanged(current);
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
    default:
        return false;
    }
}

bool ItemView::Step(Action direction)
{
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
    MoveTo(target, IsVertical(direction) ? kVerticalScrollEvent : kHorizontalScrollEvent);
    return true;
}

bool ItemView::Page(std::int32_t delta)
{
    const std::int32_t target = std::clamp(current + delta, 0, ItemCount() - 1);
    if (target == current) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    MoveTo(target, PagesHorizontally() ? kHorizontalScrollEvent : kVerticalScrollEvent);
    return true;
}

void ItemView::MoveTo(std::int32_t index, FeedbackEvent event)
{
    const bool holdsFocus = FocusedLeaf(*this) != nullptr;
    current = index;
    Refresh();
    FollowWithFocus(holdsFocus);
    UserFeedbackManager::Signal(event);
    if (onCurrentChanged) {
        onCurrentChanged(current);
    }
}

void ItemView::FollowWithFocus(bool holdsFocus)
{
    if (!holdsFocus) {
        return;
    }
    if (Widget* item = ItemAt(current)) {
        if (Widget* entry = FocusEntryOf(*item)) {
            MoveFocus(*this, *entry);
        }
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
    if (onCurrentChanged) {
        onCurrentChanged(current);
    }
}

void ItemView::OnSizeChanged(const Size& /*newSize*/)
{
    cachedTextures.clear();
    Refresh();
}

void ItemView::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    Refresh();
    // The view's own look only: its children are drawn below, the visible ones, clipped.
    Widget::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call)
    Rect clip = GetAbsoluteRect();
    const Rect previous = renderer.SetClipRect(clip);
    if (previous.w > 0 && previous.h > 0) {
        clip = Intersection(clip, previous);  // inside a view that clips too
        renderer.SetClipRect(clip);
    }
    // An empty clip rectangle would switch clipping off: then nothing of the view shows.
    if (clip.w > 0 && clip.h > 0) {
        const auto [first, last] = VisibleRange();
        for (std::int32_t index = first; index <= last; ++index) {
            if (Widget* item = ItemAt(index)) {
                item->Draw(renderer);
            }
        }
    }
    renderer.SetClipRect(previous);
}

void ItemView::ScrollToShow(const Rect& item)
{
    const Size content = ContentSize();
    auto follow = [](float& offset, float start, float length, float view, float total) {
        if (view <= 0.0f) {
            return;  // not laid out yet
        }
        if (start < offset || length > view) {
            offset = start;
        } else if (start + length > offset + view) {
            offset = start + length - view;
        }
        offset = std::clamp(offset, 0.0f, std::max(0.0f, total - view));
    };
    follow(scroll.x, item.x, item.w, size.w, content.w);
    follow(scroll.y, item.y, item.h, size.h, content.h);
}

Size ItemView::ContentSize() const
{
    if (ItemCount() == 0) {
        return Size{};
    }
    const Rect last = ItemRect(ItemCount() - 1);
    return Size{last.x + last.w, last.y + last.h};
}

void ItemView::PlaceItem(std::int32_t index, Widget& item) const
{
    const Rect rect = ItemRect(index);
    if (item.position.x != rect.x || item.position.y != rect.y) {
        item.SetPosition(Point{rect.x, rect.y});
    }
    if (item.size.w != rect.w || item.size.h != rect.h) {
        item.SetSize(Size{rect.w, rect.h});
    }
}

// Places the items, keeps the current one in view, and (with a data source) makes the items
// near the visible window and lets go of those far from it.
void ItemView::Refresh()
{
    if (!HasDataSource()) {
        PlaceChildren();
    }
    if (ItemCount() == 0) {
        return;
    }
    current = std::clamp(current, 0, ItemCount() - 1);
    ScrollToShow(ItemRect(current));
    if (HasDataSource()) {
        MakeNearItems();
        ReleaseFarItems();
        const auto [first, last] = VisibleRange();
        for (const auto& [index, item] : made) {
            PlaceItem(index, *item);
            // Items kept around but out of sight hold no textures.
            if ((index < first || index > last) && !item->cachedTextures.empty()) {
                item->ReleaseCachedTextures();
            }
        }
    }
}

void ItemView::MakeNearItems()
{
    const auto [first, last] = VisibleRange();
    const std::int32_t from = std::max(0, std::min(first, current) - itemsKeptAround);
    const std::int32_t to = std::min(count - 1, std::max(last, current) + itemsKeptAround);
    for (std::int32_t index = from; index <= to; ++index) {
        if (made.count(index) != 0) {
            continue;
        }
        if (Widget* item = AddChild(factory(index))) {
            made[index] = item;
        }
    }
}

void ItemView::ReleaseFarItems()
{
    const auto [first, last] = VisibleRange();
    const std::int32_t keepFrom = std::min(first, current) - 2 * itemsKeptAround;
    const std::int32_t keepTo = std::max(last, current) + 2 * itemsKeptAround;
    for (auto entry = made.begin(); entry != made.end();) {
        if (entry->first >= keepFrom && entry->first <= keepTo) {
            ++entry;
            continue;
        }
        Widget* item = entry->second;
        entry = made.erase(entry);
        RemoveChild(*item);  // the owned item comes back and is destroyed here
    }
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

}  // namespace sdl
