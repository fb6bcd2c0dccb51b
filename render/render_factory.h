// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Picks a renderer back end by name and translates pixel-format names for the back ends.

#include <cstdint>
#include <map>
#include <string>

#include "irenderer.h"

namespace sdl {

/// Makes a renderer with a window of the given size and title; null on failure.
using RendererCreator = IRenderer* (*)(const Size& size, const std::string& title, bool fullscreen);

/// The back ends by name ("SDL2", "SDLGPU"); RenderFactory looks names up here.
extern std::map<std::string, RendererCreator> RendererCreators;
/// Pixel-format names to the GPU layer's formats.
extern std::map<std::string, std::int32_t> GPUFormatTable;
/// Pixel-format names to SDL's pixel formats.
extern std::map<std::string, std::uint32_t> SDLPixelFormatTable;

/// Creation of the configured renderer back end.
namespace RenderFactory {
/// Creates the back end named by rendererName, or returns null (silently) for an unknown name.
IRenderer* CreateRenderer(const Size& size, const std::string& title, bool fullscreen);
}  // namespace RenderFactory

/// The GPU layer's format for a name in GPUFormatTable.
std::int32_t GetGPUFormat(const char* name);
/// SDL's pixel format for a name in SDLPixelFormatTable.
std::uint32_t GetSDLPixelFormat(const char* name);

}  // namespace sdl
