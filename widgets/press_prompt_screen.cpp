// SPDX-License-Identifier: Zlib
#include "widgets/press_prompt_screen.h"

#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "widgets/box_widget.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace sdl {

namespace {

constexpr std::chrono::seconds kSecond{1};

LabelWidget& Line(BoxWidget& column, const std::string& text)
{
    auto& line = column.Add<LabelWidget>();
    line.SetText(text);
    line.SetHorizontalAlignment(HorizontalAlignment::Center);
    return line;
}

}  // namespace

PressPromptScreen::PressPromptScreen()
{
    auto& column = Add<BoxWidget>(Orientation::Vertical);
    column.spacing = 12.0f;
    title = &Line(column, "");
    prompt = &Line(column, "");
    countdown = &Line(column, "");
    Line(column, "Back skips it, Back twice cancels");
}

PressPromptScreen::~PressPromptScreen()
{
    if (InputCapture() == this) {
        SetInputCapture(nullptr);
    }
    RemoveLoopService(*this);
}

LoopClock::time_point PressPromptScreen::ClockNow()
{
    return AnimationClock::Instance().Now();
}

void PressPromptScreen::Begin()
{
    asking = true;
    SetInputCapture(this);
    AddLoopService(*this);
    if (Finished()) {
        End(true);
        return;
    }
    AskNext();
}

void PressPromptScreen::AskNext()
{
    askedAt = ClockNow();
    prompt->SetText("Press: " + Asked());
    shownSeconds = -1;
    ShowCountdown(askedAt);
}

void PressPromptScreen::ShowCountdown(LoopClock::time_point at)
{
    const auto left = std::chrono::ceil<std::chrono::seconds>(Deadline() - at).count();
    if (left == shownSeconds) {
        return;
    }
    shownSeconds = left;
    countdown->SetText("Skipped in " + std::to_string(left) + " s");
    redrawRequested = true;
}

void PressPromptScreen::Answered()
{
    backBefore = false;
    if (Finished()) {
        End(true);
        return;
    }
    AskNext();
}

void PressPromptScreen::End(bool completed)
{
    asking = false;
    if (InputCapture() == this) {
        SetInputCapture(nullptr);
    }
    RemoveLoopService(*this);
    redrawRequested = true;
    if (auto* stack = dynamic_cast<ScreenStack*>(parent)) {
        stack->Remove(*this);  // destroyed once the input or action that ended it is done
    }
    if (completed) {
        Complete();
    } else {
        Cancelled();
    }
}

bool PressPromptScreen::OnAction(Action action)
{
    if (!asking || action != Action::Back) {
        return true;
    }
    if (backBefore) {
        End(false);
        return true;
    }
    SkipAsked();
    Answered();
    backBefore = asking;  // the Back that skipped counts toward a cancel
    return true;
}

LoopClock::time_point PressPromptScreen::NextServiceTime(LoopClock::time_point now) const
{
    if (!asking) {
        return LoopClock::time_point::max();
    }
    // The countdown's next whole second (the deadline itself for the last one), on the loop's
    // clock, from the loop's own now.
    const LoopClock::time_point clockNow = ClockNow();
    const auto left = std::chrono::ceil<std::chrono::seconds>(Deadline() - clockNow);
    if (left.count() != shownSeconds) {
        return now;  // the clock moved past a second the countdown has not shown
    }
    const LoopClock::time_point due = left <= kSecond ? Deadline() : Deadline() - (left - kSecond);
    return due <= clockNow ? now : now + (due - clockNow);
}

void PressPromptScreen::Service(LoopClock::time_point /*now*/)
{
    if (!asking) {
        return;
    }
    const LoopClock::time_point clockNow = ClockNow();
    if (clockNow < Deadline()) {
        ShowCountdown(clockNow);
        return;
    }
    // Outside any action: a stack holds off destroying this screen until the skip is done.
    const ScreenStack::InputScope scope(*this);
    backBefore = false;
    SkipAsked();
    Answered();
}

}  // namespace sdl
