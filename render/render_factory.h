#pragma once
// Picks a renderer back end by name and translates pixel-format names for the back ends.

#include <cstdint>
#include <map>
#include <string>

#include "render/irenderer.h"

namespace sdl {

using RendererCreator = IRenderer* (*)(const Size& size, const std::string& title, bool fullscreen);

extern std::map<std::string, RendererCreator> RendererCreators;
extern std::map<std::string, std::int32_t> GPUFormatTable;
extern std::map<std::string, std::uint32_t> SDLPixelFormatTable;

namespace RenderFactory {
// Creates the back end named by rendererName, or returns null (silently) for an unknown name.
IRenderer* CreateRenderer(const Size& size, const std::string& title, bool fullscreen);
}  // namespace RenderFactory

std::int32_t GetGPUFormat(const char* name);
std::uint32_t GetSDLPixelFormat(const char* name);

}  // namespace sdl
