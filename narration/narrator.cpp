// SPDX-License-Identifier: Zlib
#include "narration/narrator.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "app/log.h"
#include "app/settings.h"
#include "narration/description.h"
#include "narration/narration_settings.h"
#include "narration/speech_factory.h"
#include "widgets/announcements.h"
#include "widgets/container.h"

namespace sdl {

namespace {

// Compares what has the focus now with what the last look found, and speaks the difference.
// Observe and AfterWait merely mark a look as due; Service then runs Check, which takes a fresh
// Look, chooses what to say and stores the result in seen. Utterances pass through the private
// Say, which needs a speech back end and first brings its settings up to date. Separately, Back
// and Start events set chordAt, the moment at which Service toggles narration.
bool IsScreen(const Widget& widget)
{
    const AccessibleRole role = widget.GetAccessibleRole();
    return role == AccessibleRole::Screen || role == AccessibleRole::Dialog;
}

// The shown widgets under `at` that are not containers, in tree order.
void CollectShownLeaves(const Widget& at, std::vector<const Widget*>& leaves)
{
    // A hidden container drops its whole subtree, even children that are themselves marked
    // visible.
    if (!at.visible) {
        return;
    }
    const auto* container = dynamic_cast<const Container*>(&at);
    if (container == nullptr) {
        leaves.push_back(&at);
        return;
    }
    for (const Widget* child : container->children) {
        CollectShownLeaves(*child, leaves);
    }
}

bool IsChordButton(int button)
{
    return button == SDL_CONTROLLER_BUTTON_BACK || button == SDL_CONTROLLER_BUTTON_START;
}

}  // namespace

Narrator::Narrator(Widget& watched, Audio* sound) : root(watched), audio(sound) {}

Narrator::~Narrator()
{
    RemoveLoopService(*this);
    if (speech) {
        speech->Silence();
    }
}

void Narrator::Start()
{
    AddLoopService(*this);
    if (NarrationSettings.enabled || NarrationAskedByEnvironment()) {
        SetEnabled(true, false);
        // SetEnabled has just stored the current focus as seen, so without this reset the first
        // Check would find no change and stay silent.
        seen = Seen{};  // the first look says the screen and the focused widget
        lookDue = true;
    }
}

void Narrator::SetSpeech(std::unique_ptr<ISpeech> voice)
{
    if (speech) {
        speech->Silence();
    }
    speech = std::move(voice);
    if (speech) {
        // A new voice knows nothing of the settings given to the previous one, so it gets them
        // even when they have not changed.
        Configure();
    }
}

bool Narrator::ConfiguredAsInForce() const
{
    // Raw values are compared, not clamped ones: going from 60 to 70 words a minute configures
    // again, although both are clamped to 80.
    return configured.wordsPerMinute == NarrationSettings.wordsPerMinute &&
           configured.volume == NarrationSettings.volume && configured.language == NarrationSettings.language &&
           configured.programLanguage == ::Settings.language;
}

void Narrator::Configure()
{
    configured = Configured{NarrationSettings.wordsPerMinute, NarrationSettings.volume, NarrationSettings.language,
                            ::Settings.language};
    speech->Configure(NarrationSettings);
}

// A change of rate, volume or language, the program's language included, reaches the back end
// with the next utterance; unchanged settings cost two string comparisons.
void Narrator::Say(const std::string& text, bool interrupt)
{
    if (!ConfiguredAsInForce()) {
        Configure();
    }
    speech->Say(text, interrupt);
}

bool Narrator::SayHints(const std::vector<ActionHint>& hints)
{
    const std::string words = HintWords(hints);
    if (!enabled || !speech || words.empty()) {
        return false;
    }
    Say(words, true);
    return true;
}

void Narrator::SetEnabled(bool on, bool announce)
{
    // The back end is kept when narration goes off, so turning it on again reuses it; if none
    // could be made, the next attempt tries again.
    if (on && !speech) {
        SetSpeech(CreateSpeech(NarrationSettings, audio));
    }
    enabled = on;
    NarrationSettings.enabled = on;
    static_cast<void>(Announcements::Take());  // words posted while narration was off are old
    if (!speech) {
        return;
    }
    Configure();
    if (announce) {
        // The private Say does not look at enabled, which is why the "off" text can still be
        // spoken here.
        Say(on ? kOnText : kOffText, true);
    }
    if (on) {
        // Storing this look keeps the next Check from saying the same focus a second time.
        seen = Look();
        if (announce) {
            SayFocus(seen, false);
        }
    }
}

// Follows the focus down from `at`: through the active child where a container has one, else
// through the children from the last (drawn on top) to the first, to the focused leaf. The last
// screen on the way is the one the focus is on; a screen reached through active children
// counts even when nothing on it has the focus.
bool Narrator::FollowFocus(Widget& at, Seen& now)
{
    if (!at.visible) {
        return false;
    }
    const bool screen = IsScreen(at);
    if (screen) {
        now.screen = &at;
    }
    const bool found = FollowFocusInside(at, now);
    // Runs on the way back up, so an inner screen is recorded before the one around it. With a
    // dialog inside a screen and no focus in either, the dialog is kept.
    if (!found && screen && now.unfocusedScreen == nullptr) {
        now.unfocusedScreen = &at;
    }
    return found;
}

bool Narrator::FollowFocusInside(Widget& at, Seen& now)
{
    auto* container = dynamic_cast<Container*>(&at);
    if (container == nullptr) {
        if (at.focused) {
            now.leaf = &at;
        }
        return at.focused;
    }
    // An active child decides alone: its siblings are not searched, even when it holds no focus.
    if (container->activeChild != nullptr) {
        return FollowFocus(*container->activeChild, now);
    }
    const Widget* screenBefore = now.screen;
    for (auto child = container->children.rbegin(); child != container->children.rend(); ++child) {
        if (FollowFocus(**child, now)) {
            return true;
        }
        // The failed branch may have set its own screen; undoing that keeps a sibling's focus from
        // being credited to it.
        now.screen = screenBefore;
    }
    return false;
}

Narrator::Seen Narrator::Look() const
{
    Seen now;
    if (FollowFocus(root, now)) {
        now.name = now.leaf->GetAccessibleName();
        now.value = now.leaf->GetAccessibleValue();
    } else {
        now.screen = now.unfocusedScreen;
    }
    return now;
}

void Narrator::SayScreenText(const Widget& screen, const std::string& title, bool interrupt)
{
    std::vector<const Widget*> shown;
    CollectShownLeaves(screen, shown);
    // A widget at y 10, x 200 comes before one at y 40, x 0. Equal positions keep their tree order
    // because the sort is stable.
    std::stable_sort(shown.begin(), shown.end(), [](const Widget* a, const Widget* b) {
        const Rect ra = a->GetAbsoluteRect();
        const Rect rb = b->GetAbsoluteRect();
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    });
    bool titleLeftOut = title.empty();
    for (const Widget* widget : shown) {
        const std::string said = DescribeWidget(*widget);
        if (said.empty()) {
            continue;
        }
        // Just the first exact match is left out. A button with the title's name is still said,
        // since its description ends in ", button".
        if (!titleLeftOut && said == title) {
            titleLeftOut = true;
            continue;
        }
        Say(said, interrupt);
        // Later texts queue; if they cut in too, each would silence the one before it.
        interrupt = false;
    }
}

void Narrator::SayFocus(const Seen& now, bool interrupt)
{
    if (now.leaf != nullptr) {
        const std::string said = DescribeWidget(*now.leaf);
        if (!said.empty()) {
            Say(said, interrupt);
        }
    }
}

void Narrator::Check()
{
    if (!enabled || !speech) {
        return;
    }
    const Seen now = Look();
    // Taken on every check, so words posted just before a change of screen are dropped instead of
    // being said on the new one.
    const std::string announced = Announcements::Take();
    if (!announced.empty() && now.screen == seen.screen) {
        // Words of a fast move ("128 of 2,000") come first and cut in; the item it reached follows.
        Say(announced, true);
        if (now.leaf != seen.leaf || now.name != seen.name) {
            SayFocus(now, false);
        }
    } else if (now.screen != seen.screen) {
        const std::string title = now.screen != nullptr ? now.screen->GetAccessibleName() : std::string();
        if (!title.empty()) {
            Say(title, true);
        }
        // With a title said, the focus queues behind it; without one, the focus itself has to cut
        // off the old speech.
        SayFocus(now, title.empty());
        if (now.leaf == nullptr && now.screen != nullptr) {
            SayScreenText(*now.screen, title, title.empty());
        }
    } else if (now.leaf != seen.leaf || now.name != seen.name) {
        SayFocus(now, true);
    } else if (now.leaf != nullptr && now.value != seen.value && !now.value.empty()) {
        Say(now.value, true);
    }
    seen = now;
}

LoopClock::time_point Narrator::NextServiceTime(LoopClock::time_point /*now*/) const
{
    // The earliest possible time makes a look due at once; with no chord held, chordAt is the
    // latest possible time and asks for nothing.
    return lookDue ? LoopClock::time_point::min() : chordAt;
}

void Narrator::Service(LoopClock::time_point now)
{
    if (lookDue) {
        // Cleared before the look, so that one requested while Check runs stays due.
        lookDue = false;
        Check();
    }
    if (now >= chordAt) {
        // One hold toggles once: another toggle needs a new press of Back or Start.
        chordAt = LoopClock::time_point::max();
        SetEnabled(!enabled, true);
    }
}

void Narrator::Observe(const SDL_Event& event)
{
    // While narration is off no look is requested, but the chord is still followed so that it can
    // turn narration on.
    if (enabled) {
        lookDue = true;
    }
    FollowChord(event);
}

void Narrator::AfterWait()
{
    if (enabled) {
        lookDue = true;
    }
}

// Back and Start of one controller held together start the hold; letting either go ends it.
void Narrator::FollowChord(const SDL_Event& event)
{
    if (event.type != SDL_CONTROLLERBUTTONDOWN && event.type != SDL_CONTROLLERBUTTONUP) {
        return;
    }
    if (!IsChordButton(event.cbutton.button)) {
        return;
    }
    // The controller's id is part of the key, so Back on one controller and Start on another do
    // not form a chord.
    const auto key =
        std::make_pair(static_cast<std::int32_t>(event.cbutton.which), static_cast<std::int32_t>(event.cbutton.button));
    if (event.type == SDL_CONTROLLERBUTTONUP) {
        held.erase(key);
        chordAt = LoopClock::time_point::max();
        return;
    }
    held.insert(key);
    const auto other = std::make_pair(key.first, key.second == SDL_CONTROLLER_BUTTON_BACK
                                                     ? static_cast<std::int32_t>(SDL_CONTROLLER_BUTTON_START)
                                                     : static_cast<std::int32_t>(SDL_CONTROLLER_BUTTON_BACK));
    if (held.count(other) != 0) {
        // The hold counts from the second press: with 2000 ms, narration toggles two seconds after
        // both buttons are down.
        chordAt = LoopClock::now() + std::chrono::milliseconds(NarrationSettings.toggleHoldMs);
    }
}

}  // namespace sdl
