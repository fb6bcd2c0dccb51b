// SPDX-License-Identifier: Zlib
#include "widgets/screen_widget.h"

#include <algorithm>
#include <chrono>

#include "app/log.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "render/irenderer.h"
#include "widgets/focus.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace sdl {

// Gives a menu screen its focus movement, layout, backdrop and spoken title. A direction that
// reaches OnAction either places a first focus through FocusFirst or moves it from the focused
// leaf to the target found. FocusFirst relies on FocusEntry, which tries the remembered child,
// then the widget given to SetFirstFocus, then the base class's choice. Layout and HintBand share
// the space with a stack's hint bar, and GetAccessibleName searches the children for a title when
// the program set none.
void ScreenWidget::DescribeActions(std::vector<ActionHint>& described) const
{
    described.insert(described.end(), hints.begin(), hints.end());
}

namespace {

// Roles of widgets a player acts on: a title comes before them.
bool IsInteractive(AccessibleRole role)
{
    return role == AccessibleRole::Button || role == AccessibleRole::ChoiceRow || role == AccessibleRole::TextField ||
           role == AccessibleRole::Tile;
}

// The first plain label under `widget` in child order, stopping at the first widget a player
// acts on: a title stands above what it names. Sets `stop` when it met such a widget.
const LabelWidget* FindTitle(const Widget& widget, bool& stop)
{
    // A hidden widget is passed over with its whole subtree and leaves `stop` alone, so a hidden
    // button ahead of the title does not end the search.
    if (!widget.visible) {
        return nullptr;
    }
    const AccessibleRole role = widget.GetAccessibleRole();
    if (IsInteractive(role)) {
        stop = true;
        return nullptr;
    }
    if (role == AccessibleRole::Label) {
        // The role stands in for a type check here: whatever reports Label has to be a
        // LabelWidget.
        return static_cast<const LabelWidget*>(&widget);
    }
    if (const auto* container = dynamic_cast<const Container*>(&widget)) {
        for (const Widget* child : container->children) {
            const LabelWidget* title = FindTitle(*child, stop);
            // With `stop` set the title is null, and returning it at once keeps later siblings
            // from being searched.
            if (title != nullptr || stop) {
                return title;
            }
        }
    }
    return nullptr;
}

}  // namespace

ScreenWidget::ScreenWidget()
{
    SetSize(Size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)});
}

bool ScreenWidget::OnAction(Action action)
{
    const bool vertical = action == Action::Up || action == Action::Down;
    if (!vertical && action != Action::Left && action != Action::Right) {
        return false;
    }
    Widget* from = FocusedLeaf(*this);
    if (from == nullptr) {
        // With no focus yet, the direction only places it and moves no further; false is returned
        // if nothing could take it.
        FocusFirst();
        return FocusedLeaf(*this) != nullptr;
    }
    Widget* to = FindFocusInDirection(*this, *from, action);
    if (to == nullptr) {
        UserFeedbackManager::Signal(kEndOfListEvent);
        return true;
    }
    // Read before MoveFocus, since the slide needs the place the focus is leaving.
    const Rect shownBefore = ShownFocusRect(*from);
    const Widget* fromLook = &FocusLookOwner(*from);  // before the move: `from` may go with it
    MoveFocus(*this, *to);
    SlideFocus(fromLook, *to, shownBefore, std::chrono::milliseconds(MotionSettings.focusMs));
    UserFeedbackManager::Signal(vertical ? kVerticalScrollEvent : kHorizontalScrollEvent);
    return true;
}

void ScreenWidget::Draw(IRenderer& renderer)
{
    const Theme& theme = Settings.theme;
    if (visible && CoversBelow() && AlphaOf(theme.backdropTop) != 0) {
        renderer.FillGradient(GetAbsoluteRect(), theme.backdropTop, theme.backdropBottom, GradientAxis::Vertical);
    }
    FocusContainer::Draw(renderer);
}

// On a stack that shows a hint bar, the band the bar takes at the bottom.
float ScreenWidget::HintBand() const
{
    // Only a direct ScreenStack parent counts; a screen nested in another container reserves
    // nothing.
    const bool onStack = dynamic_cast<const ScreenStack*>(parent) != nullptr;
    return onStack && Settings.theme.showHintBar ? static_cast<float>(HintBarWidget::BandHeight()) : 0.0f;
}

void ScreenWidget::Layout()
{
    const float band = HintBand();
    if ((!Settings.fullscreen && band == 0.0f) || children.size() != 1) {
        FocusContainer::Layout();
        return;
    }
    Rect safe = Settings.fullscreen ? ActionSafeArea(size) : Rect{0.0f, 0.0f, size.w, size.h};
    // In a 720 high window with a band of 40 the child gets 680; a band taller than the area gives
    // 0, not a negative height.
    safe.h = std::max(0.0f, safe.h - band);
    Widget* child = children.front();
    child->SetSize(Size{safe.w, safe.h});
    child->SetPosition(Point{safe.x, safe.y});
    child->cachedTextures.clear();
    child->Layout();
}

Widget* ScreenWidget::FocusEntry()
{
    if (activeChild != nullptr) {
        if (Widget* remembered = FocusEntryOf(*activeChild)) {
            return remembered;
        }
    }
    Widget* first = firstFocus;
    // Checked again on each entry, because the widget may have left this screen since
    // SetFirstFocus accepted it.
    if (first != nullptr && IsInside(*first, *this)) {
        if (Widget* entry = FocusEntryOf(*first)) {
            return entry;
        }
    }
    return FocusContainer::FocusEntry();
}

void ScreenWidget::SetFirstFocus(Widget& widget)
{
    if (!IsInside(widget, *this) || &widget == this) {
        Log("ScreenWidget::SetFirstFocus: refused widget=%s, it is not on screen=%s\n", widget.name.c_str(),
            name.c_str());
        // A refusal leaves any earlier first focus in place.
        return;
    }
    firstFocus = &widget;
}

void ScreenWidget::FocusFirst()
{
    if (Widget* entry = FocusEntry()) {
        MoveFocus(*this, *entry);
    }
}

std::string ScreenWidget::GetAccessibleName() const
{
    if (!accessibleName.empty()) {
        return accessibleName;
    }
    // Shared by all the children: a button nested in the first child ends the search, so a label
    // in the second is not taken as the title.
    bool stop = false;
    for (const Widget* child : children) {
        if (const LabelWidget* title = FindTitle(*child, stop)) {
            return title->GetAccessibleName();
        }
        if (stop) {
            break;
        }
    }
    return {};
}

}  // namespace sdl
