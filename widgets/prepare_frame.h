// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The step the event loop takes before it draws a frame: every visible container that lays
/// out its children (boxes, lists, grids) catches up with what changed since the last frame,
/// so that a frame is never drawn while a layout moves widgets under it.

namespace sdl {

class Widget;

/// Outermost first, so that a container placed anew places its children in turn; a container
/// that is not visible is left for the frame that shows it.
void PrepareFrame(Widget& root);

}  // namespace sdl
