// SPDX-License-Identifier: Zlib
#pragma once
// A renderer that records each call as a value, for exact widget and event-loop tests.
// Textures it makes are FakeTextures of a settable size.

#include <string>
#include <vector>

#include "render/irenderer.h"

namespace padui_test {

class FakeTexture : public sdl::ITexture {
public:
    FakeTexture(float width, float height, std::string label = "") : w(width), h(height), name(std::move(label)) {}
    ~FakeTexture() override { ++destroyed; }

    sdl::Rect GetRect() override { return sdl::Rect{0.0f, 0.0f, w, h}; }
    void SetColor(const sdl::Color& color) override { lastColor = color; }
    void CopyBytes(const void* /*bytes*/, std::int32_t /*bytesPerRow*/) override {}

    float w;
    float h;
    std::string name;
    sdl::Color lastColor = 0;
    static int destroyed;
};

struct Call {
    std::string op;  // "Clear", "FillRect", "DrawTexture", ...
    sdl::Rect rect;  // rectangle, or position in x/y (and factors in w/h for scaled draws)
    sdl::Color color = 0;
    const sdl::ITexture* texture = nullptr;
    std::string text;
};

class RecordingRenderer : public sdl::IRenderer {
public:
    sdl::ITexture* CreateTextureFromSVG(const std::string& svg) override;
    using sdl::IRenderer::CreateTextureFromSVG;  // the sized overload keeps its default
    sdl::ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const sdl::Color& color) override;
    sdl::ITexture* CreateTextureFromFile(const std::string& path) override;
    sdl::ITexture* CreateTexture(const sdl::Size& size, const char* format) override;
    sdl::ITexture* CreateRenderTargetTexture(const sdl::Size& size) override;
    sdl::IRenderer* CreateTextureRenderer(sdl::ITexture& texture) override;

    void DrawTexture(sdl::ITexture& texture, const sdl::Point& position) override;
    void RenderTextureRotated(sdl::ITexture& texture, const sdl::Point& position, float angle) override;
    void RenderTextureScaled(sdl::ITexture& texture, const sdl::Point& position, float scaleX, float scaleY) override;
    void FillRect(const sdl::Rect& rect, const sdl::Color& color) override;
    void DrawRect(const sdl::Rect& rect, const sdl::Color& color) override;
    sdl::Rect SetClipRect(const sdl::Rect& rect) override;
    void Clear() override;
    void Present() override;
    // Shapes record their rectangle and colour; the radius goes in `text` ("r=12 t=3"), a
    // gradient's second colour and axis too ("to=... vertical").
    void DrawTextureModulated(sdl::ITexture& texture, const sdl::Rect& destination,
                              const sdl::Color& modulation) override;
    void FillRoundedRect(const sdl::Rect& rect, float radius, const sdl::Color& color) override;
    void DrawRoundedRect(const sdl::Rect& rect, float radius, float thickness, const sdl::Color& color) override;
    void FillGradient(const sdl::Rect& rect, const sdl::Color& from, const sdl::Color& to,
                      sdl::GradientAxis axis) override;

    // The recorded operation names, in order.
    std::vector<std::string> Ops() const;
    int Count(const std::string& op) const;
    // The recorded calls of one operation, in order.
    std::vector<Call> CallsOf(const std::string& op) const;

    std::vector<Call> calls;
    // Size of the textures made by RenderTextToTexture: text width per byte, and height.
    float textWidthPerByte = 10.0f;
    float textHeight = 20.0f;
    // Size text textures as the font draws them instead, for layouts that must agree with the
    // fitting (which measures with the real font).
    bool textSizesFromFont = false;
    // Size of the textures made from files.
    sdl::Size fileTextureSize{64.0f, 32.0f};
    sdl::Rect clip;
};

}  // namespace padui_test
