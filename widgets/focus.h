#pragma once
// Moving the focus through the widget tree. The tree is the one source of focus: the focused
// leaf has `focused` set, and every container on the way down to it has it (or the child that
// holds it) as its active child. Containers keep their active child when the focus leaves, as
// their memory of where it was.

#include "events/action.h"

namespace sdl {

class Widget;

// Follows the active children down from `root`; the focused leaf at the end, or null.
Widget* FocusedLeaf(Widget& root);

// Where the focus lands when it enters `widget`: the widget itself when it can take the focus,
// else (for a container) its remembered or first focusable leaf; null when there is none.
Widget* FocusEntryOf(Widget& widget);

// Moves the focus of the subtree under `scope` to `target`, a leaf inside it: the leaf that had
// it loses it, and every container between `scope` and `target` takes the next one on the way
// as its active child (and is told, so that a list can scroll to it).
void MoveFocus(Widget& scope, Widget& target);

// The focusable leaf under `scope` that the focus moves to from `from` when `direction` (Left,
// Right, Up or Down) is pressed, or null. Geometry in window coordinates:
// - candidates are visible, focusable leaves that lie wholly in that direction (their near
//   edge at or beyond `from`'s far edge) and show on screen (inside every clipping list above);
// - candidates that overlap the beam of `from` (its extent across the direction) come first;
// - among those, the smallest distance along the direction plus kMinorAxisWeight times the
//   distance between the centres across it wins.
// When the winner sits in a list or grid that remembers a current item (and the focus comes
// from outside it), the focus goes back to that remembered item instead.
Widget* FindFocusInDirection(Widget& scope, Widget& from, Action direction);

constexpr float kMinorAxisWeight = 2.0f;

}  // namespace sdl
