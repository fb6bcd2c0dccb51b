#include "widgets/focus.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

struct Placement {
    bool inDirection = false;
    bool inBeam = false;
    float score = 0.0f;
};

Placement Place(const Rect& from, const Rect& to, Action direction)
{
    const bool horizontal = direction == Action::Left || direction == Action::Right;
    float major = 0.0f;
    switch (direction) {
    case Action::Right:
        major = to.x - (from.x + from.w);
        break;
    case Action::Left:
        major = from.x - (to.x + to.w);
        break;
    case Action::Down:
        major = to.y - (from.y + from.h);
        break;
    default:
        major = from.y - (to.y + to.h);
        break;
    }
    Placement placement;
    constexpr float kTouching = 0.5f;  // edges that meet still count as "beyond"
    placement.inDirection = major >= -kTouching;
    placement.inBeam = horizontal ? (to.y < from.y + from.h && from.y < to.y + to.h)
                                  : (to.x < from.x + from.w && from.x < to.x + to.w);
    const float minor = horizontal ? std::fabs((to.y + to.h / 2) - (from.y + from.h / 2))
                                   : std::fabs((to.x + to.w / 2) - (from.x + from.w / 2));
    placement.score = std::max(0.0f, major) + kMinorAxisWeight * minor;
    return placement;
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
    const Rect origin = from.GetAbsoluteRect();
    Widget* best = nullptr;
    bool bestInBeam = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Widget* candidate : candidates) {
        if (candidate == &from) {
            continue;
        }
        const Placement placement = Place(origin, candidate->GetAbsoluteRect(), direction);
        if (!placement.inDirection) {
            continue;
        }
        const bool better =
            (placement.inBeam && !bestInBeam) || (placement.inBeam == bestInBeam && placement.score < bestScore);
        if (better) {
            best = candidate;
            bestInBeam = placement.inBeam;
            bestScore = placement.score;
        }
    }
    return best != nullptr ? ApplyFocusMemory(from, *best) : nullptr;
}

}  // namespace sdl
