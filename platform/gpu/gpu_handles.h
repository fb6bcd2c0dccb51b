// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Owners for the GPU layer's records: an image is freed with GPU_FreeImage, a target made by
/// GPU_LoadTarget with GPU_FreeTarget, and the window target by shutting the layer down. The
/// records are only declared here, so a header that holds one pulls in no SDL header.

#include <memory>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

struct GPU_Image;
struct GPU_Target;

/// Frees an image with GPU_FreeImage.
struct GpuImageDeleter {
    /// Releases the record.
    void operator()(GPU_Image* image) const noexcept;
};
/// Frees a target made by GPU_LoadTarget with GPU_FreeTarget.
struct GpuTargetDeleter {
    /// Releases the record.
    void operator()(GPU_Target* target) const noexcept;
};
/// Ends the window target by shutting the GPU layer down.
struct GpuWindowDeleter {
    /// Releases the record.
    void operator()(GPU_Target* window) const noexcept;
};

/// An owned GPU image.
using GpuImageHandle = std::unique_ptr<GPU_Image, GpuImageDeleter>;
/// An owned render target.
using GpuTargetHandle = std::unique_ptr<GPU_Target, GpuTargetDeleter>;
/// The window's target; the GPU layer is shut down when it goes.
using GpuWindowHandle = std::unique_ptr<GPU_Target, GpuWindowDeleter>;

}  // namespace padui_names
