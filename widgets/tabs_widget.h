// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Tabs: a row of titles at the top (TabRowWidget) and the current tab's content below it, a
/// widget the program gives for each tab. Only the current tab's content is a child of the
/// tabs, so only it is drawn and in the focus chain; the others wait aside, each keeping where
/// its focus was.
///
/// Switching: PageUp and PageDown (the shoulders L1 and R1 of a pad, Page Up and Page Down of
/// a keyboard) while the focus is anywhere inside the tabs and the focused widget does not take
/// them itself (a list pages with them first); Left and Right while the row has the focus. The
/// "scrollh" sound for a switch, "scrollend" past either end unless `wrap`. The focus stays on
/// the row when it was there, and otherwise goes into the new tab's content where it was last
/// (the first focusable widget the first time; the row when the content has none). Narration
/// says the new tab, "Audio, tab 2 of 3", then what has the focus in it.
///
/// @code
///   auto& tabs = screen.Add<sdl::TabsWidget>();
///   auto& audio = tabs.AddTab<sdl::BoxWidget>("Audio", sdl::Orientation::Vertical);
///   audio.Add<sdl::SliderWidget>("Volume", 0, 100, 70, 5);
///   tabs.AddTab<sdl::BoxWidget>("Video", sdl::Orientation::Vertical);
/// @endcode

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "focus_container.h"
#include "tab_row_widget.h"

namespace sdl {

/// A row of tab titles and the current tab's content below it; the shoulders switch tabs.
class TabsWidget : public FocusContainer {
public:
    /// No tabs yet; the row is the first child.
    TabsWidget();
    ~TabsWidget() override;
    TabsWidget(const TabsWidget&) = delete;
    TabsWidget& operator=(const TabsWidget&) = delete;

    /// Adds a tab made of a new widget the tabs own; the reference stays valid as long as the tabs.
    template <typename T, typename... Args>
    T& AddTab(const std::string& title, Args&&... args)
    {
        auto content = std::make_unique<T>(std::forward<Args>(args)...);
        T& made = *content;
        AddTab(title, std::move(content));
        return made;
    }
    /// Adds a tab showing `content`, which the tabs own from now on; the first tab added is the
    /// current one. Returns the content, or null (logged) for a null content.
    Widget* AddTab(const std::string& title, std::unique_ptr<Widget> content);

    /// The index of the current tab; 0 when there is none.
    std::int32_t CurrentTab() const { return current; }
    /// Makes the tab at `index` (clamped) the current one, moving the focus as a switch does;
    /// no sound, no onChanged and nothing said, as for a program setting it up.
    void SetCurrentTab(std::int32_t index);
    /// How many tabs there are.
    std::int32_t TabCount() const { return static_cast<std::int32_t>(tabs.size()); }
    /// The content of the tab at `index`, or null outside the tabs.
    Widget* TabContent(std::int32_t index) const;
    /// The row of titles.
    TabRowWidget& Row() { return *row; }

    /// PageUp and PageDown switch tabs; Left and Right too while the row has the focus.
    bool OnAction(Action action) override;
    /// PageDown for the next tab, when there is more than one.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// The row across the top at its preferred height, the content below it after `spacing`.
    void Layout() override;
    /// Lays the row and the content out again for the new size.
    void OnSizeChanged(const Size& newSize) override;
    /// The row and every tab's content take the new theme, the tabs not showing included.
    void OnThemeChanged(const Theme& previous) override;

    /// Told the new tab's index when the user switches; may be empty.
    std::function<void(std::int32_t index)> onChanged;
    bool wrap = false;      ///< past the last tab comes the first
    float spacing = 16.0f;  ///< between the row and the content

private:
    struct Tab {
        std::string title;
        Widget* content = nullptr;        ///< not owned here while it is the current tab (a child)
        std::unique_ptr<Widget> waiting;  ///< owned here while another tab is the current one
    };

    /// Shows the tab at `index`; with `byUser`, the sound, onChanged and the words for narration.
    void Switch(std::int32_t index, bool byUser);
    void SwitchBy(std::int32_t delta);
    std::vector<std::string> Titles() const;

    TabRowWidget* row = nullptr;  ///< a child the container owns
    std::vector<Tab> tabs;
    std::int32_t current = 0;
};

}  // namespace sdl
