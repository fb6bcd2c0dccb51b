// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The toolkit's own six feedback sounds (short tones), installed with it. They are found by
/// default, as the default font is: a sound not found through SoundSearchPaths is looked for
/// in DefaultSoundFolders(), so a program that does nothing about sounds hears the defaults
/// from any working directory. A program's own sounds, in its search list, always win.

#include <string>
#include <vector>

namespace sdl {

/// Where the default sounds lie, in order: the installed data folders
/// (DataSearchFolders("sounds")), then "sounds" beside the executable (a build tree).
std::vector<std::string> DefaultSoundFolders();

/// Appends DefaultSoundFolders() to SoundSearchPaths (which the sounds are looked for in
/// anyway, after the search list; kept for programs that call it). Sounds of the program's
/// own, in folders searched earlier, still win.
void UseDefaultSounds();

}  // namespace sdl
