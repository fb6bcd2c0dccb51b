// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The row of titles at the top of a TabsWidget: every tab's title side by side from the left,
/// the current one marked by a bar in the theme's accent under it. With the focus, the current
/// title carries the theme's focus fill and ring (the row as a whole is one stop of the focus).
/// The row takes no action itself: the tabs around it switch on Left and Right while it has
/// the focus. Narration tells it by the current title: "Audio, tab 2 of 3".

#include <cstdint>
#include <string>
#include <vector>

#include "widget.h"

namespace sdl {

/// The titles of a set of tabs, the current one marked.
class TabRowWidget : public Widget {
public:
    /// The font is the theme's default font as it is at this moment.
    TabRowWidget();

    /// Always: Up from a tab's content comes here, and Left and Right then switch tabs.
    bool IsFocusable() override { return true; }
    /// One and a half times the font's height plus the bar's room.
    std::int32_t GetPreferredHeight() override;
    /// The current title's focus fill, the titles, the bar, then the ring while focused.
    void Draw(IRenderer& renderer) override;
    /// The focus fill under the current title, the ring over it, in its share of `rect`.
    void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer) override;
    /// Each title at its place, in the focused text colour for the current one while focused.
    void CreateCachedTextures(IRenderer& renderer) override;
    /// Takes the new theme's font where it kept the one it was given (RestyleThemeFont).
    void OnThemeChanged(const Theme& previous) override;

    /// The titles, in their order; the current one stays where it was, clamped.
    void SetTitles(std::vector<std::string> titles);
    /// Marks the tab at `index` (clamped) as the current one.
    void SetCurrent(std::int32_t index);
    /// The index of the current tab; 0 when there is none.
    std::int32_t Current() const { return current; }
    /// The titles.
    const std::vector<std::string>& Titles() const { return titles; }

    /// The current tab's title (the program's name for the row, when set, before it).
    std::string GetAccessibleName() const override;
    /// Tab.
    AccessibleRole GetAccessibleRole() const override { return AccessibleRole::Tab; }
    /// The current tab's place among the tabs.
    AccessiblePosition GetAccessiblePosition() const override;

    FontSpec font;          ///< of the titles
    float padding = 24.0f;  ///< around each title's text

protected:
    /// Nothing: the fill goes behind the current title only.
    void DrawFocusBackground(IRenderer& /*renderer*/) override {}

private:
    /// The current title's place, in window coordinates; empty before the titles are made.
    Rect CurrentRect() const;

    std::vector<std::string> titles;
    std::vector<Rect> places;  ///< one per title, relative to the row; known once the texts are made
    std::int32_t current = 0;
    bool texturesFocused = false;
};

}  // namespace sdl
