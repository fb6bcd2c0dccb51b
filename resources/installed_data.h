#pragma once
// Where the toolkit's installed run-time data lies (the default font), found from the
// running program's own folder, so that a program installed beside the toolkit finds it from
// any working directory.

#include <string>

namespace sdl {

// <folder of the executable>/<bindir to datadir>/padui/<what>, e.g. "/usr/share/padui/fonts" for
// a program in /usr/bin. Empty when SDL cannot tell the executable's folder.
std::string InstalledDataDirectory(const std::string& what);

}  // namespace sdl
