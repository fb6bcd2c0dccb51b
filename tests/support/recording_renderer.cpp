// SPDX-License-Identifier: Zlib
#include "tests/support/recording_renderer.h"

#include <SDL_ttf.h>

#include <string>

#include <algorithm>
#include <iterator>

namespace padui_test {

// Logs renderer calls in place of drawing: each drawing or creating method appends a Call to
// `calls`, in the order received, and touches no pixels. The creating methods also hand back a new
// object, so code under test can carry on as with a real back end. Tests then read the log through
// Ops, Count and CallsOf, which leave it unchanged. Nothing here empties `calls`, so counts
// include whatever was recorded during setup.
int FakeTexture::destroyed = 0;

sdl::ITexture* RecordingRenderer::CreateTextureFromSVG(const std::string& svg)
{
    calls.push_back(Call{"CreateTextureFromSVG", {}, 0, nullptr, svg});
    return new FakeTexture(1.0f, 1.0f, "svg");
}

sdl::ITexture* RecordingRenderer::RenderTextToTexture(TTF_Font* font, const std::string& text, const sdl::Color& color)
{
    calls.push_back(Call{"RenderTextToTexture", {}, color, nullptr, text});
    int width = 0;
    int height = 0;
    // Real measurements need the flag, a font and a successful TTF_SizeUTF8; if one of them fails,
    // the size falls through to the fixed metrics below, so tests can pass a null font.
    if (textSizesFromFont && font != nullptr && TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0) {
        return new FakeTexture(static_cast<float>(width), static_cast<float>(height), text);
    }
    // Counts bytes, not characters: "é" takes two bytes in UTF-8 and so comes out two units wide.
    // Empty text gives a width of 0 but keeps the full height.
    return new FakeTexture(textWidthPerByte * static_cast<float>(text.size()), textHeight, text);
}

sdl::ITexture* RecordingRenderer::CreateTextureFromFile(const std::string& path)
{
    calls.push_back(Call{"CreateTextureFromFile", {}, 0, nullptr, path});
    return new FakeTexture(fileTextureSize.w, fileTextureSize.h, path);
}

sdl::ITexture* RecordingRenderer::CreateTexture(const sdl::Size& size, const char* /*format*/)
{
    calls.push_back(Call{"CreateTexture", {0.0f, 0.0f, size.w, size.h}, 0, nullptr, ""});
    return new FakeTexture(size.w, size.h);
}

sdl::ITexture* RecordingRenderer::CreateRenderTargetTexture(const sdl::Size& size)
{
    calls.push_back(Call{"CreateRenderTargetTexture", {0.0f, 0.0f, size.w, size.h}, 0, nullptr, ""});
    return new FakeTexture(size.w, size.h);
}

sdl::IRenderer* RecordingRenderer::CreateTextureRenderer(sdl::ITexture& texture)
{
    calls.push_back(Call{"CreateTextureRenderer", {}, 0, &texture, ""});
    // Drawing through the returned renderer is logged there, not here; this log shows only that it
    // was created, and for which texture.
    return new RecordingRenderer();
}

void RecordingRenderer::DrawTexture(sdl::ITexture& texture, const sdl::Point& position)
{
    calls.push_back(Call{"DrawTexture", {position.x, position.y, 0.0f, 0.0f}, 0, &texture, ""});
}

void RecordingRenderer::RenderTextureRotated(sdl::ITexture& texture, const sdl::Point& position, float angle)
{
    // The rectangle doubles as storage for the arguments: the angle sits in its third slot, not a
    // width.
    calls.push_back(Call{"RenderTextureRotated", {position.x, position.y, angle, 0.0f}, 0, &texture, ""});
}

void RecordingRenderer::RenderTextureScaled(sdl::ITexture& texture, const sdl::Point& position, float scaleX,
                                            float scaleY)
{
    // Third and fourth slots hold the scale factors, not a size in pixels.
    calls.push_back(Call{"RenderTextureScaled", {position.x, position.y, scaleX, scaleY}, 0, &texture, ""});
}

void RecordingRenderer::FillRect(const sdl::Rect& rect, const sdl::Color& color)
{
    calls.push_back(Call{"FillRect", rect, color, nullptr, ""});
}

void RecordingRenderer::DrawRect(const sdl::Rect& rect, const sdl::Color& color)
{
    calls.push_back(Call{"DrawRect", rect, color, nullptr, ""});
}

sdl::Rect RecordingRenderer::SetClipRect(const sdl::Rect& rect)
{
    calls.push_back(Call{"SetClipRect", rect, 0, nullptr, ""});
    // Returning the old clip lets a caller put it back later, and that restoring call is logged as
    // another SetClipRect. The clip filters nothing: draws outside it are still recorded.
    const sdl::Rect previous = clip;
    clip = rect;
    return previous;
}

void RecordingRenderer::Clear()
{
    calls.push_back(Call{"Clear", {}, 0, nullptr, ""});
}

void RecordingRenderer::Present()
{
    calls.push_back(Call{"Present", {}, 0, nullptr, ""});
}

void RecordingRenderer::DrawTextureModulated(sdl::ITexture& texture, const sdl::Rect& destination,
                                             const sdl::Color& modulation)
{
    calls.push_back(Call{"DrawTextureModulated", destination, modulation, &texture, ""});
}

void RecordingRenderer::FillRoundedRect(const sdl::Rect& rect, float radius, const sdl::Color& color)
{
    // The cast drops the fraction, so a radius of 7.9 is logged as "r=7".
    calls.push_back(Call{"FillRoundedRect", rect, color, nullptr, "r=" + std::to_string(static_cast<int>(radius))});
}

void RecordingRenderer::DrawRoundedRect(const sdl::Rect& rect, float radius, float thickness, const sdl::Color& color)
{
    // Both numbers are truncated: radius 4.5 with thickness 0.5 reads "r=4 t=0".
    calls.push_back(
        Call{"DrawRoundedRect", rect, color, nullptr,
             "r=" + std::to_string(static_cast<int>(radius)) + " t=" + std::to_string(static_cast<int>(thickness))});
}

void RecordingRenderer::FillGradient(const sdl::Rect& rect, const sdl::Color& from, const sdl::Color& to,
                                     sdl::GradientAxis axis)
{
    // A Call has one colour, which takes `from`; `to` goes into the text in decimal, so 0xFF down
    // a vertical axis reads "to=255 vertical".
    calls.push_back(
        Call{"FillGradient", rect, from, nullptr,
             "to=" + std::to_string(to) + (axis == sdl::GradientAxis::Vertical ? " vertical" : " horizontal")});
}

std::vector<std::string> RecordingRenderer::Ops() const
{
    std::vector<std::string> ops;
    for (const Call& call : calls) {
        ops.push_back(call.op);
    }
    return ops;
}

int RecordingRenderer::Count(const std::string& op) const
{
    // Names must match exactly, case included; a misspelt one gives 0 rather than an error.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.op == op; }));
}

std::vector<Call> RecordingRenderer::CallsOf(const std::string& op) const
{
    // Copies, in call order, so the result stays valid while more calls are recorded.
    std::vector<Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found),
                 [&](const Call& call) { return call.op == op; });
    return found;
}

}  // namespace padui_test
