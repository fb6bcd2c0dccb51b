// SPDX-License-Identifier: Zlib
#include "platform/gpu/gpu_handles.h"

#include "platform/gpu/gpu.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

void GpuImageDeleter::operator()(GPU_Image* image) const noexcept
{
    GPU_FreeImage(image);
}

void GpuTargetDeleter::operator()(GPU_Target* target) const noexcept
{
    GPU_FreeTarget(target);
}

void GpuWindowDeleter::operator()(GPU_Target* /*window*/) const noexcept
{
    GPU_Quit();  // the window target lives as long as the layer
}

}  // namespace padui_names
