// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Builds a controller mapping for a pad SDL knows no layout of from what the player presses:
/// the elements of SDL's standard layout are asked for in turn, and each raw button, hat
/// direction or axis movement of that one device answers the element asked for. The result
/// is a line in the community mappings database's format,
/// "GUID,name,a:b0,b:b1,dpup:h0.1,leftx:a0,...,platform:Linux,", which
/// ControllerMappings::AddFromText (or SDL_GameControllerAddMapping) takes back.
///
/// What answers what: a button, a hat direction or an axis pushed past half its travel from
/// where it rests (SDL's initial axis state) answers a button or a trigger; only an axis
/// answers a stick's axis, asked for as a push left or up (an axis that grows that way is
/// written inverted). An input that already answered an element answers no other, so a stick
/// coming back or a button still held moves nothing on. Loop's thread.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

union SDL_Event;

namespace sdl {

/// One element of SDL's standard controller layout and how it is asked for.
struct PadElement {
    /// What answers it: a button (or a hat direction or half an axis), a trigger, or a stick's axis.
    enum class Kind : std::int32_t { Button, Trigger, StickAxis };
    std::string field;         ///< SDL's name in a mapping: "a", "dpup", "leftx", "lefttrigger"
    std::string label;         ///< what the player is asked to press: "Bottom face button (A)"
    Kind kind = Kind::Button;  ///< what may answer it
};

/// SDL's standard layout in the order a player is asked: face buttons, d-pad, shoulders and
/// triggers, sticks, stick presses, then Back, Start and Guide.
std::vector<PadElement> StandardPadElements();

/// Follows one pad's raw input and turns it into a mapping, one element at a time.
class PadMappingRecorder {
public:
    /// For the joystick with this instance id, or -1: the first joystick with no mapping whose
    /// input answers the first element asked for.
    explicit PadMappingRecorder(std::int32_t instanceId = -1, std::vector<PadElement> asked = StandardPadElements());

    /// A raw joystick or game controller event: true when it comes from the pad being mapped
    /// (it is then for this recorder alone); an input that answers the element asked for
    /// records it and moves on to the next.
    bool Offer(const SDL_Event& event);
    /// Leaves the element asked for out of the mapping and moves on.
    void Skip();
    /// Every element was answered or skipped.
    bool Done() const { return position >= elements.size(); }
    /// The element asked for now; null once done.
    const PadElement* Current() const { return Done() ? nullptr : &elements[position]; }
    /// Which element is asked for (0 first) and how many there are.
    std::size_t Position() const { return position; }
    /// How many elements are asked for in all.
    std::size_t Count() const { return elements.size(); }
    /// The pad's instance id; -1 until a pad answered when none was given.
    std::int32_t Device() const { return device; }
    /// The mapping line of what was answered so far; empty while no pad is known.
    std::string Mapping() const;

private:
    bool FromDevice(const SDL_Event& event);
    bool Answer(const std::string& input, const std::vector<std::string>& uses);
    bool OnAxis(std::int32_t axis, std::int16_t value);
    void Identify();

    std::int32_t device;
    std::int32_t candidate = -1;  ///< the pad whose event is being looked at
    std::string guid;             ///< the pad's, once known
    std::string name;             ///< the pad's, once known, without commas
    std::vector<PadElement> elements;
    std::size_t position = 0;
    std::vector<std::pair<std::string, std::string>> answers;  ///< field, input ("a", "b0")
    std::set<std::string> used;                                ///< inputs that answered: "b0", "h0.1", "a2+", "a2-"
};

}  // namespace sdl
