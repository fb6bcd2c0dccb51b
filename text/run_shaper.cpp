// SPDX-License-Identifier: Zlib
#include "text/run_shaper.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "app/log.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

// SDL_ttf's hinting as FreeType's load target, for the bearings of the glyphs it draws.
FT_Int32 LoadFlagsOf(TTF_Font* font)
{
    switch (TTF_GetFontHinting(font)) {
    case TTF_HINTING_LIGHT:
    case TTF_HINTING_LIGHT_SUBPIXEL:
        return FT_LOAD_TARGET_LIGHT;
    case TTF_HINTING_MONO:
        return FT_LOAD_TARGET_MONO;
    case TTF_HINTING_NONE:
        return FT_LOAD_NO_HINTING;
    default:
        return FT_LOAD_TARGET_NORMAL;
    }
}

constexpr long FloorPixels(long value26)
{
    return value26 >= 0 ? value26 / 64 : -((-value26 + 63) / 64);
}

}  // namespace

struct RunShaper::Face {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    FT_Int32 loadFlags = 0;  ///< the font's, as SDL_ttf's shaping has them
    /// A glyph's box as SDL_ttf keeps it: its bitmap's left edge and width in whole pixels as
    /// FreeType presets them when the glyph is loaded (hinted).
    struct Box {
        int left = 0;
        int width = 0;
    };
    /// The boxes of the glyphs met so far, by glyph index: loading a glyph runs its hinting,
    /// which costs more than shaping the run.
    std::unordered_map<unsigned int, Box> boxes;
    const Box& BoxOf(unsigned int glyph)
    {
        const auto found = boxes.find(glyph);
        if (found != boxes.end()) {
            return found->second;
        }
        Box box;
        if (FT_Load_Glyph(face, glyph, static_cast<FT_Int32>(loadFlags | FT_LOAD_COLOR)) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            box.left = slot->bitmap_left;
            box.width = static_cast<int>(slot->bitmap.width);
            if (box.left == 0 && box.width == 0 && slot->bitmap_top == 0 && slot->bitmap.rows == 0) {
                // No bitmap preset (an empty glyph): the box from the metrics, as SDL_ttf does.
                const long right = slot->metrics.horiBearingX + slot->metrics.width;
                box.left = static_cast<int>(FloorPixels(slot->metrics.horiBearingX));
                box.width = static_cast<int>(FloorPixels(right + 63)) - box.left;
            }
        }
        return boxes.emplace(glyph, box).first->second;
    }
    // HarfBuzz takes the advances of the glyphs as FreeType gives them with the load flags: the
    // same flags as SDL_ttf's give the positions its picture has.
    void UseLoadFlags(FT_Int32 flags)
    {
        if (font != nullptr && flags == loadFlags) {
            return;
        }
        if (font != nullptr) {
            hb_font_destroy(font);
        }
        font = hb_ft_font_create_referenced(face);
        hb_ft_font_set_load_flags(font, flags);
        loadFlags = flags;
        boxes.clear();
    }
    ~Face()
    {
        if (font != nullptr) {
            hb_font_destroy(font);
        }
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    Face(Face&&) = delete;
    Face& operator=(Face&&) = delete;
};

RunShaper::RunShaper() = default;

RunShaper::~RunShaper()
{
    faces.clear();
    if (library != nullptr) {
        FT_Done_FreeType(static_cast<FT_Library>(library));
    }
}

void RunShaper::Remember(TTF_Font* font, const std::string& path, int height)
{
    files[font] = std::make_pair(path, height);
}

void RunShaper::ForgetFonts()
{
    files.clear();
}

RunShaper::Face* RunShaper::FaceOf(TTF_Font* font)
{
    const auto file = files.find(font);
    if (file == files.end()) {
        return nullptr;
    }
    const auto found = faces.find(file->second);
    if (found != faces.end()) {
        return found->second.get();  // null when it could not be opened
    }
    std::unique_ptr<Face>& entry = faces[file->second];
    if (library == nullptr) {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) {
            Log("RunShaper: FreeType could not be started; runs are placed by their pictures\n");
            return nullptr;
        }
        library = opened;
    }
    auto face = std::make_unique<Face>();
    const int height = file->second.second;
    if (FT_New_Face(static_cast<FT_Library>(library), file->second.first.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        Log("RunShaper: FreeType could not open %s; its runs are placed by their pictures\n",
            file->second.first.c_str());
        return nullptr;
    }
    // The size SDL_ttf asks for: the height in points at 72 dpi, or for a bitmap-only font the
    // strike whose index that is (the last one past the end).
    if (FT_IS_SCALABLE(face->face)) {
        FT_Set_Char_Size(face->face, 0, static_cast<FT_F26Dot6>(height) * 64, 0, 0);
    } else if (face->face->num_fixed_sizes > 0) {
        FT_Select_Size(face->face, std::min(height, face->face->num_fixed_sizes - 1));
    }
    entry = std::move(face);
    return entry.get();
}

double RunShaper::BitmapScale(TTF_Font* font)
{
    const Face* face = FaceOf(font);
    if (face == nullptr || FT_IS_SCALABLE(face->face) || face->face->size == nullptr ||
        face->face->size->metrics.y_ppem == 0) {
        return 1.0;
    }
    return static_cast<double>(files[font].second) / face->face->size->metrics.y_ppem;
}

RunShape RunShaper::Shape(TTF_Font* font, const std::string& text, int level, const char* script)
{
    RunShape shape;
    Face* face = FaceOf(font);
    if (face == nullptr || text.empty()) {
        return shape;
    }
    const auto loadFlags = static_cast<FT_Int32>(FT_LOAD_DEFAULT | LoadFlagsOf(font));
    face->UseLoadFlags(loadFlags);
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, (level & 1) != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script != nullptr ? hb_script_from_string(script, -1) : HB_SCRIPT_UNKNOWN);
    hb_shape(face->font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // SDL_ttf's picture spans the glyphs' boxes and the pen origin and end, whichever reach
    // further; glyphs come in visual order, so the pen only moves right.
    long pen = 0;
    long leftmost = 0;
    long rightmost = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const Face::Box& box = face->BoxOf(infos[i].codepoint);
        const long left = FloorPixels(pen + positions[i].x_offset) + box.left;
        leftmost = std::min(leftmost, left);
        rightmost = std::max(rightmost, left + box.width);
        pen += positions[i].x_advance;
    }
    hb_buffer_destroy(buffer);
    rightmost = std::max(rightmost, FloorPixels(pen));
    shape.known = true;
    shape.advance = pen;
    shape.penOffset = static_cast<int>(std::min<long>(-leftmost, INT_MAX));
    if (count > 0 && (TTF_GetFontStyle(font) & (TTF_STYLE_BOLD | TTF_STYLE_ITALIC)) == 0 &&
        TTF_GetFontOutline(font) == 0 && TTF_GetFontHinting(font) != TTF_HINTING_LIGHT_SUBPIXEL) {
        shape.pictureWidth = static_cast<int>(std::min<long>(rightmost - leftmost, INT_MAX));
    }
    return shape;
}

}  // namespace padui_names
