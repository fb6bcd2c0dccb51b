// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Fast travel through a list or grid sorted by title, for ItemView: jumps by initial
/// (NextLetter to the next initial's first item; PreviousLetter to the current initial's first
/// item, or the previous initial's when already there), the jump-to-letter strip, the position
/// indicator while the view moves fast, and the stop at each initial of a held direction.
///
/// Jumps read O(log n) titles (title_index.h). The stop: once a held direction (a move within
/// two base repeats, 2 x JoystickSettings.repeatDelay, of the one before) crosses into another
/// initial, the moves that come within repeatDelay of that crossing are dropped, so the run
/// rests on the initial's first item for one base repeat whatever speed the repeat had
/// reached (at the base rate nothing is dropped); the repeat's own timing is left alone. A
/// press faster than the base repeat just after a crossing counts as the held direction. The
/// times are the animation clock's.

#include <cstdint>
#include <string>

#include "../events/action.h"
#include "../events/loop_services.h"
#include "letter_strip_widget.h"
#include "position_indicator_widget.h"
#include "title_index.h"

namespace sdl {

class IRenderer;

/// What a view sorted by title adds: jumps by initial, the strip, the indicator, the stops.
class FastTravel {
public:
    /// Reads the titles through `titles`.
    explicit FastTravel(TitleIndex::TitleOf titleOf);

    /// Where NextLetter or PreviousLetter lead from `current`; -1 at the end of the way.
    std::int32_t LetterTarget(Action action, std::int32_t current, std::int32_t count) const;
    /// Opens the strip on the initials present, `current`'s chosen; false for no items.
    bool OpenStrip(std::int32_t current, std::int32_t count);
    /// The strip (open or not).
    LetterStripWidget& Strip() { return strip; }
    /// The indicator (shown or not).
    PositionIndicatorWidget& Indicator() { return indicator; }
    /// The titles.
    const TitleIndex& Titles() const { return titles; }

    /// True while a held direction rests on the initial it just reached: its move is dropped.
    bool Resting(LoopClock::time_point now) const { return now < restUntil; }
    /// A move from `from` to `to`, `sinceLast` after the one before: starts the rest when it
    /// was a held direction's and reached another initial.
    void Moved(std::int32_t from, std::int32_t to, LoopClock::duration sinceLast, LoopClock::time_point now);

    /// Places the strip along the view's edge away from the current item (`currentMiddleY`,
    /// in window coordinates: the bottom edge when it is in the upper half) and the indicator
    /// at the right of that edge, inside the strip when it is open, then draws what shows.
    void Draw(IRenderer& renderer, const Rect& view, float currentMiddleY);
    /// Lets go of the strip's and the indicator's textures.
    void ReleaseTextures();

private:
    TitleIndex titles;
    LetterStripWidget strip;
    PositionIndicatorWidget indicator;
    LoopClock::time_point restUntil = LoopClock::time_point::min();
};

}  // namespace sdl
