// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The toolkit's own six feedback sounds (short tones), installed with it. A program opts in
/// before it constructs the application; the default search list stays as it is until then.

namespace sdl {

/// Appends the folders where the default sounds lie to SoundSearchPaths: the installed data
/// folders (DataSearchFolders("sounds")), then "sounds" beside the executable (a build tree).
/// Sounds of the program's own, in folders searched earlier, still win.
void UseDefaultSounds();

}  // namespace sdl
