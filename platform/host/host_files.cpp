// SPDX-License-Identifier: Zlib
// POSIX implementation of the host file queries (getcwd, stat, errno).

#include "platform/host/host_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace host {

// Answers path questions through POSIX calls; a false result from a failed call leaves its reason
// in errno, so LastError must be read before another call overwrites it.
bool IsAbsoluteName(const std::string& name)
{
#if defined(_WIN32)
    return name.size() >= 2 && (name[1] == ':' || name[0] == '\\');
#else
    return !name.empty() && name[0] == '/';
#endif
}

bool GetCurrentDirectory(std::string& directory)
{
    // A longer path makes getcwd fail, and the caller's string stays untouched.
    std::vector<char> buffer(PATH_MAX + 1);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) {
        return false;
    }
    directory = buffer.data();
    return true;
}

bool IsExistingNonDirectory(const std::string& path)
{
    struct stat status {};
    // stat follows symbolic links: a link to a directory yields false, as does a dangling one.
    if (stat(path.c_str(), &status) != 0) {
        return false;
    }
    return !S_ISDIR(status.st_mode);
}

unsigned int LastError()
{
    return static_cast<unsigned int>(errno);
}

}  // namespace host

}  // namespace padui_names
