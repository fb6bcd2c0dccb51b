// SPDX-License-Identifier: Zlib
#include "events/pad_mapping_recorder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace sdl {

namespace {

// Turns the raw events of one pad into mapping entries, one asked element at a time. Offer picks
// the pad and sets candidate, FromDevice checks the event against the kind of the element at
// position, and axis events pass through OnAxis. An accepted input ends in Answer, where used,
// answers and position change together. Offer has to set candidate first, because OnAxis looks up
// the rest position of that pad. Mapping can be read at any point and joins the answers so far.
constexpr int kHalfTravel = 16384;  ///< how far from rest an axis must go to count

// SDL gives a diagonal as two direction bits at once (up 1 and right 2 make 3) and the centre as
// 0; neither equals one direction, so both are refused.
bool IsSingleDirection(Uint8 hat)
{
    return hat == SDL_HAT_UP || hat == SDL_HAT_RIGHT || hat == SDL_HAT_DOWN || hat == SDL_HAT_LEFT;
}

bool HasMapping(std::int32_t instanceId)
{
    // SDL_IsGameController takes a device index, not an instance id, hence the search; a pad no
    // longer listed counts as having no mapping.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instanceId) {
            return SDL_IsGameController(index) == SDL_TRUE;
        }
    }
    return false;
}

// The pad the event comes from, or -1 for an event of no pad.
std::int32_t SourceOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_JOYAXISMOTION:
        return event.jaxis.which;
    case SDL_JOYHATMOTION:
        return event.jhat.which;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return event.jbutton.which;
    case SDL_CONTROLLERAXISMOTION:
        return event.caxis.which;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return event.cbutton.which;
    default:
        return -1;
    }
}

}  // namespace

std::vector<PadElement> StandardPadElements()
{
    using Kind = PadElement::Kind;
    // The stick labels must go on asking for left or up: OnAxis takes a positive movement as a
    // sign of inversion, so a label asking for right would record a normal axis as inverted.
    return {
        {"a", "Bottom face button (A)", Kind::Button},
        {"b", "Right face button (B)", Kind::Button},
        {"x", "Left face button (X)", Kind::Button},
        {"y", "Top face button (Y)", Kind::Button},
        {"dpup", "D-pad up", Kind::Button},
        {"dpdown", "D-pad down", Kind::Button},
        {"dpleft", "D-pad left", Kind::Button},
        {"dpright", "D-pad right", Kind::Button},
        {"leftshoulder", "Left shoulder button", Kind::Button},
        {"rightshoulder", "Right shoulder button", Kind::Button},
        {"lefttrigger", "Left trigger", Kind::Trigger},
        {"righttrigger", "Right trigger", Kind::Trigger},
        {"leftx", "Left stick: push left", Kind::StickAxis},
        {"lefty", "Left stick: push up", Kind::StickAxis},
        {"rightx", "Right stick: push left", Kind::StickAxis},
        {"righty", "Right stick: push up", Kind::StickAxis},
        {"leftstick", "Left stick: press it in", Kind::Button},
        {"rightstick", "Right stick: press it in", Kind::Button},
        {"back", "Back (View, Select, Share)", Kind::Button},
        {"start", "Start (Menu, Options)", Kind::Button},
        {"guide", "Guide (Home)", Kind::Button},
    };
}

PadMappingRecorder::PadMappingRecorder(std::int32_t instanceId, std::vector<PadElement> asked)
    : device(instanceId), elements(std::move(asked))
{
    if (device >= 0) {
        Identify();
    }
}

// The database's GUIDs carry no name checksum (bytes 2 and 3), and SDL 2.26 matches a
// mapping for a pad without vendor and product ids only when they are zero.
void PadMappingRecorder::Identify()
{
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(device);
    // SDL finds only opened joysticks by instance id; for others guid stays empty, and so does the
    // result of Mapping.
    if (pad == nullptr) {
        return;
    }
    SDL_JoystickGUID id = SDL_JoystickGetGUID(pad);
    id.data[2] = 0;
    id.data[3] = 0;
    // Sixteen GUID bytes make 32 hex digits, plus the terminating null.
    char text[33];
    SDL_JoystickGetGUIDString(id, text, sizeof text);
    guid = text;
    const char* padName = SDL_JoystickName(pad);
    name = padName != nullptr && *padName != '\0' ? padName : "Unnamed pad";
    // Commas separate the fields of a mapping line, so one inside the name would shift all that
    // follows.
    std::replace(name.begin(), name.end(), ',', ' ');
}

bool PadMappingRecorder::Offer(const SDL_Event& event)
{
    candidate = SourceOf(event);
    if (candidate < 0 || (device >= 0 && candidate != device)) {
        return false;
    }
    if (device < 0 && HasMapping(candidate)) {
        return false;  // a pad that works already (another player's) is not the one being mapped
    }
    // Runs before a pad is adopted, so that only an input that answers can choose the device;
    // stray axis noise cannot.
    const bool fromDevice = FromDevice(event);
    if (device < 0 && fromDevice) {
        device = candidate;
        Identify();
    }
    // Once the pad is known, its releases and controller events are claimed too, though they
    // answer nothing.
    return device >= 0;
}

bool PadMappingRecorder::FromDevice(const SDL_Event& event)
{
    // Past the last element, elements[position] below would be out of range.
    if (Done()) {
        return false;
    }
    const bool stick = elements[position].kind == PadElement::Kind::StickAxis;
    switch (event.type) {
    case SDL_JOYBUTTONDOWN: {
        const std::string input = "b" + std::to_string(event.jbutton.button);
        return !stick && Answer(input, {input});
    }
    case SDL_JOYHATMOTION: {
        if (stick || !IsSingleDirection(event.jhat.value)) {
            return false;
        }
        const std::string input =
            "h" + std::to_string(event.jhat.hat) + "." + std::to_string(static_cast<int>(event.jhat.value));
        return Answer(input, {input});
    }
    case SDL_JOYAXISMOTION:
        return OnAxis(event.jaxis.axis, event.jaxis.value);
    default:
        return false;
    }
}

bool PadMappingRecorder::OnAxis(std::int32_t axis, std::int16_t value)
{
    Sint16 rest = 0;
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(candidate);
    if (pad == nullptr || SDL_JoystickGetAxisInitialState(pad, axis, &rest) != SDL_TRUE) {
        rest = 0;
    }
    // Widened to int because the difference can exceed 16 bits: from -32768 to 32767 is 65535.
    const int delta = static_cast<int>(value) - static_cast<int>(rest);
    if (std::abs(delta) <= kHalfTravel) {
        return false;
    }
    const std::string number = std::to_string(axis);
    const std::string plus = "a" + number + "+";
    const std::string minus = "a" + number + "-";
    if (elements[position].kind == PadElement::Kind::StickAxis) {
        // Asked as a push left or up, SDL's negative end: an axis that grows that way is inverted.
        return Answer("a" + number + (delta > 0 ? "~" : ""), {plus, minus});
    }
    // With rest at -32768, a press counts once the value is above -16384 and gives "a2" for axis
    // 2; with rest at 32767 it gives "a2~". Both halves are then used up.
    if (std::abs(static_cast<int>(rest)) > kHalfTravel) {
        // A trigger that rests at one end: its whole travel is the press.
        return Answer("a" + number + (rest > 0 ? "~" : ""), {plus, minus});
    }
    // Only the half pushed is used up, so two triggers sharing axis 2 can be recorded as "+a2" and
    // "-a2".
    return Answer((delta > 0 ? "+a" : "-a") + number, {delta > 0 ? plus : minus});
}

bool PadMappingRecorder::Answer(const std::string& input, const std::vector<std::string>& uses)
{
    // One overlapping use refuses the whole input before anything has changed, so the same element
    // stays asked for.
    if (std::any_of(uses.begin(), uses.end(), [this](const std::string& use) { return used.count(use) != 0; })) {
        return false;
    }
    used.insert(uses.begin(), uses.end());
    answers.emplace_back(elements[position].field, input);
    ++position;
    return true;
}

void PadMappingRecorder::Skip()
{
    if (!Done()) {
        ++position;
    }
}

std::string PadMappingRecorder::Mapping() const
{
    if (guid.empty()) {
        return {};
    }
    std::string line = guid + "," + name + ",";
    for (const auto& answer : answers) {
        line += answer.first + ":" + answer.second + ",";
    }
    return line + "platform:" + SDL_GetPlatform() + ",";
}

}  // namespace sdl
