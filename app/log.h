// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Diagnostic output of the toolkit: printf-style text on standard output, nothing added.

/// Lets the compiler check Log's arguments against its format string (GCC and clang).
#if defined(__GNUC__)
#define PADUI_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define PADUI_PRINTF_FORMAT(fmt, args)
#endif

/// Writes exactly what printf would, with no prefix and no line end of its own.
/// The stream is flushed so that a line is not lost when the process ends abruptly.
int Log(const char* format, ...) PADUI_PRINTF_FORMAT(1, 2);
