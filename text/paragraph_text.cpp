// SPDX-License-Identifier: Zlib
#include "text/paragraph_text.h"

#include <SDL_ttf.h>

#include "app/log.h"
#include "render/irenderer.h"
#include "resources/font_cache.h"
#include "resources/text_texture.h"
#include "text/shaped_line.h"
#include "widgets/widget.h"

namespace sdl {

namespace {

// Layouts kept for widths other than the one shown: a box asks once or twice, a list once.
constexpr std::size_t kLayoutsKept = 4;
// Pieces measured before the memo starts again (a long text laid out at many widths).
constexpr std::size_t kWidthsKept = 50000;

// A field that changes how text looks or measures has to be compared here: Set returns early on a
// match, and a difference missed would leave old layouts and pictures in use. Colour counts
// because the textures are drawn in it.
bool SameFont(const FontSpec& a, const FontSpec& b)
{
    return a.fileName == b.fileName && a.height == b.height && a.outline == b.outline && a.color == b.color &&
           a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.strikethrough == b.strikethrough && a.useBoldFace == b.useBoldFace && a.fallbackFonts == b.fallbackFonts;
}

}  // namespace

/// Widths of pieces of text in the paragraph's font, each measured once, as the labels
/// measure what they draw (MeasureTextWidth).
class ParagraphText::Widths : public StringUtils::ITextMetrics {
public:
    explicit Widths(const FontSpec& font) : fontSpec(font) {}

    int MeasureText(const std::string& text, int& width, int& height) override
    {
        // Just the width is measured; a caller gets 0 for the height, whether or not the piece was
        // known.
        height = 0;
        const auto known = measured.find(text);
        if (known != measured.end()) {
            width = known->second;
            return 0;
        }
        // The memo is emptied whole before the new piece goes in, so it holds at most kWidthsKept
        // entries.
        if (measured.size() >= kWidthsKept) {
            measured.clear();
        }
        width = MeasureTextWidth(fontSpec, text);
        measured.emplace(text, width);
        return 0;
    }

private:
    FontSpec fontSpec;
    std::unordered_map<std::string, int> measured;
};

// Defined here, where Widths is a complete type, as the unique_ptr to it needs for its deletion.
ParagraphText::ParagraphText() = default;
ParagraphText::~ParagraphText() = default;

void ParagraphText::Set(const FontSpec& font, const std::string& text, std::int32_t maxLines, bool ellipsis)
{
    // Without `set`, a first call whose arguments equal the members' defaults would be taken for a
    // repeat.
    if (set && SameFont(font, fontSpec) && text == source && maxLines == lineLimit && ellipsis == withEllipsis) {
        return;
    }
    set = true;
    fontSpec = font;
    source = text;
    lineLimit = maxLines;
    withEllipsis = ellipsis;
    widths = std::make_unique<Widths>(fontSpec);
    layouts.clear();
    directions.clear();
    textures.clear();
    texturesWidth = -1;
}

// The reference holds until Set changes something or a later call for a new width evicts this
// layout.
const ParagraphLayout& ParagraphText::LayoutFor(std::int32_t width)
{
    const auto kept = layouts.find(width);
    if (kept != layouts.end()) {
        return *kept->second;
    }
    if (layouts.size() >= kLayoutsKept) {
        // Any but the one shown, whose lines the textures are of.
        auto spare = layouts.begin();
        // The map is ordered by width, so the narrowest layout goes, or the next one if the
        // narrowest is shown. With 100, 200, 300 and 400 kept and 100 shown, asking for 250 drops
        // 200.
        if (spare->first == texturesWidth) {
            ++spare;
        }
        layouts.erase(spare);
    }
    // Needed when a layout is asked for before the first Set.
    if (!widths) {
        widths = std::make_unique<Widths>(fontSpec);
    }
    auto made = std::make_unique<ParagraphLayout>(source, width, *widths, lineLimit, withEllipsis);
    return *layouts.emplace(width, std::move(made)).first->second;
}

std::int32_t ParagraphText::LineSkip() const
{
    TTF_Font* font = GetStyledFont(fontSpec);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

std::int32_t ParagraphText::Ascent() const
{
    TTF_Font* font = GetStyledFont(fontSpec);
    return font != nullptr ? TTF_FontAscent(font) : 0;
}

// The answer is kept by the paragraph's start, so lines wrapped from one paragraph share it: a
// line beginning with a Latin word in a Hebrew paragraph still reads right to left. The line must
// come from a layout of the current source, since its offsets index into that text.
bool ParagraphText::RightToLeft(const ParagraphLine& line)
{
    const auto known = directions.find(line.paragraphBegin);
    if (known != directions.end()) {
        return known->second;
    }
    const std::string paragraph = source.substr(line.paragraphBegin, line.paragraphEnd - line.paragraphBegin);
    const bool rightToLeft = ShapedLine::ParagraphLevelOf(paragraph) == 1;
    directions.emplace(line.paragraphBegin, rightToLeft);
    return rightToLeft;
}

const ParagraphText::LineTexture& ParagraphText::Texture(IRenderer& renderer, std::int32_t width, std::size_t index)
{
    static const LineTexture kNone;
    // Line indices mean other text at another width, so the old pictures go before the lookup.
    // Setting texturesWidth first also makes LayoutFor protect the new width's layout.
    if (width != texturesWidth) {
        textures.clear();
        texturesWidth = width;
    }
    const auto kept = textures.find(index);
    if (kept != textures.end()) {
        return kept->second;
    }
    const std::vector<ParagraphLine>& lines = LayoutFor(width).Lines();
    // An index past the last line gets the shared empty entry and is not stored.
    if (index >= lines.size()) {
        return kNone;
    }
    const ParagraphLine& line = lines[index];
    LineTexture made;
    if (!line.text.empty()) {
        made.texture.reset(RenderTextLine(renderer, fontSpec, line.text, RightToLeft(line) ? 1 : 0, &made.baseline));
        if (!made.texture) {
            // Kept as it is, so that a line that cannot be drawn is not tried (and logged) every frame.
            Log("ParagraphText: no texture for line %zu, text=%s\n", index, line.text.c_str());
        }
    }
    // Map nodes stay put, so the reference survives adding other lines, but not a release, a
    // change of width or a Set that changes something.
    return textures.emplace(index, std::move(made)).first->second;
}

// texturesWidth stays, so LayoutFor still spares the layout of the width last shown.
void ParagraphText::ReleaseTextures()
{
    textures.clear();
}

void ParagraphText::ReleaseTexturesOutside(std::size_t first, std::size_t last)
{
    for (auto it = textures.begin(); it != textures.end();) {
        it = it->first < first || it->first >= last ? textures.erase(it) : std::next(it);
    }
}

std::size_t ParagraphText::HeldTextureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [index, line] : textures) {
        bytes += line.texture ? TextureBytes(*line.texture) : 0;
    }
    return bytes;
}

}  // namespace sdl
