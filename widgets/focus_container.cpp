// SPDX-License-Identifier: Zlib
#include "widgets/focus_container.h"

#include <chrono>

#include "events/event_manager.h"
#include "motion/motion_settings.h"
#include "widgets/focus.h"

namespace sdl {

namespace {

Rect Difference(const Rect& a, const Rect& b)
{
    return Rect{a.x - b.x, a.y - b.y, a.w - b.w, a.h - b.h};
}

Rect Sum(const Rect& a, const Rect& b)
{
    return Rect{a.x + b.x, a.y + b.y, a.w + b.w, a.h + b.h};
}

// There is one focus, so one highlight moves at a time: the one the last slide started. A
// container's older slide to a widget that has the focus again is not drawn a second time.
// Compared only, never followed.
const FocusContainer* slidingHost = nullptr;

}  // namespace

bool FocusContainer::HandleAction(Action action)
{
    bool handled = activeChild != nullptr && activeChild->visible && activeChild->HandleAction(action);
    if (!handled) {
        handled = OnAction(action);
    }
    if (handled) {
        redrawRequested = true;
    }
    return handled;
}

Widget* FocusContainer::FocusEntry()
{
    if (activeChild != nullptr) {
        if (Widget* remembered = FocusEntryOf(*activeChild)) {
            return remembered;
        }
    }
    for (Widget* child : children) {
        if (Widget* entry = FocusEntryOf(*child)) {
            return entry;
        }
    }
    return nullptr;
}

void FocusContainer::OnFocusEntered(Widget& child)
{
    activeChild = &child;
}

void FocusContainer::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    Widget::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call): the children are drawn here
    DrawFocusSlide(renderer, FocusLayer::UnderContent);
    for (Widget* child : children) {
        child->Draw(renderer);
    }
    DrawFocusSlide(renderer, FocusLayer::OverContent);
}

bool FocusContainer::SlidesFocusTo(const Widget& widget) const
{
    return slidingHost == this && slideTarget == &widget && AnimationClock::Instance().Now() < slideUntil;
}

Rect FocusContainer::SlidingFocusRect(const Widget& widget) const
{
    return Sum(widget.GetAbsoluteRect(), slideLag.Value());
}

bool FocusContainer::SlidesFocusFrom(const Widget& widget) const
{
    return slidingHost == this && slideSource == &widget && AnimationClock::Instance().Now() < slideUntil;
}

float FocusContainer::SlideProgress() const
{
    const double elapsed = std::chrono::duration<double>(AnimationClock::Instance().Now() - slideStart).count();
    const double whole = std::chrono::duration<double>(slideUntil - slideStart).count();
    return slideCurve.Ease(static_cast<float>(elapsed / whole));
}

// The growth follows the slide's own time and curve: one motion, so the widget it arrives at
// has grown exactly when the highlight gets there, and the clock needs no more frames for it.
float FocusContainer::SlidingFocusGrowth(const Widget& widget) const
{
    const float progress = SlideProgress();
    if (&widget == slideTarget) {
        return targetGrowthFrom + (1.0f - targetGrowthFrom) * progress;
    }
    return sourceGrowthFrom * (1.0f - progress);
}

// The highlight is drawn at the target's laid-out rectangle plus a lag that eases to nothing.
// A slide that goes on from this container's own slide keeps its steps, so it keeps its speed.
void FocusContainer::SlideFocus(const Widget* previous, Widget& focusedNow, const Rect& from,
                                LoopClock::duration duration, const CubicBezier& curve)
{
    Widget& target = FocusLookOwner(focusedNow);
    if (MotionReduced() || duration <= LoopClock::duration::zero()) {
        return;
    }
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    const bool sliding = slidingHost == this && now < slideUntil;
    const bool goesOn = sliding && previous != nullptr && slideTarget == previous;
    if (!goesOn) {
        slideLag.Set(Rect{});
    }
    slideLag.Displace(Difference(Difference(from, target.GetAbsoluteRect()), slideLag.Value()), duration, curve);
    // Each starts from how far it had grown: the one left had the focus (and its whole growth)
    // unless this slide was still under way to or from it; the new one is mid-way only when
    // the highlight turns back to the widget it was leaving.
    const auto shown = [&](const Widget* widget, float otherwise) {
        const bool moving = sliding && widget != nullptr && (widget == slideTarget || widget == slideSource);
        return moving ? SlidingFocusGrowth(*widget) : otherwise;
    };
    const float previousGrowth = shown(previous, 1.0f);
    const float targetGrowth = shown(&target, 0.0f);
    sourceGrowthFrom = previousGrowth;
    targetGrowthFrom = targetGrowth;
    slideSource = previous;
    slideTarget = &target;
    slideStart = now;
    slideUntil = now + duration;
    slideCurve = curve;
    slidingHost = this;
}

void FocusContainer::DrawFocusSlide(IRenderer& renderer, FocusLayer layer)
{
    if (slidingHost != this || slideTarget == nullptr || AnimationClock::Instance().Now() >= slideUntil) {
        return;
    }
    Widget* leaf = FocusedLeaf(*this);
    if (leaf == nullptr) {
        return;
    }
    Widget& owner = FocusLookOwner(*leaf);
    if (&owner == slideTarget) {
        owner.DrawFocusLook(renderer, SlidingFocusRect(owner), layer);
    }
}

}  // namespace sdl
