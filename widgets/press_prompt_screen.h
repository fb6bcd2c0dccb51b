// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A screen that asks the player to press one thing after another (each button of a pad, a key
/// for each action) and hands back what was pressed. While it runs it captures raw input
/// (events/input_capture.h), so what answers a question acts on nothing else. It shows what is
/// asked for, and a countdown: a question that gets no answer within `timeout` is skipped.
/// Back (from a key or pad that gives it) skips the question; a second Back in a row cancels.
/// When the last question is answered or skipped, or on cancel, the screen leaves its
/// ScreenStack and then tells the program (the subclass's callback), which may push another.
///
/// Time is read on the loop's clock (AnimationClock::Now, which tests step): the screen is a
/// loop service whose only times are the countdown's whole seconds, so waiting draws one
/// frame a second for the countdown and nothing else, with no timer or thread.

#include <chrono>
#include <string>

#include "../events/input_capture.h"
#include "../events/loop_services.h"
#include "screen_widget.h"

namespace sdl {

class LabelWidget;

/// A screen that asks for one press after another, with a countdown that skips a question.
class PressPromptScreen : public ScreenWidget, public IInputCapture, public ILoopService {
public:
    PressPromptScreen();
    ~PressPromptScreen() override;
    PressPromptScreen(const PressPromptScreen&) = delete;
    PressPromptScreen& operator=(const PressPromptScreen&) = delete;

    /// Back skips the question (twice in a row cancels); every other action is taken and does nothing.
    bool OnAction(Action action) override;
    /// The next whole second of the countdown, on the loop's clock.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// Shows the countdown, or skips the question whose time is over.
    void Service(LoopClock::time_point now) override;

    /// The title line (the subclass names what is being set up).
    LabelWidget& Title() { return *title; }
    /// The line that says what to press now.
    LabelWidget& Prompt() { return *prompt; }
    /// The countdown's line.
    LabelWidget& Countdown() { return *countdown; }
    /// Whether the screen still asks (false once done or cancelled).
    bool Asking() const { return asking; }

    /// How long a question waits for an answer before it is skipped.
    std::chrono::milliseconds timeout{5000};

protected:
    /// What is asked for now, as the player reads it; called while questions remain.
    virtual std::string Asked() const = 0;
    /// Every question was answered or skipped.
    virtual bool Finished() const = 0;
    /// Leaves the question asked now unanswered and moves on.
    virtual void SkipAsked() = 0;
    /// Hands back what was answered (the last question is over; the screen has left its stack).
    virtual void Complete() = 0;
    /// Tells the program that the player cancelled (the screen has left its stack).
    virtual void Cancelled() = 0;

    /// Starts asking: the subclass calls it once its questions are ready.
    void Begin();
    /// The subclass took an answer: the next question is asked, or the screen ends.
    void Answered();

private:
    void AskNext();
    void ShowCountdown(LoopClock::time_point at);
    void End(bool completed);
    LoopClock::time_point Deadline() const { return askedAt + timeout; }
    static LoopClock::time_point ClockNow();

    LabelWidget* title = nullptr;      ///< owned by the column
    LabelWidget* prompt = nullptr;     ///< owned by the column
    LabelWidget* countdown = nullptr;  ///< owned by the column
    LoopClock::time_point askedAt;
    long long shownSeconds = -1;
    bool asking = false;
    bool backBefore = false;  ///< the last thing that happened was a Back
};

}  // namespace sdl
