// SPDX-License-Identifier: Zlib
#include "tests/support/backend_fixture.h"

#include <cstdlib>
#include <vector>

#include "app/settings.h"
#include "render/render_factory.h"
#include "resources/image_texture_cache.h"

namespace padui_test {

// Creates a real renderer for the back end named by the caller and makes small test textures on
// it. The constructor puts the name in the global rendererName while the factory runs, then
// restores the old value, so later code sees the setting unchanged. SplitTexture builds the bytes
// and uploads them through the renderer, and SolidTexture is the same with equal colours. Near
// compares colours on its own and needs no renderer.
BackendFixture::BackendFixture(const std::string& backend, float width, float height)
{
    const std::string previous = rendererName;
    rendererName = backend;
    CapturedStdout out;
    renderer.reset(sdl::RenderFactory::CreateRenderer(sdl::Size{width, height}, "fixture", false));
    output = out.Text();
    rendererName = previous;
}

BackendFixture::~BackendFixture()
{
    ClearImageTextureCache();  // cached images belong to this renderer
    // session is declared before renderer, so SDL shuts down only after this body has ended and
    // the renderer is gone.
    renderer.reset();
}

sdl::ITexture* BackendFixture::SplitTexture(int width, int height, std::uint32_t left, std::uint32_t right)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division gives an odd column to the right: at width 5, columns 0 and 1 are
            // left, 2 to 4 right.
            const std::uint32_t rgb = x < width / 2 ? left : right;
            unsigned char* pixel = &bytes[static_cast<size_t>((y * width + x) * 4)];
            pixel[0] = static_cast<unsigned char>(rgb >> 16);
            pixel[1] = static_cast<unsigned char>(rgb >> 8);
            pixel[2] = static_cast<unsigned char>(rgb);
            pixel[3] = 255;
        }
    }
    sdl::ITexture* texture =
        renderer->CreateTexture(sdl::Size{static_cast<float>(width), static_cast<float>(height)}, "RGBA");
    texture->CopyBytes(bytes.data(), width * 4);
    return texture;
}

sdl::ITexture* BackendFixture::SolidTexture(int width, int height, std::uint32_t rgb)
{
    return SplitTexture(width, height, rgb, rgb);
}

bool Near(std::uint32_t actual, std::uint32_t expected, int tolerance)
{
    // Channels are judged one by one: at tolerance 8, 0x204080 is near 0x284080 but not 0x294080.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((expected >> shift) & 0xff);
        if (std::abs(a - e) > tolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace padui_test
