// SPDX-License-Identifier: Zlib
#pragma once
// Shared set-up for the fuzz targets: headless SDL, quiet standard output, and a scratch
// folder for inputs that the toolkit reads from files.

#include <string>

namespace padui_fuzz {

// Starts SDL (dummy drivers) and SDL_ttf once, and sends standard output to /dev/null so
// that the toolkit's log lines do not slow the fuzzer down.
void InitOnce();

// A file in a per-process scratch folder, holding the given bytes.
std::string WriteScratchFile(const std::string& name, const unsigned char* data, size_t size);

// The default font, as the build placed it.
std::string DefaultFontPath();

}  // namespace padui_fuzz
