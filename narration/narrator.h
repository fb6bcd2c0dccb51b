// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Speaks the focus. After every event the loop takes (and every wake), the narrator looks at
/// the focused widget and the screen it is on, and says what changed:
/// - another screen on top (opened or closed): its title, then the focused widget, queued
///   behind the title; a screen where nothing has the focus (a page of credits) has its text
///   read after the title instead, every shown widget with something to say, in reading
///   order (top to bottom, then left to right), the title's own label left out;
/// - the focus on another widget: that widget (description.h), cutting off what was said;
/// - the same widget with another value (a row's choice): the new value, cutting in as well;
/// - words a widget posted (widgets/announcements.h: a list's place while it moves fast),
///   cutting in, then the focused widget when it changed, queued behind them.
/// Holding a controller's Back and Start together for NarrationSettings.toggleHoldMs turns
/// narration on or off, said as "Narration on" / "Narration off".
/// Before each utterance the narrator compares the rate, volume and language in force
/// (NarrationSettings, the program's Settings.language) with what it last gave the speech back
/// end, and gives them again only when one changed.
///
/// Idle: with nothing happening the narrator asks the loop for no time at all; while the chord
/// is held it asks for the one moment it completes. Loop's thread only; the speech back end
/// keeps its own threads behind ISpeech.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../events/loop_services.h"
#include "../widgets/action_hint.h"
#include "speech.h"

namespace sdl {

class Audio;
class Widget;

/// Says the focused widget and the screen it is on whenever they change.
class Narrator : public ILoopService {
public:
    /// Watches the tree under `watched`; `sound`, when given, is the sound handler whose device
    /// the built-in voice keeps awake. Neither is owned.
    Narrator(Widget& watched, Audio* sound);
    /// Leaves the loop and silences the speech.
    ~Narrator() override;
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    /// Joins the loop; narration starts at once when NarrationSettings.enabled is set or the
    /// environment asks for it (PADUI_NARRATION=1), with the screen's title and the focused widget.
    void Start();
    /// Speaks through `voice` from now on (a test's recording); the narrator owns it.
    void SetSpeech(std::unique_ptr<ISpeech> voice);
    /// Turns narration on (making the speech back end on first use) or off, and keeps
    /// NarrationSettings.enabled the same. With `announce` says "Narration on" or "Narration
    /// off"; turned on it then says the focused widget.
    void SetEnabled(bool on, bool announce);
    /// Whether the focus is spoken.
    bool Enabled() const { return enabled; }
    /// The speech back end, or null before narration was first turned on.
    ISpeech* Speech() const { return speech.get(); }
    /// Looks at the focus now and says what changed since the last look; the loop calls it
    /// after each event.
    void Check();
    /// Says the words of the hints, in their order ("Select, Back, Search"), cutting off what
    /// was said: for a player who asks what can be done now. The words only, never the
    /// buttons' names. False, with nothing said, while narration is off or with no hint.
    bool SayHints(const std::vector<ActionHint>& hints);

    /// Right away while a look is due; else the moment a held chord completes; else never.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Looks at the focus, and toggles narration when the chord has been held long enough.
    void Service(LoopClock::time_point now) override;
    /// Follows Back and Start of every controller; any event makes a look due.
    void Observe(const SDL_Event& event) override;
    /// A wake without an event (work posted from another thread) also makes a look due.
    void AfterWait() override;

    static constexpr const char* kOnText = "Narration on";    ///< said when narration is turned on
    static constexpr const char* kOffText = "Narration off";  ///< said when it is turned off

private:
    /// What the last look found; widgets are compared, never followed: they may be gone.
    struct Seen {
        const Widget* screen = nullptr;
        const Widget* leaf = nullptr;
        /// The first screen on the way down in which the search found no focus: the screen on
        /// top when nothing anywhere has the focus.
        const Widget* unfocusedScreen = nullptr;
        std::string name;
        std::string value;
    };

    /// The settings the speech back end was last configured with, as set (unresolved).
    struct Configured {
        std::int32_t wordsPerMinute = 0;
        std::int32_t volume = 0;
        std::string language;
        std::string programLanguage;
    };

    bool ConfiguredAsInForce() const;
    void Configure();
    void Say(const std::string& text, bool interrupt);
    static bool FollowFocus(Widget& at, Seen& now);
    static bool FollowFocusInside(Widget& at, Seen& now);
    /// Says the screen's text after its title (see the file's comment).
    void SayScreenText(const Widget& screen, const std::string& title, bool interrupt);
    Seen Look() const;
    void SayFocus(const Seen& now, bool interrupt);
    void FollowChord(const SDL_Event& event);

    Widget& root;
    Audio* audio = nullptr;
    std::unique_ptr<ISpeech> speech;
    Configured configured;
    bool enabled = false;
    bool lookDue = false;
    Seen seen;
    std::set<std::pair<std::int32_t, std::int32_t>> held;  ///< (controller, button) of Back and Start held
    LoopClock::time_point chordAt = LoopClock::time_point::max();
};

}  // namespace sdl
