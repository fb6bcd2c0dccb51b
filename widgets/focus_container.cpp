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
    return slideTarget == &widget && AnimationClock::Instance().Now() < slideUntil;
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
    const bool goesOn = previous != nullptr && slideTarget == previous && now < slideUntil;
    if (!goesOn) {
        slideLag.Set(Rect{});
    }
    slideLag.Displace(Difference(Difference(from, target.GetAbsoluteRect()), slideLag.Value()), duration, curve);
    slideTarget = &target;
    slideUntil = now + duration;
}

void FocusContainer::DrawFocusSlide(IRenderer& renderer, FocusLayer layer)
{
    if (slideTarget == nullptr || AnimationClock::Instance().Now() >= slideUntil) {
        return;
    }
    Widget* leaf = FocusedLeaf(*this);
    if (leaf == slideTarget) {
        leaf->DrawFocusLook(renderer, SlidingFocusRect(*leaf), layer);
    }
}

}  // namespace sdl
