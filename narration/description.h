// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What narration says for a widget: its name, the word for its role, its value and its place,
/// those that it has, joined with ", ": "Options, button, 4 of 6", "Sound, On, 2 of 2",
/// "Game 3, 3 of 40". Only buttons, pictures, dialogs, sliders, switches and tabs say a role
/// word; a row, a stepper, a field and a tile are told by what they show. A tab says its word
/// and its place together: "Audio, tab 2 of 3".

#include <string>

#include "../widgets/accessible.h"

namespace sdl {

class Widget;

/// The word said for a role ("button", "image", "dialog"), or empty for none.
const char* RoleWord(AccessibleRole role);
/// The whole description of a focused widget.
std::string DescribeWidget(const Widget& widget);
/// "3 of 40"; empty when the place has no count.
std::string DescribePosition(const AccessiblePosition& place);

}  // namespace sdl
