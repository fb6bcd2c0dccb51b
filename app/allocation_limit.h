// SPDX-License-Identifier: Zlib
#pragma once
// A ceiling on single allocations made through SDL's allocator, which SDL2_image and
// SDL2_mixer use for decoded images and sounds. A file whose header declares an absurd
// size then makes its loader fail cleanly (logged) instead of asking for gigabytes.

#include <cstddef>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

constexpr std::size_t kDefaultAllocationLimit = std::size_t{1} << 30;  // 1 GiB: a 16384 x 16384 RGBA image

// Installs the ceiling (once; later calls only change its value). Memory that SDL allocated
// earlier stays valid: the wrappers hand everything else to SDL's own functions.
void InstallAllocationLimit(std::size_t maxBytes = kDefaultAllocationLimit);

// True once a ceiling is installed: a part that only needs one (the overlay) keeps the value
// another part chose.
bool AllocationLimitInstalled();

}  // namespace padui_names
