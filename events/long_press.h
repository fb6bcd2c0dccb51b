// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Holding Select gives Menu (a context menu on a cover) where the focused widget takes Menu
/// (Widget::TakesMenu). The rule, for Select from a key that gives it on release (Return) and
/// from a pad's confirm button:
/// - while the focused widget does not take Menu, Select comes exactly as before: a key's on
///   its release, a pad button's on its press;
/// - while it does, the press decides nothing yet. Let go before ControllerSettings.longPressMs
///   (500 ms), it gives Select on the release; held that long, it gives Menu at that moment,
///   and its release gives nothing. Menu goes only to the widget that had the focus at the
///   press; if the focus moved meanwhile, the release gives Select as a short press would.
///
/// One press is followed at a time; a second Select pressed meanwhile acts as it did before.
/// The wait is one loop service with one service time, the deadline: no timer thread and no
/// frame while the press is held. Tests replace the clock (SetTimeSource). Loop's thread only.

#include <cstdint>
#include <functional>
#include <optional>

#include "../widgets/widget.h"
#include "loop_services.h"

struct SDL_KeyboardEvent;

namespace sdl {

/// Tells a short press of Select from a long one where the focused widget takes Menu.
class LongPress final : public ILoopService {
public:
    /// Where the time is read: the steady clock unless a test injects another.
    using TimeSource = std::function<LoopClock::time_point()>;
    /// What the release of a pressed Select gives.
    enum class Release : std::int32_t {
        AsBefore = 0,  ///< nothing was held back: the input acts as it always did
        Select = 1,    ///< held back and let go in time: the release gives Select
        Taken = 2,     ///< Menu was given: the release gives nothing
    };

    /// The one instance of the process.
    static LongPress& Instance();

    /// A Select input was pressed (`source` tells the key or pad button apart) while `root`
    /// takes the actions. True when the focused widget takes Menu: the caller holds Select back
    /// and asks Released what the release gives.
    bool Pressed(std::int64_t source, Widget& root);
    /// The input was let go.
    Release Released(std::int64_t source);
    /// Forgets the press followed (the application goes, a pad was pulled out).
    void Forget();
    /// Whether a press is followed now.
    bool Holding() const { return hold.has_value(); }

    /// Reads the time from `source` from now on; an empty source goes back to the steady clock.
    void SetTimeSource(TimeSource timeSource);
    /// The deadline of the press held back; none otherwise.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// At the deadline: Menu for the focused widget.
    void Service(LoopClock::time_point now) override;

private:
    LongPress() = default;
    LoopClock::time_point Now() const;

    struct Hold {
        std::int64_t source = 0;
        WidgetRef<Widget> root;
        WidgetRef<Widget> focused;
        LoopClock::time_point deadline;
        bool waiting = true;     ///< the deadline has not been looked at yet
        bool menuGiven = false;  ///< Menu went at the deadline
    };
    std::optional<Hold> hold;
    TimeSource clock;
};

/// For a loop's key presses: a key whose release gives Select (Return) is followed from its
/// first press, with `root` taking the actions.
void FollowSelectKeyPress(const SDL_KeyboardEvent& key, Widget& root);
/// For a loop's key releases: true when Menu was given for the key's press, so its release
/// gives nothing.
bool SelectKeyReleaseTaken(const SDL_KeyboardEvent& key);

/// The source number of a key for LongPress (its SDL keycode).
constexpr std::int64_t LongPressKeySource(std::int32_t keycode)
{
    return keycode;
}

/// The source number of a pad's button for LongPress: apart from every key's.
constexpr std::int64_t LongPressPadSource(std::int32_t instanceId, std::int32_t button)
{
    return (std::int64_t{1} << 40) + std::int64_t{instanceId} * 256 + button;
}

}  // namespace sdl
