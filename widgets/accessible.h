// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// How a widget describes itself to a player who cannot see it: a name, a role, a value and a
/// place in its list. Widget gives defaults from what each widget shows; a program may name a
/// widget itself (Widget::accessibleName), such as a picture's description.

#include <cstdint>

namespace sdl {

/// What kind of thing a widget is, as narration tells it.
enum class AccessibleRole : std::int32_t {
    None = 0,       ///< nothing to tell: a plain widget or a container
    Label = 1,      ///< text to read
    Button = 2,     ///< something Select runs
    ChoiceRow = 3,  ///< a setting whose value Left and Right change
    TextField = 4,  ///< text the player types; its value is its content (a count in password mode)
    Tile = 5,       ///< a picture with a caption in a grid
    Image = 6,      ///< a picture, told by its description
    Screen = 7,     ///< a full-window screen, told by its title
    Dialog = 8,     ///< a screen over part of the one below, told by its title
    Slider = 9,     ///< a number on a track that Left and Right move; its value says the range's top
    Stepper = 10,   ///< a number between arrows that Left and Right step, told as a row is
    Switch = 11,    ///< on or off, flipped by Select
    Tab = 12        ///< the current tab of a set, told with its place: "Audio, tab 2 of 3"
};

/// A widget's place among its siblings: `index` counts from 1; a `count` of 0 means no place.
struct AccessiblePosition {
    std::int32_t index = 0;  ///< 1 for the first
    std::int32_t count = 0;  ///< how many there are; 0 when the widget is not in a list
};

}  // namespace sdl
