// SPDX-License-Identifier: Zlib
#pragma once
// What the file search asks of the host: the current directory, whether a path names an
// existing entry that is not a directory, the last error code, and how paths are written.

#include <string>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace host {

#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// Windows: a drive letter and colon, or a leading backslash (two characters at least).
// POSIX: a leading slash.
bool IsAbsoluteName(const std::string& name);

// Fills `directory` and returns true, or returns false (see LastError).
bool GetCurrentDirectory(std::string& directory);

bool IsExistingNonDirectory(const std::string& path);

unsigned int LastError();

}  // namespace host

}  // namespace padui_names
