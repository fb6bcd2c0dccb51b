// SPDX-License-Identifier: Zlib
#include "resources/file_search.h"

#include "app/log.h"
#include "platform/host/host_files.h"

// Turns a file name into one that exists on disk: the name is tried as given, then joined to each
// directory of a search list in turn. Each try is made absolute only for the check, so the result
// stays relative when its parts are.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

SearchPathList FontSearchPaths{"."};
SearchPathList ImageSearchPaths{"."};
SearchPathList SoundSearchPaths{"."};

bool FindFile(const std::string& name, const SearchPathList& paths, std::string& resolved)
{
    resolved = name;
    if (FileExists(resolved)) {
        return true;
    }
    for (const std::string& directory : paths) {
        resolved = directory;
        resolved += host::kSeparator;
        resolved += name;
        if (FileExists(resolved)) {
            return true;
        }
    }
    // Without this the caller would be left with the last failed try.
    resolved.clear();
    return false;
}

bool FileExists(const std::string& name)
{
    return host::IsExistingNonDirectory(GetAbsolutePath(name));
}

std::string GetAbsolutePath(const std::string& name)
{
    if (host::IsAbsoluteName(name)) {
        return name;
    }
    std::string directory;
    if (!host::GetCurrentDirectory(directory)) {
        Log("Warning: GetCurrentDirectory failed, error=0x%x\n", host::LastError());
        // With "." the name stays relative to the current directory, so the check can still
        // succeed.
        directory = ".";
    }
    return directory + host::kSeparator + name;
}

void ResetSearchPaths(SearchPathList& paths)
{
    paths.assign(1, ".");
}

}  // namespace padui_names
