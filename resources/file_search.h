#pragma once
// Locating font, image and sound files through search lists of directories.

#include <string>
#include <vector>

using SearchPathList = std::vector<std::string>;

extern SearchPathList FontSearchPaths;
extern SearchPathList ImageSearchPaths;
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
