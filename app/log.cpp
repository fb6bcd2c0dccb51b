#include "app/log.h"

#include <cstdarg>
#include <cstdio>

int Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return written;
}
