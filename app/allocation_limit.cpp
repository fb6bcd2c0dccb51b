// SPDX-License-Identifier: Zlib
#include "app/allocation_limit.h"

#include <SDL.h>

#include <atomic>

#include "app/log.h"

// Puts size-checking wrappers in front of SDL's four allocation functions. The saved originals do
// the real work and, by being non-null, also mark the installation as done. A request above the
// atomic limit is logged and answered with null.
inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

SDL_malloc_func baseMalloc = nullptr;
SDL_calloc_func baseCalloc = nullptr;
SDL_realloc_func baseRealloc = nullptr;
SDL_free_func baseFree = nullptr;
std::atomic<std::size_t> limit{kDefaultAllocationLimit};

bool Refuses(std::size_t bytes)
{
    if (bytes <= limit.load(std::memory_order_relaxed)) {
        return false;
    }
    Log("Warning: refused an allocation of %zu bytes (the limit is %zu)\n", bytes,
        limit.load(std::memory_order_relaxed));
    return true;
}

void* SDLCALL LimitedMalloc(size_t size)
{
    return Refuses(size) ? nullptr : baseMalloc(size);
}

void* SDLCALL LimitedCalloc(size_t count, size_t size)
{
    // A wrapped product would slip under the limit: with a 64-bit size_t, a count of 2^33 and a
    // size of 2^31 multiply to 0.
    if (size != 0 && count > static_cast<size_t>(-1) / size) {
        return nullptr;
    }
    return Refuses(count * size) ? nullptr : baseCalloc(count, size);
}

void* SDLCALL LimitedRealloc(void* memory, size_t size)
{
    // After a refusal the old block is untouched and still the caller's, as when realloc fails.
    return Refuses(size) ? nullptr : baseRealloc(memory, size);
}

void SDLCALL PassFree(void* memory)
{
    baseFree(memory);
}

}  // namespace

void InstallAllocationLimit(std::size_t maxBytes)
{
    limit.store(maxBytes, std::memory_order_relaxed);
    // Saving the functions twice would store the wrappers as their own base, and each call would
    // recurse without end.
    if (baseMalloc != nullptr) {
        return;
    }
    SDL_GetMemoryFunctions(&baseMalloc, &baseCalloc, &baseRealloc, &baseFree);
    SDL_SetMemoryFunctions(&LimitedMalloc, &LimitedCalloc, &LimitedRealloc, &PassFree);
}

bool AllocationLimitInstalled()
{
    return baseMalloc != nullptr;
}

}  // namespace padui_names
