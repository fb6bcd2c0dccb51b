// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A label on a rounded panel drawn at an opacity, for notices that fade out over what lies
/// below them (the position indicator, a toast): the panel's own alpha and the text's are both
/// scaled by the opacity; at full opacity the label draws as it always does.

#include "../render/render_types.h"

namespace sdl {

class IRenderer;
class LabelWidget;

/// Draws `label`'s panel (`panelColor` with its alpha, corners of `radius`) and its text, both
/// at `opacity` (0 to 1); nothing at 0.
void DrawFadedLabel(LabelWidget& label, IRenderer& renderer, Color panelColor, float radius, float opacity);

}  // namespace sdl
