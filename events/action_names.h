// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Each action's name as the code spells it ("Select", "PageDown", "PlayPause"), for text a
/// program saves (key bindings) and reads back.

#include <string>

#include "action.h"

namespace sdl {

/// The action's name ("Select"); empty for a code that names no action.
std::string ActionName(Action action);
/// The action a name spells (exactly, as ActionName gives it); false when none does.
bool ActionFromName(const std::string& name, Action& action);

}  // namespace sdl
