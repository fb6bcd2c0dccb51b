// SPDX-License-Identifier: Zlib
#include "widgets/focus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "render/rect_math.h"
#include "widgets/focus_container.h"

namespace sdl {

namespace {

Container* AsContainer(Widget* widget)
{
    return dynamic_cast<Container*>(widget);
}

// Every visible, focusable leaf under `widget` that shows inside `clip`.
void CollectCandidates(Widget& widget, const Rect& clip, std::vector<Widget*>& found)
{
    if (!widget.visible) {
        return;
    }
    Container* container = AsContainer(&widget);
    if (container == nullptr) {
        if (widget.IsFocusable() && Overlaps(widget.GetAbsoluteRect(), clip)) {
            found.push_back(&widget);
        }
        return;
    }
    Rect inner = clip;
    if (auto* focusContainer = dynamic_cast<FocusContainer*>(container);
        focusContainer != nullptr && focusContainer->ClipsChildren()) {
        inner = Intersection(clip, container->GetAbsoluteRect());
    }
    for (Widget* child : container->children) {
        CollectCandidates(*child, inner, found);
    }
}

// Edges of a rectangle turned so that the direction of travel runs towards larger values:
// `start` and `end` along it, `low` and `high` across it.
struct Extent {
    float start = 0.0f;
    float end = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
};

bool IsHorizontal(Action direction)
{
    return direction == Action::Left || direction == Action::Right;
}

Extent Turn(const Rect& rect, Action direction)
{
    switch (direction) {
    case Action::Right:
        return Extent{rect.x, rect.x + rect.w, rect.y, rect.y + rect.h};
    case Action::Left:
        return Extent{-(rect.x + rect.w), -rect.x, rect.y, rect.y + rect.h};
    case Action::Down:
        return Extent{rect.y, rect.y + rect.h, rect.x, rect.x + rect.w};
    default:
        return Extent{-(rect.y + rect.h), -rect.y, rect.x, rect.x + rect.w};
    }
}

// Where a candidate lies seen from the focused widget.
struct Placement {
    bool candidate = false;     // beyond it by both its near and its far edge
    bool inBeam = false;        // overlaps its extent across the direction
    bool whollyBeyond = false;  // its near edge at or past the far edge of the focused one
    float major = 0.0f;         // from the far edge of the focused one to the near edge, at least 0
    float farEdge = 0.0f;       // from the far edge of the focused one to the far edge
    float score = 0.0f;         // major + kMinorAxisWeight x the gap across
    float centres = 0.0f;       // between the centres across, for equal scores
};

Placement Place(const Rect& fromRect, const Rect& toRect, Action direction)
{
    const Extent from = Turn(fromRect, direction);
    const Extent to = Turn(toRect, direction);
    Placement placement;
    placement.candidate = (from.start < to.start || from.end <= to.start) && from.end < to.end;
    placement.inBeam = to.low < from.high && from.low < to.high;
    placement.whollyBeyond = from.end <= to.start;
    placement.major = std::max(0.0f, to.start - from.end);
    placement.farEdge = to.end - from.end;
    const float gap = std::max({0.0f, to.low - from.high, from.low - to.high});
    placement.score = placement.major + kMinorAxisWeight * gap;
    placement.centres = std::fabs((to.low + to.high) - (from.low + from.high)) / 2;
    return placement;
}

// Whether `inBeam`, in the beam, wins over `outside`, out of it, by the beam alone: always
// moving Left or Right; moving Up or Down only while it is not farther along than the other's
// far edge (a shorter row between them is the next row, not a detour).
bool BeamDecides(const Placement& inBeam, const Placement& outside, Action direction)
{
    return IsHorizontal(direction) || !outside.whollyBeyond || inBeam.major <= outside.farEdge;
}

bool IsBetter(const Placement& candidate, const Placement& best, Action direction)
{
    if (candidate.inBeam != best.inBeam) {
        const bool candidateHasBeam = candidate.inBeam;
        const bool decided =
            candidateHasBeam ? BeamDecides(candidate, best, direction) : BeamDecides(best, candidate, direction);
        if (decided) {
            return candidateHasBeam;
        }
    }
    if (candidate.score != best.score) {
        return candidate.score < best.score;
    }
    return candidate.centres < best.centres;
}

Action Reverse(Action direction)
{
    switch (direction) {
    case Action::Left:
        return Action::Right;
    case Action::Right:
        return Action::Left;
    case Action::Up:
        return Action::Down;
    case Action::Down:
        return Action::Up;
    default:
        return Action::None;
    }
}

bool SameRect(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Focus moves made by MoveFocus so far: the way back holds only for the move right after.
std::uint64_t focusMoves = 0;

// The last move FindFocusInDirection chose. The widgets may be gone since: a widget made later
// at the same address (a grid's item after a refill) is not the one the focus came from.
struct LastMove {
    WidgetRef<const Widget> scope;
    WidgetRef<const Widget> from;
    WidgetRef<const Widget> to;
    Action direction = Action::None;
    Rect fromRect;
    Rect toRect;
    std::uint64_t movesBefore = 0;
};
LastMove lastMove;

void Remember(const Widget& scope, const Widget& from, const Widget& to, Action direction)
{
    lastMove = LastMove{&scope, &from, &to, direction, from.GetAbsoluteRect(), to.GetAbsoluteRect(), focusMoves};
}

// The widget the focus came from when `direction` undoes the last move and nothing has moved
// since, or null.
Widget* WayBack(const Widget& scope, const Widget& from, Action direction, const std::vector<Widget*>& candidates)
{
    const bool undoes = lastMove.scope == &scope && lastMove.to == &from && direction == Reverse(lastMove.direction) &&
                        focusMoves == lastMove.movesBefore + 1 && SameRect(from.GetAbsoluteRect(), lastMove.toRect);
    if (!undoes) {
        return nullptr;
    }
    for (Widget* candidate : candidates) {
        if (candidate == lastMove.from && SameRect(candidate->GetAbsoluteRect(), lastMove.fromRect)) {
            return candidate;
        }
    }
    return nullptr;
}

bool IsAncestorOf(const Widget& ancestor, const Widget* widget)
{
    for (; widget != nullptr; widget = widget->parent) {
        if (widget == &ancestor) {
            return true;
        }
    }
    return false;
}

// A list or grid between the winner and the part of the tree it shares with `from` that
// remembers a current item gets the focus back there.
Widget* ApplyFocusMemory(Widget& from, Widget& winner)
{
    Widget* target = &winner;
    for (Widget* above = winner.parent; above != nullptr && !IsAncestorOf(*above, &from); above = above->parent) {
        auto* container = dynamic_cast<FocusContainer*>(above);
        if (container != nullptr && container->RemembersFocus()) {
            if (Widget* remembered = container->FocusEntry()) {
                target = remembered;
            }
        }
    }
    return target;
}

}  // namespace

Widget* FocusedLeaf(Widget& root)
{
    Widget* at = &root;
    while (Container* container = AsContainer(at)) {
        if (container->activeChild == nullptr) {
            break;
        }
        at = container->activeChild;
    }
    return at->focused ? at : nullptr;
}

Widget* FocusedLeafForActions(Widget& root)
{
    Container* container = AsContainer(&root);
    if (container == nullptr) {
        return root.focused ? &root : nullptr;
    }
    const bool focusContainer = dynamic_cast<FocusContainer*>(container) != nullptr;
    if (container->activeChild != nullptr && (!focusContainer || container->activeChild->visible)) {
        if (Widget* leaf = FocusedLeafForActions(*container->activeChild)) {
            return leaf;
        }
    }
    if (focusContainer) {
        return nullptr;  // it offers actions to its active child only
    }
    for (Widget* child : container->children) {
        if (Widget* leaf = FocusedLeafForActions(*child)) {
            return leaf;
        }
    }
    return nullptr;
}

Widget* FocusEntryOf(Widget& widget)
{
    if (!widget.visible) {
        return nullptr;
    }
    if (auto* focusContainer = dynamic_cast<FocusContainer*>(&widget)) {
        return focusContainer->FocusEntry();
    }
    if (Container* container = AsContainer(&widget)) {
        for (Widget* child : container->children) {
            if (Widget* entry = FocusEntryOf(*child)) {
                return entry;
            }
        }
        return nullptr;
    }
    return widget.IsFocusable() ? &widget : nullptr;
}

void MoveFocus(Widget& scope, Widget& target)
{
    Widget* previous = FocusedLeaf(scope);
    if (previous != &target) {
        ++focusMoves;
    }
    if (previous != nullptr && previous != &target) {
        previous->focused = false;
    }
    target.focused = true;
    for (Widget* at = &target; at != &scope && at->parent != nullptr; at = at->parent) {
        if (auto* focusContainer = dynamic_cast<FocusContainer*>(at->parent)) {
            focusContainer->OnFocusEntered(*at);
        } else if (Container* container = AsContainer(at->parent)) {
            container->activeChild = at;
        }
    }
}

Widget* FindFocusInDirection(Widget& scope, Widget& from, Action direction)
{
    std::vector<Widget*> candidates;
    CollectCandidates(scope, scope.GetAbsoluteRect(), candidates);
    if (Widget* back = WayBack(scope, from, direction, candidates)) {
        Remember(scope, from, *back, direction);
        return back;
    }
    const Rect origin = from.GetAbsoluteRect();
    Widget* best = nullptr;
    Placement bestPlacement;
    for (Widget* candidate : candidates) {
        if (candidate == &from) {
            continue;
        }
        const Placement placement = Place(origin, candidate->GetAbsoluteRect(), direction);
        if (placement.candidate && (best == nullptr || IsBetter(placement, bestPlacement, direction))) {
            best = candidate;
            bestPlacement = placement;
        }
    }
    if (best == nullptr) {
        return nullptr;
    }
    Widget* target = ApplyFocusMemory(from, *best);
    Remember(scope, from, *target, direction);
    return target;
}

const Widget& FocusLookOwner(const Widget& widget)
{
    const Widget* owner = &widget;
    for (const Widget* above = widget.parent; above != nullptr; above = above->parent) {
        const auto* container = dynamic_cast<const FocusContainer*>(above);
        if (container != nullptr && container->DrawsFocusLookOf(widget)) {
            owner = above;
        }
    }
    return *owner;
}

Widget& FocusLookOwner(Widget& widget)
{
    return const_cast<Widget&>(FocusLookOwner(static_cast<const Widget&>(widget)));  // NOLINT: the same tree
}

bool FocusLookMoving(const Widget& widget)
{
    if (&FocusLookOwner(widget) != &widget) {
        return true;
    }
    for (const Widget* above = widget.parent; above != nullptr; above = above->parent) {
        const auto* container = dynamic_cast<const FocusContainer*>(above);
        if (container != nullptr && container->SlidesFocusTo(widget)) {
            return true;
        }
    }
    return false;
}

float FocusGrowth(const Widget& widget)
{
    for (const Widget* above = widget.parent; above != nullptr; above = above->parent) {
        const auto* container = dynamic_cast<const FocusContainer*>(above);
        if (container == nullptr) {
            continue;
        }
        if (widget.focused ? container->SlidesFocusTo(widget) : container->SlidesFocusFrom(widget)) {
            return container->SlidingFocusGrowth(widget);
        }
    }
    return widget.focused ? 1.0f : 0.0f;
}

Rect ShownFocusRect(const Widget& focusedWidget)
{
    const Widget& widget = FocusLookOwner(focusedWidget);
    Rect shown = widget.GetAbsoluteRect();
    for (const Widget* above = widget.parent; above != nullptr; above = above->parent) {
        const auto* container = dynamic_cast<const FocusContainer*>(above);
        if (container == nullptr) {
            continue;
        }
        if (container->SlidesFocusTo(widget)) {
            // It draws the highlight itself, unmoved by what it and the containers below it
            // offset; the containers above it still move it.
            shown = container->SlidingFocusRect(widget);
            continue;
        }
        const Point offset = container->DrawOffset();
        shown.x += offset.x;
        shown.y += offset.y;
    }
    return shown;
}

}  // namespace sdl
