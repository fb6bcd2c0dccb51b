// SPDX-License-Identifier: Zlib
#include "render/render_factory.h"

#include "app/log.h"
#include "app/settings.h"
#include "render/sdl2/sdl_renderer.h"
#include "render/sdlgpu/sdlgpu_renderer.h"

namespace sdl {

namespace {
// Looks up back ends and pixel formats by name in three maps that other files can reach too. An
// unknown back end gives null, while an unknown or null format name falls back to a default.
constexpr std::int32_t kGpuFormatRGBA = 4;
constexpr std::uint32_t kSdlPixelFormatARGB8888 = 0x16462004;
constexpr std::uint32_t kSdlPixelFormatBGR888 = 0x16561804;
}  // namespace

// The maps are filled during static initialisation, so another file's static initialiser must not
// count on them.
std::map<std::string, RendererCreator> RendererCreators = {
    {"SDL2", &CreateSDLRenderer},
    {"SDLGPU", &CreateSDLGPURenderer},
};

std::map<std::string, std::int32_t> GPUFormatTable = {
    {"RGBA", kGpuFormatRGBA},
};

std::map<std::string, std::uint32_t> SDLPixelFormatTable = {
    {"RGBA", kSdlPixelFormatBGR888},
};

IRenderer* RenderFactory::CreateRenderer(const Size& size, const std::string& title, bool fullscreen)
{
    const auto row = RendererCreators.find(rendererName);
    // Leaves before the log line, so an unknown name makes no output here.
    if (row == RendererCreators.end()) {
        return nullptr;
    }
    Log("RenderFactory::CreateRenderer, renderer=%s, size(%d, %d), title=%s, fullscreen=%s\n", row->first.c_str(),
        static_cast<int>(size.w), static_cast<int>(size.h), title.c_str(), fullscreen ? "yes" : "no");
    return row->second(size, title, fullscreen);
}

std::int32_t GetGPUFormat(const char* name)
{
    // Must come before the lookup, since building a std::string from null is undefined.
    if (name == nullptr) {
        return kGpuFormatRGBA;
    }
    const auto row = GPUFormatTable.find(std::string(name));
    return row == GPUFormatTable.end() ? kGpuFormatRGBA : row->second;
}

std::uint32_t GetSDLPixelFormat(const char* name)
{
    if (name == nullptr) {
        return kSdlPixelFormatARGB8888;
    }
    const auto row = SDLPixelFormatTable.find(std::string(name));
    // The fallback differs from the table's one entry: "RGBA" gives BGR888, other names ARGB8888.
    return row == SDLPixelFormatTable.end() ? kSdlPixelFormatARGB8888 : row->second;
}

}  // namespace sdl
