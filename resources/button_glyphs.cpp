// SPDX-License-Identifier: Zlib
#include "resources/button_glyphs.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "app/log.h"
#include "events/button_for_action.h"
#include "events/controller_conventions.h"
#include "events/prompt_family.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

namespace sdl {

namespace {

// Chooses the picture and label that stand for a button, trigger, key or action in a prompt, and
// supplies that picture as recoloured SVG text. The lookups work from a per-family table and yield
// a shape name with an optional label; an empty glyph means there is nothing to show. That shape
// name then leads to a file in the glyph folders, whose text is cached for the life of the process
// and shared by colouring and measuring. An action is first resolved to a key or a pad button,
// then takes the same route as a direct lookup.
constexpr const char* kBodyText = "#2E3138";
// Both colours are matched as exact, case-sensitive text, so a glyph file that writes one
// differently, for instance in lower-case digits, keeps its own colour there.
constexpr const char* kMarkText = "#F4F4F4";

// The names and shapes of one family's buttons, by the places of SDL's standard layout.
struct FamilyNames {
    const char* south;  // shape of the lower face button, or its letter over "face"
    const char* east;
    const char* west;
    const char* north;
    bool faceShapes;  // the four above are shapes, not letters
    const char* back;
    const char* start;
    bool middleShapes;  // back and start are shapes, not names over a pill
    const char* leftShoulder;
    const char* rightShoulder;
    const char* leftTrigger;
    const char* rightTrigger;
    const char* leftStick;
    const char* rightStick;
};

// Keyboard would fall through to the Xbox table, so callers turn that family away first. The
// tables are static, which keeps the returned reference valid.
const FamilyNames& NamesOf(GlyphFamily family)
{
    static const FamilyNames xbox{"A", "B", "X", "Y", false, "View", "Menu", false, "LB", "RB", "LT", "RT", "LS", "RS"};
    static const FamilyNames playStation{
        "face-cross", "face-circle", "face-square", "face-triangle", true, "Create", "Options", false, "L1", "R1", "L2",
        "R2",         "L3",          "R3"};
    static const FamilyNames nintendo{"B", "A", "Y", "X", false, "-", "+", false, "L", "R", "ZL", "ZR", "LS", "RS"};
    // The empty labels leave shoulders, triggers and sticks as bare shapes, since their shape
    // names do not depend on the family.
    static const FamilyNames neutral{"face-south", "face-east", "face-west", "face-north", true, "pill-left",
                                     "pill-right", true,        "",          "",           "",   "",
                                     "",           ""};
    switch (family) {
    case GlyphFamily::PlayStation:
        return playStation;
    case GlyphFamily::Nintendo:
        return nintendo;
    case GlyphFamily::Neutral:
        return neutral;
    default:
        return xbox;
    }
}

// For the south button, PlayStation gives the shape "face-cross" with no label, while Xbox gives
// the shared shape "face" with the label "A".
ButtonGlyph Face(const FamilyNames& names, const char* which)
{
    return names.faceShapes ? ButtonGlyph{which, ""} : ButtonGlyph{"face", which};
}

ButtonGlyph Middle(const FamilyNames& names, const char* which)
{
    return names.middleShapes ? ButtonGlyph{which, ""} : ButtonGlyph{"pill", which};
}

// The mask drops the alpha byte, so 0x80FF0000 becomes "#FF0000". It also guarantees six digits,
// which with the '#' and the terminator exactly fill the buffer.
std::string Hex(Color colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would find a match at every step.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The file's text, read once; empty (logged once) when it is found nowhere.
const std::string& GlyphText(const std::string& shape)
{
    static std::map<std::string, std::string> texts;  // by the path found, so a program's own wins
    static const std::string none;
    std::string path;
    if (!FindFile(shape + ".svg", GlyphFolders(), path)) {
        static std::map<std::string, bool> missing;
        if (!missing[shape]) {
            missing[shape] = true;
            Log("Glyphs: %s.svg found in no glyph folder - the prompt shows no picture\n", shape.c_str());
        }
        return none;
    }
    const auto known = texts.find(path);
    if (known != texts.end()) {
        return known->second;
    }
    // The entry is made before reading, so a file that fails to read is remembered as empty and
    // neither retried nor logged again.
    std::string& text = texts[path];
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    if (text.empty()) {
        Log("Glyphs: %s could not be read - the prompt shows no picture\n", path.c_str());
    }
    return text;
}

// The type of the pad the player last used, when it is of the family shown; otherwise a pad
// that names its buttons by place.
SDL_GameControllerType TypeOfPadInHand(GlyphFamily family)
{
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(Prompts().LastPad());
    if (pad == nullptr) {
        return SDL_CONTROLLER_TYPE_UNKNOWN;
    }
    const SDL_GameControllerType type = SDL_GameControllerGetType(pad);
    return GlyphFamilyOfControllerType(type) == family ? type : SDL_CONTROLLER_TYPE_UNKNOWN;
}

}  // namespace

ButtonGlyph GlyphForButton(GlyphFamily family, std::int32_t button)
{
    if (family == GlyphFamily::Keyboard) {
        return {};
    }
    const FamilyNames& names = NamesOf(family);
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Face(names, names.south);
    case SDL_CONTROLLER_BUTTON_B:
        return Face(names, names.east);
    case SDL_CONTROLLER_BUTTON_X:
        return Face(names, names.west);
    case SDL_CONTROLLER_BUTTON_Y:
        return Face(names, names.north);
    case SDL_CONTROLLER_BUTTON_BACK:
        return Middle(names, names.back);
    case SDL_CONTROLLER_BUTTON_START:
        return Middle(names, names.start);
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return {"guide", ""};
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return {"stick-left", names.leftStick};
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return {"stick-right", names.rightStick};
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return {"shoulder-left", names.leftShoulder};
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return {"shoulder-right", names.rightShoulder};
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return {"dpad-up", ""};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return {"dpad-down", ""};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return {"dpad-left", ""};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return {"dpad-right", ""};
    default:
        return {};
    }
}

// SDL reports triggers as axes rather than buttons, hence a lookup of their own. Other axes give
// an empty glyph.
ButtonGlyph GlyphForTrigger(GlyphFamily family, std::int32_t axis)
{
    if (family == GlyphFamily::Keyboard) {
        return {};
    }
    const FamilyNames& names = NamesOf(family);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        return {"trigger-left", names.leftTrigger};
    }
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        return {"trigger-right", names.rightTrigger};
    }
    return {};
}

// SDL gives an empty name for keys it cannot name, and those get no glyph rather than a blank
// keycap.
ButtonGlyph GlyphForKey(std::int32_t keycode)
{
    const char* name = SDL_GetKeyName(static_cast<SDL_Keycode>(keycode));
    if (keycode == SDLK_UNKNOWN || name == nullptr || name[0] == '\0') {
        return {};
    }
    return {"keycap", name, true};
}

ButtonGlyph GlyphForAction(GlyphFamily family, Action action)
{
    if (family == GlyphFamily::Keyboard) {
        return GlyphForKey(KeyForAction(action));
    }
    const SDL_GameControllerType type = TypeOfPadInHand(family);
    SDL_GameControllerButton button = ButtonForAction(action, type);
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        return {};
    }
    // The pictures name face buttons by place (SDL's A is the bottom one there); a Nintendo pad
    // with SDL's label setting calls its right button A.
    const FaceButtonPosition position = PositionOfButton(button, type);
    if (position != FaceButtonPosition::None) {
        // For example, an action on the right face button of a Nintendo pad becomes SDL's B here,
        // whose entry in the Nintendo table is the label "A", as printed on the pad.
        button = ButtonAtPosition(position, SDL_CONTROLLER_TYPE_XBOXONE);
    }
    return GlyphForButton(family, button);
}

// Works on a copy, so the cached text keeps its original colours for the next call. Only the alpha
// of `body` counts, and it fades the whole picture, mark included.
std::string LoadGlyphSvg(const std::string& shape, Color body, Color mark)
{
    std::string text = GlyphText(shape);
    if (text.empty()) {
        return text;
    }
    ReplaceAll(text, kBodyText, Hex(body));
    ReplaceAll(text, kMarkText, Hex(mark));
    const unsigned alpha = (body >> 24) & 0xFFu;
    if (alpha != 0xFFu) {
        const std::size_t root = text.find("<svg ");
        if (root != std::string::npos) {
            char opacity[32];
            std::snprintf(opacity, sizeof opacity, " opacity=\"%.3f\"", alpha / 255.0);
            // Offset 4 is just past "<svg", before its space, so the attribute's own leading space
            // separates it: alpha 0x80 gives <svg opacity="0.502" and then the existing
            // attributes.
            text.insert(root + 4, opacity);
        }
    }
    return text;
}

// Width over height from the first viewBox, so "0 0 96 48" gives 2. A missing file, a viewBox
// without four space-separated numbers, or a size that is not positive counts as square, which
// also avoids dividing by zero.
float GlyphAspect(const std::string& shape)
{
    const std::string& text = GlyphText(shape);
    const std::size_t box = text.find("viewBox=\"");
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // The 9 skips viewBox=" up to the first number.
    if (box == std::string::npos || std::sscanf(text.c_str() + box + 9, "%f %f %f %f", &x, &y, &width, &height) != 4 ||
        width <= 0.0f || height <= 0.0f) {
        return 1.0f;
    }
    return width / height;
}

std::vector<std::string> GlyphSearchPaths;

// Ordered by precedence: the program's own paths, the data folders, then the folder beside the
// executable.
std::vector<std::string> GlyphFolders()
{
    std::vector<std::string> folders = GlyphSearchPaths;
    for (std::string& folder : DataSearchFolders("glyphs")) {
        folders.push_back(std::move(folder));
    }
    const std::string base = ExecutableDirectory();
    if (!base.empty()) {
        folders.push_back(base + "glyphs");  // a program in the build tree
    }
    return folders;
}

}  // namespace sdl
