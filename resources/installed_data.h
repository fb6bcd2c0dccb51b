// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Where the toolkit's run-time data lies (the default font, the default sounds): in the data
/// folder the install was configured for, and in the same layout relative to the running
/// program, so that a program built against an installed toolkit finds it from any working
/// directory, wherever the program itself lies.

#include <string>
#include <vector>

namespace sdl {

/// The folder of the running executable, with a trailing separator; empty when SDL cannot tell.
std::string ExecutableDirectory();

/// `<folder of the executable>/<bindir to datadir>/padui/<what>`, e.g. "/usr/share/padui/fonts" for
/// a program in /usr/bin. Empty when the executable's folder is unknown.
std::string InstalledDataDirectory(const std::string& what);

/// The folders where data of one kind ("fonts", "sounds") is looked for after a program's own
/// search list, in order: the installed data folder as the install configured it
/// (`<datadir>/padui/<what>`), the Debian package's when that differs, then
/// InstalledDataDirectory(what) when the executable's folder is known.
std::vector<std::string> DataSearchFolders(const std::string& what);

}  // namespace sdl
