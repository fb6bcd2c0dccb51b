// SPDX-License-Identifier: Zlib
#pragma once
// A window renderer of a named back end on SDL's dummy video driver, with pixel read-back.

#include <memory>
#include <string>

#include "render/irenderer.h"
#include "tests/support/sdl_test_env.h"

namespace padui_test {

class BackendFixture {
public:
    explicit BackendFixture(const std::string& backend, float width = 64.0f, float height = 48.0f);
    ~BackendFixture();

    sdl::IRenderer& Renderer() { return *renderer; }
    // A texture of one colour (0xRRGGBB, opaque), made through CreateTexture + CopyBytes.
    sdl::ITexture* SolidTexture(int width, int height, std::uint32_t rgb);
    // A texture whose left half is one colour and right half another.
    sdl::ITexture* SplitTexture(int width, int height, std::uint32_t left, std::uint32_t right);

    std::string output;  // what creating the renderer logged

private:
    SdlSession session;
    std::unique_ptr<sdl::IRenderer> renderer;
};

// True when two 0xRRGGBB colours differ by at most `tolerance` in every channel.
bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 8);

// Names a case of a suite instantiated over back-end names by its back end: ".../SDL2".
struct BackendName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param);
    }
};

}  // namespace padui_test
