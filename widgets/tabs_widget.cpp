// SPDX-License-Identifier: Zlib
#include "widgets/tabs_widget.h"

#include <algorithm>

#include "app/log.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "narration/description.h"
#include "widgets/announcements.h"
#include "widgets/focus.h"

namespace sdl {

// Shows one tab's content under a row of titles and swaps it when another tab is chosen. Only the
// current content is among the children; the others are owned by their tabs' waiting pointers, and
// a switch moves ownership both ways. Actions and SetCurrentTab end in the same switch, but only a
// switch by the user gives feedback, an announcement and the onChanged call.
TabsWidget::TabsWidget() : row(&Add<TabRowWidget>()) {}

// The waiting contents go with `tabs`; the row and the current content with the container.
TabsWidget::~TabsWidget() = default;

void TabsWidget::OnThemeChanged(const Theme& previous)
{
    FocusContainer::OnThemeChanged(previous);
    for (Tab& tab : tabs) {
        if (tab.waiting) {
            tab.waiting->OnThemeChanged(previous);  // out of the tree while another tab shows
        }
    }
}

Widget* TabsWidget::AddTab(const std::string& title, std::unique_ptr<Widget> content)
{
    if (!content) {
        Log("TabsWidget: tab \"%s\" has no content; not added", title.c_str());
        return nullptr;
    }
    // The plain pointer is taken before ownership moves; it stays usable whether the content sits
    // in the tree or waits.
    Widget* added = content.get();
    Tab tab{title, added, nullptr};
    if (tabs.empty()) {
        AddChild(std::move(content));
    } else {
        tab.waiting = std::move(content);
    }
    tabs.push_back(std::move(tab));
    row->SetTitles(Titles());
    Layout();
    return added;
}

std::vector<std::string> TabsWidget::Titles() const
{
    std::vector<std::string> titles;
    titles.reserve(tabs.size());
    for (const Tab& tab : tabs) {
        titles.push_back(tab.title);
    }
    return titles;
}

Widget* TabsWidget::TabContent(std::int32_t index) const
{
    return index >= 0 && index < TabCount() ? tabs[static_cast<std::size_t>(index)].content : nullptr;
}

void TabsWidget::SetCurrentTab(std::int32_t index)
{
    // Without tabs the upper bound would be -1, below the lower one.
    if (!tabs.empty()) {
        Switch(std::clamp(index, 0, TabCount() - 1), false);
    }
}

bool TabsWidget::OnAction(Action action)
{
    switch (action) {
    case Action::PageUp:
        // Paging counts as handled even at an end, where nothing switches.
        SwitchBy(-1);
        return true;
    case Action::PageDown:
        SwitchBy(1);
        return true;
    case Action::Left:
    case Action::Right:
        // Left and Right switch only while the row itself has the focus; inside the content they
        // are left unhandled here.
        if (activeChild != row || !row->focused) {
            return false;
        }
        SwitchBy(action == Action::Right ? 1 : -1);
        return true;
    default:
        return false;
    }
}

void TabsWidget::SwitchBy(std::int32_t delta)
{
    std::int32_t target = current + delta;
    if (target < 0 || target >= TabCount()) {
        // With three tabs and wrap set, a step right from 2 gives 3 and becomes 0, and a step left
        // from 0 becomes 2. A single tab has nowhere to wrap to, so it signals the end like an
        // unwrapped row.
        if (!wrap || TabCount() < 2) {
            UserFeedbackManager::Signal(kEndOfListEvent);
            return;
        }
        target = target < 0 ? TabCount() - 1 : 0;
    }
    Switch(target, true);
}

// The old content leaves the children with its focused leaf unmarked (its containers keep
// their active children, so the focus comes back there); the new one comes in, laid out, and
// takes the focus when the old one had it.
void TabsWidget::Switch(std::int32_t index, bool byUser)
{
    if (index == current) {
        return;
    }
    Tab& old = tabs[static_cast<std::size_t>(current)];
    // Looked up before the old content leaves the tree, since the search starts from this widget.
    Widget* focusedLeaf = FocusedLeaf(*this);
    const bool focusInContent = focusedLeaf != nullptr && focusedLeaf != row;
    if (focusedLeaf != nullptr && focusInContent) {
        focusedLeaf->focused = false;
    }
    // Ownership returns to the old tab, which keeps the content alive until it is shown again.
    old.waiting = RemoveChild(*old.content);
    current = index;
    Tab& now = tabs[static_cast<std::size_t>(current)];
    AddChild(std::move(now.waiting));
    row->SetCurrent(current);
    // Content that waited wasn't resized with the tabs, so it gets its place and size before the
    // focus enters it.
    Layout();
    if (focusInContent) {
        Widget* entry = FocusEntryOf(*now.content);
        // Content with nothing to focus hands the focus to the row, so it isn't lost with the old
        // content.
        MoveFocus(*this, entry != nullptr ? *entry : static_cast<Widget&>(*row));
    }
    if (!byUser) {
        return;
    }
    if (!row->focused) {
        // With the row focused its own name changes, and narration says it as the focus.
        Announcements::Post(DescribeWidget(*row));
    }
    UserFeedbackManager::Signal(kHorizontalScrollEvent);
    // Called last, when the current index, the children and the focus already belong to the new
    // tab.
    if (onChanged) {
        onChanged(current);
    }
}

void TabsWidget::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (tabs.size() > 1) {
        hints.push_back(ActionHint{Action::PageDown, "Next tab"});
    }
}

void TabsWidget::Layout()
{
    const auto rowHeight = static_cast<float>(row->GetPreferredHeight());
    row->SetPosition(Point{});
    row->SetSize(Size{size.w, rowHeight});
    if (tabs.empty()) {
        return;
    }
    Widget* content = tabs[static_cast<std::size_t>(current)].content;
    const float top = rowHeight + spacing;
    content->SetPosition(Point{0.0f, top});
    // A height of 600 with a row of 60 and a spacing of 16 leaves 524; a widget shorter than the
    // row gives the content zero height, not a negative one.
    content->SetSize(Size{size.w, std::max(0.0f, size.h - top)});
    content->Layout();
}

void TabsWidget::OnSizeChanged(const Size& newSize)
{
    FocusContainer::OnSizeChanged(newSize);
    Layout();
}

}  // namespace sdl
