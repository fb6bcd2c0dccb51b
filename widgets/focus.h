// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Moving the focus through the widget tree. The tree is the one source of focus: the focused
/// leaf has `focused` set, and every container on the way down to it has it (or the child that
/// holds it) as its active child. Containers keep their active child when the focus leaves, as
/// their memory of where it was.

#include "../events/action.h"
#include "../render/render_types.h"

namespace sdl {

class Widget;

/// Follows the active children down from `root`; the focused leaf at the end, or null.
Widget* FocusedLeaf(Widget& root);

/// The focused leaf that an action offered to `root` reaches, following the way actions go down:
/// a container's active child first; a plain container (which offers actions to each child in
/// turn) with no active child, its first child that has a focused leaf under it; null when the
/// action reaches no focused leaf.
Widget* FocusedLeafForActions(Widget& root);

/// Where the focus lands when it enters `widget`: the widget itself when it can take the focus,
/// else (for a container) its remembered or first focusable leaf; null when there is none.
Widget* FocusEntryOf(Widget& widget);

/// Moves the focus of the subtree under `scope` to `target`, a leaf inside it: the leaf that had
/// it loses it, and every container between `scope` and `target` takes the next one on the way
/// as its active child (and is told, so that a list can scroll to it). Each change of the
/// focused leaf counts as a move for the way back of FindFocusInDirection.
void MoveFocus(Widget& scope, Widget& target);

/// The focusable leaf under `scope` that the focus moves to from `from` when `direction` (Left,
/// Right, Up or Down) is pressed, or null. Geometry in window coordinates, edges seen in the
/// direction of travel:
/// - candidates are visible, focusable leaves that show on screen (inside every clipping list
///   above) and lie beyond `from` by both edges: their near edge past `from`'s near edge (or at
///   or past its far edge) and their far edge past `from`'s far edge, so a neighbour that
///   overlaps `from` a little still counts;
/// - a candidate in the beam of `from` (overlapping its extent across the direction) beats one
///   outside it. Moving Left or Right that is decisive. Moving Up or Down it holds only when the
///   one outside does not lie wholly beyond `from`, or the one in the beam is not farther along
///   (from `from`'s far edge to its near edge) than the other's far edge: a shorter row in
///   between is the next row, and the row after it does not win by its column alone;
/// - otherwise the smaller score wins: the distance along the direction (0 when they overlap
///   along it) plus kMinorAxisWeight times the gap across it (0 in the beam); equal scores go
///   to the smaller distance between the centres across it, then to the earlier in tree order.
/// When the winner sits in a list or grid that remembers a current item (and the focus comes
/// from outside it), the focus goes back to that remembered item instead.
/// The way back: right after a move found here (no other focus move since, see MoveFocus), the
/// opposite direction returns to the widget the focus came from, as long as both still have the
/// rectangles they had and it can still take the focus.
Widget* FindFocusInDirection(Widget& scope, Widget& from, Action direction);

/// Pixels of distance along the direction that one pixel of gap across it is worth.
constexpr float kMinorAxisWeight = 2.0f;

/// The moving highlight. The focus itself moves at once (MoveFocus); what is drawn follows.
/// The container that moved the focus (a screen, a list or grid) slides the focus look from
/// where it showed to the new widget over MotionSettings.focusMs (a list or grid: over its
/// scroll's duration, so that the two arrive together), drawing the new widget's look
/// (Widget::DrawFocusLook) itself: the part under the content before its children, the part
/// over it after them. Meanwhile the widget draws its content only (FocusLookMoving). The
/// highlight goes from where it is now (a slide on its way, or the old widget as drawn, a
/// list's glide included) towards the new widget's laid-out rectangle; a move mid-way goes on
/// from where the highlight is, with no jump. Reduced motion: nothing slides.

/// True while something above `widget` draws its focus look: a container's moving highlight,
/// or a row that shows the look of the widget inside it (FocusLookOwner).
bool FocusLookMoving(const Widget& widget);

/// The widget whose focus look shows while `widget` has the focus: the outermost container
/// above it that draws the focus look of what is inside it (FocusContainer::DrawsFocusLookOf,
/// a LabelledRowWidget for its field), else `widget` itself. The moving highlight slides to
/// and from that widget's rectangle and draws its look.
Widget& FocusLookOwner(Widget& widget);
/// The same for a widget that is only looked at.
const Widget& FocusLookOwner(const Widget& widget);

/// How far `widget` has grown into its focused look now (the TV look's focus scale), from 0 to
/// 1: 1 with the focus and 0 without, and on the way while a moving highlight arrives at it or
/// leaves it, in step with the highlight. Reduced motion: 0 or 1 at once.
float FocusGrowth(const Widget& widget);

/// Where the focus look of `widget` (that is, of its FocusLookOwner) shows now, in window
/// coordinates: where a highlight moving to it is, else the rectangle as drawn (moved by any
/// list still gliding above it).
Rect ShownFocusRect(const Widget& widget);

}  // namespace sdl
