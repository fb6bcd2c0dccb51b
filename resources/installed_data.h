#pragma once
// Where the toolkit's run-time data lies (the default font, the default sounds), found from the
// running program's own folder, so that a program installed beside the toolkit finds it from
// any working directory.

#include <string>

namespace sdl {

// The folder of the running executable, with a trailing separator; empty when SDL cannot tell.
std::string ExecutableDirectory();

// <folder of the executable>/<bindir to datadir>/padui/<what>, e.g. "/usr/share/padui/fonts" for
// a program in /usr/bin. Empty when the executable's folder is unknown.
std::string InstalledDataDirectory(const std::string& what);

}  // namespace sdl
