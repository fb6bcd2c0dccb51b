#pragma once
// Owners for the GPU layer's records: an image is freed with GPU_FreeImage, a target made by
// GPU_LoadTarget with GPU_FreeTarget, and the window target by shutting the layer down. The
// records are only declared here, so a header that holds one pulls in no SDL header.

#include <memory>

struct GPU_Image;
struct GPU_Target;

struct GpuImageDeleter {
    void operator()(GPU_Image* image) const noexcept;
};
struct GpuTargetDeleter {
    void operator()(GPU_Target* target) const noexcept;
};
struct GpuWindowDeleter {
    void operator()(GPU_Target* window) const noexcept;
};

using GpuImageHandle = std::unique_ptr<GPU_Image, GpuImageDeleter>;
using GpuTargetHandle = std::unique_ptr<GPU_Target, GpuTargetDeleter>;
using GpuWindowHandle = std::unique_ptr<GPU_Target, GpuWindowDeleter>;
