// SPDX-License-Identifier: Zlib
#include "app/log.h"

#include <cstdarg>
#include <cstdio>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

int Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): started by va_start just above
    const int written = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return written;
}

}  // namespace padui_names
