// SPDX-License-Identifier: Zlib
#include "widgets/focus_container.h"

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

// The highlight is drawn at the target's laid-out rectangle plus a lag that eases to nothing.
// A slide that goes on from this container's own slide keeps its steps, so it keeps its speed.
void FocusContainer::SlideFocus(const Widget* previous, Widget& target, const Rect& from, LoopClock::duration duration,
                                const CubicBezier& curve)
{
    if (MotionReduced() || duration <= LoopClock::duration::zero()) {
        return;
    }
    const LoopClock::time_point now = AnimationClock::Instance().Now();
    const bool goesOn = slidingHost == this && previous != nullptr && slideTarget == previous && now < slideUntil;
    if (!goesOn) {
        slideLag.Set(Rect{});
    }
    slideLag.Displace(Difference(Difference(from, target.GetAbsoluteRect()), slideLag.Value()), duration, curve);
    slideTarget = &target;
    slideUntil = now + duration;
    slidingHost = this;
}

void FocusContainer::DrawFocusSlide(IRenderer& renderer, FocusLayer layer)
{
    if (slidingHost != this || slideTarget == nullptr || AnimationClock::Instance().Now() >= slideUntil) {
        return;
    }
    Widget* leaf = FocusedLeaf(*this);
    if (leaf == slideTarget) {
        leaf->DrawFocusLook(renderer, SlidingFocusRect(*leaf), layer);
    }
}

}  // namespace sdl
