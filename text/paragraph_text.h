// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A paragraph set in a font, for the widgets that show one: its layout for a width, each
/// line's direction, and one texture per line, drawn through the labels' text path (fallback
/// fonts, bidirectional order, shaping) when the line is first shown.
///
/// What it keeps and when it lets go: a layout per width asked for (the last few; a box asks
/// for heights at other widths than the one shown), the widths of the pieces measured (so laying
/// out again for another width measures little), and the textures of the width shown. All of
/// it goes when the text, the font or the line limit change; the textures also when the width
/// shown changes. Loop's thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../app/style.h"
#include "../render/render_types.h"
#include "paragraph_layout.h"

namespace sdl {

class IRenderer;

/// A paragraph set in a font: layouts per width and a texture per line (see the file's comment).
class ParagraphText {
public:
    ParagraphText();
    ~ParagraphText();
    ParagraphText(const ParagraphText&) = delete;
    ParagraphText& operator=(const ParagraphText&) = delete;

    /// What to lay out; everything kept goes when one of them differs from before.
    void Set(const FontSpec& font, const std::string& text, std::int32_t maxLines, bool ellipsis);
    /// The layout for `width` pixels, made now unless one for that width is kept.
    const ParagraphLayout& LayoutFor(std::int32_t width);
    /// Pixels from one line's top to the next: the font's line skip (0 when there is no font).
    std::int32_t LineSkip() const;
    /// How far below a line's top the font's baseline lies (0 when there is no font).
    std::int32_t Ascent() const;
    /// Whether the paragraph (text between newlines) the line belongs to reads right to left,
    /// by its first strong character.
    bool RightToLeft(const ParagraphLine& line);

    /// A line's picture and where its baseline lies below its top.
    struct LineTexture {
        TexturePtr texture;         ///< null when nothing could be drawn (an empty line)
        std::int32_t baseline = 0;  ///< pixels below the texture's top
    };
    /// The texture of line `index` of the layout for `width`, made now if it is not kept;
    /// textures made for another width go first.
    const LineTexture& Texture(IRenderer& renderer, std::int32_t width, std::size_t index);
    /// Lets go of every texture (the renderer is about to go, or nothing is shown).
    void ReleaseTextures();
    /// Lets go of the textures of the lines outside [first, last).
    void ReleaseTexturesOutside(std::size_t first, std::size_t last);
    /// Bytes of the textures kept, counted as 4 per pixel.
    std::size_t HeldTextureBytes() const;

private:
    class Widths;
    FontSpec fontSpec;
    std::string source;
    std::int32_t lineLimit = 0;
    bool withEllipsis = true;
    bool set = false;
    std::unique_ptr<Widths> widths;  ///< pieces measured in this font
    std::map<std::int32_t, std::unique_ptr<ParagraphLayout>> layouts;
    std::unordered_map<std::size_t, bool> directions;  ///< by paragraph start
    std::int32_t texturesWidth = -1;
    std::map<std::size_t, LineTexture> textures;  ///< by line
};

}  // namespace sdl
