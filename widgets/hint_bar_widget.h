// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A row of prompts for what the player can do now: for each action that the focused widget
/// and the containers around it take (Widget::DescribeActions), the button that gives it in the
/// glyph family in use and the word for it ("(A) Select  (B) Back  (Y) Search"). Select comes
/// first, Back second, the others in the order they were described; an action no button or key
/// gives is left out. After every event the loop takes, the bar looks at the focus, and at the
/// family when it changes; it builds its row again and asks for a frame only when what it shows
/// changed, so a bar costs no frame while the player does nothing that changes it. Loop's
/// thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "../app/style.h"
#include "../events/loop_services.h"
#include "../events/prompt_family.h"
#include "action_hint.h"
#include "container.h"

namespace sdl {

/// Shows the buttons and words of the actions that mean something now.
class HintBarWidget : public Container {
public:
    /// A bar that follows nothing until Watch.
    HintBarWidget();
    /// Leaves the loop and stops following the family.
    ~HintBarWidget() override;
    HintBarWidget(const HintBarWidget&) = delete;
    HintBarWidget& operator=(const HintBarWidget&) = delete;

    /// Follows the focus under `watched` (a screen stack, a screen); null follows nothing. Not
    /// owned: the bar holds a weak handle and shows nothing once it is gone.
    void Watch(Widget* watched);
    /// Looks at the focus and the family now and shows what changed; the loop does it after
    /// each event.
    void Refresh();
    /// The hints shown now, in their order.
    const std::vector<ActionHint>& Hints() const { return shown; }
    /// The words of the hints, as narration says them: "Select, Back, Search".
    std::string SpokenText() const;
    /// The hints for the focus under `scope` as the bar would show them in `family`.
    static std::vector<ActionHint> Collect(Widget& scope, GlyphFamily family);

    /// Lays the row out: each button at the bar's glyph height, its word beside it, aligned by
    /// the bar's horizontal alignment and centred across.
    void Layout() override;
    /// The row's width at its glyph height.
    Size GetNaturalSize() override;
    /// The glyph height, half as much again as the words' line.
    std::int32_t GetPreferredHeight() override;
    /// Makes its buttons and words again in the new theme's colours and sizes.
    void OnThemeChanged(const Theme& previous) override;

    /// The height of the band a screen stack keeps for its bar at the bottom of the action-safe
    /// area, and that its screens leave free: the glyph height of the theme's words and a grid
    /// unit above and below.
    static std::int32_t BandHeight();

    /// The words' font; a blank file name takes the theme's caption size (else the default
    /// font's) in the default font's colour.
    FontSpec font;

private:
    /// Tells the bar to look after every event and wake.
    class Watcher : public ILoopService {
    public:
        explicit Watcher(HintBarWidget& watching) : bar(watching) {}
        LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override
        {
            return due ? now : LoopClock::time_point::max();
        }
        void Service(LoopClock::time_point /*now*/) override
        {
            due = false;
            bar.Refresh();
        }
        void Observe(const SDL_Event& /*event*/) override { due = true; }
        void AfterWait() override { due = true; }

    private:
        HintBarWidget& bar;
        bool due = true;
    };

    FontSpec WordFont() const;
    static FontSpec ThemeWordFont();
    static std::int32_t GlyphHeightFor(const FontSpec& words);
    std::int32_t GlyphHeight() const { return GlyphHeightFor(WordFont()); }
    void Rebuild();

    WidgetRef<Widget> scope;
    std::vector<ActionHint> shown;
    GlyphFamily shownFamily = GlyphFamily::Keyboard;
    Watcher watcher{*this};
    std::int32_t listener = 0;
};

}  // namespace sdl
