// SPDX-License-Identifier: Zlib
#include "widgets/fast_travel.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "app/settings.h"
#include "events/joystick_settings.h"

namespace sdl {

namespace {
// Moves through titles by initial and draws the letter strip and position indicator over the view.
// One TitleIndex serves the jumps, the strip's groups and the test for a new initial. Moved sets
// restUntil, which Resting compares with the time it is given. Draw places the strip first, so
// that the indicator can sit inside it.
constexpr float kStripHeight = 48.0f;
constexpr float kIndicatorWidth = 200.0f;
constexpr float kIndicatorHeight = 40.0f;
constexpr float kMargin = 8.0f;
constexpr float kCellWidth = 32.0f;
}  // namespace

FastTravel::FastTravel(TitleIndex::TitleOf titleOf) : titles(std::move(titleOf)) {}

std::int32_t FastTravel::LetterTarget(Action action, std::int32_t current, std::int32_t count) const
{
    // An empty list ends here too: with a count of 0 no index is in range.
    if (current < 0 || current >= count) {
        return -1;
    }
    return action == Action::NextLetter ? titles.NextGroupStart(current, count) : titles.PreviousGroupStart(current);
}

bool FastTravel::OpenStrip(std::int32_t current, std::int32_t count)
{
    if (count <= 0) {
        return false;
    }
    std::vector<TitleIndex::Group> groups = titles.Groups(count);
    // The current item's group: the last that starts at or before it.
    const auto after = std::upper_bound(groups.begin(), groups.end(), current,
                                        [](std::int32_t index, const TitleIndex::Group& g) { return index < g.first; });
    // With groups starting at 0, 5 and 9 and current 6, the search stops at 9 (position 2), so
    // group 1 is chosen. This must come before groups is moved from.
    const auto chosen = static_cast<std::int32_t>(after - groups.begin()) - 1;
    strip.Open(std::move(groups), chosen);
    return strip.IsOpen();
}

void FastTravel::Moved(std::int32_t from, std::int32_t to, LoopClock::duration sinceLast, LoopClock::time_point now)
{
    // Any held direction rests (within two base repeats of the last move: the first after a
    // rest comes one base repeat late); at the base rate the rest drops nothing.
    const auto base = std::chrono::milliseconds(JoystickSettings.repeatDelay);
    // With a repeatDelay of 100, a gap of 150 ms counts as held and 250 ms does not.
    if (sinceLast <= LoopClock::duration::zero() || sinceLast > 2 * base) {
        return;
    }
    if (titles.InitialAt(from) != titles.InitialAt(to)) {
        // Resting compares with a strict less-than, so a move exactly one base repeat later goes
        // through.
        restUntil = now + base;
    }
}

void FastTravel::Draw(IRenderer& renderer, const Rect& view, float currentMiddleY)
{
    const float scale = std::max(Settings.theme.layoutScale, 0.01f);
    const float margin = kMargin * scale;
    const bool atBottom = currentMiddleY < view.y + view.h / 2.0f;
    float edge = atBottom ? view.y + view.h - margin : view.y + margin;  // the free edge, moving inwards
    if (strip.IsOpen()) {
        const float h = std::min(kStripHeight * scale, view.h);
        strip.cellWidth = kCellWidth * scale;
        strip.SetPosition(Point{view.x + margin, atBottom ? edge - h : edge});
        const Size size{std::max(0.0f, view.w - 2.0f * margin), h};
        if (strip.size.w != size.w || strip.size.h != size.h) {
            strip.SetSize(size);
        }
        strip.Draw(renderer);
        // At scale 1 in a view from 0 to 600, the bottom edge goes from 592 to 536, past the
        // strip's 48 and a margin of 8; the indicator's top is then 496.
        edge = atBottom ? edge - h - margin : edge + h + margin;
    }
    if (indicator.Shown()) {
        const float w = std::min(kIndicatorWidth * scale, view.w);
        const float h = std::min(kIndicatorHeight * scale, view.h);
        indicator.SetPosition(Point{view.x + view.w - w - margin, atBottom ? edge - h : edge});
        if (indicator.size.w != w || indicator.size.h != h) {
            indicator.SetSize(Size{w, h});
        }
        indicator.Draw(renderer);
    }
}

void FastTravel::ReleaseTextures()
{
    strip.ReleaseCachedTextures();
    indicator.ReleaseCachedTextures();
}

}  // namespace sdl
