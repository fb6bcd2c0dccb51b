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

/// The toolkit's names outside the sdl namespace (Log, Settings, FontSpec, the search lists,
/// the GPU-style layer's GPU_* ...), declared in this inline namespace here and in every
/// header that declares such names. Programs spell them as before (Log, ::Settings), while the
/// linker sees padui's own names: a program with a Log, a Settings or a FontCache of its own
/// links without taking padui's or giving padui its own (tests/install checks the archive).
inline namespace padui_names {

/// Writes exactly what printf would, with no prefix and no line end of its own.
/// The stream is flushed so that a line is not lost when the process ends abruptly.
int Log(const char* format, ...) PADUI_PRINTF_FORMAT(1, 2);

}  // namespace padui_names
