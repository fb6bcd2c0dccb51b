// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Locating font, image and sound files through search lists of directories.

#include <string>
#include <vector>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Directories searched in order; a relative one is taken from the current directory.
using SearchPathList = std::vector<std::string>;

/// Where font files are looked for (".", by default).
extern SearchPathList FontSearchPaths;
/// Where image files are looked for (".", by default).
extern SearchPathList ImageSearchPaths;
/// Where sound files are looked for (".", by default).
extern SearchPathList SoundSearchPaths;

/// Tries the name itself, then each directory of the list in order. On success `resolved`
/// holds the name under which the file was found (not made absolute); otherwise it is empty.
bool FindFile(const std::string& name, const SearchPathList& paths, std::string& resolved);

/// True when the name, made absolute, names an existing entry that is not a directory.
bool FileExists(const std::string& name);

/// The name prefixed with the current directory unless it is absolute; nothing is normalised.
std::string GetAbsolutePath(const std::string& name);

/// Puts a list back to its single entry ".".
void ResetSearchPaths(SearchPathList& paths);

}  // namespace padui_names
