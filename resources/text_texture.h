// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Fits a text to a width with a cached font and renders it into a texture.

#include <cstdint>
#include <string>

#include "../app/style.h"

namespace sdl {
class IRenderer;
class ITexture;
}  // namespace sdl

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// The text fitted for the FontSpec's font, or "" when no font could be had.
std::string FitText(const FontSpec& fontSpec, const std::string& text, std::int32_t maximumWidth, bool ellipsis);

/// The width in pixels the text takes when drawn whole by CreateTextTexture (0 when no font
/// could be had), measured the same way: the shaped line where the text needs one.
std::int32_t MeasureTextWidth(const FontSpec& fontSpec, const std::string& text);
/// A new texture that the caller owns, or null (empty text, no width, no font).
sdl::ITexture* CreateTextTexture(sdl::IRenderer& renderer, const FontSpec& fontSpec, const std::string& text,
                                 std::int32_t maximumWidth, bool ellipsis);

/// One line of a paragraph, already laid out (nothing is fitted), drawn as CreateTextTexture
/// draws a text: the plain string where the font draws it whole left to right, else the shaped
/// line, in the direction of its paragraph (0 left to right, 1 right to left), which the line's
/// own first letter need not have. A new texture the caller owns, or null (empty text, no font).
/// `baseline`, when given, receives how far below the texture's top the line's baseline lies.
sdl::ITexture* RenderTextLine(sdl::IRenderer& renderer, const FontSpec& fontSpec, const std::string& text,
                              int paragraphLevel, std::int32_t* baseline = nullptr);

}  // namespace padui_names
