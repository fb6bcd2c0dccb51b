// SPDX-License-Identifier: Zlib
#include "render/svg/svg_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/log.h"
#include "app/native_handles.h"
#include "render/svg/nanosvg_include.h"
#include "render/svg/svg_preparation.h"
#include "render/svg/svg_tags.h"
#include "render/svg/svg_url_references.h"
#include "render/svg/svg_work_bounds.h"

namespace sdl {

namespace {

// Zero bytes after the terminator: room for the parser's reads past the end of a value.
constexpr size_t kCopyPadding = 64;

char* CopyText(const std::string& svg)
{
    const size_t length = std::strlen(svg.c_str());
    auto* copy = static_cast<char*>(std::calloc(length + 1 + kCopyPadding, 1));
    if (copy != nullptr) {
        std::memcpy(copy, svg.c_str(), length);
    }
    return copy;
}

// True when a declared size can be rasterised: finite, not negative, and within the limits.
bool IsSaneSize(float width, float height)
{
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0.0f || height < 0.0f) {
        return false;
    }
    if (width >= static_cast<float>(kMaxSvgSide + 1) || height >= static_cast<float>(kMaxSvgSide + 1)) {
        return false;
    }
    const long long pixels = static_cast<long long>(width) * static_cast<long long>(height);
    return pixels <= kMaxSvgPixels;
}

bool IsSaneCoordinate(float value)
{
    return std::isfinite(value) && std::fabs(value) <= kMaxSvgCoordinate;
}

// Why the rasteriser cannot be trusted with this drawing, or null when it can: its fixed-point
// edges overflow beyond kMaxSvgCoordinate.
const char* UnrasterisableReason(const NSVGimage& image)
{
    for (const NSVGshape* shape = image.shapes; shape != nullptr; shape = shape->next) {
        if (!IsSaneCoordinate(shape->strokeWidth) || !IsSaneCoordinate(shape->strokeDashOffset)) {
            return "a stroke width or dash offset out of range";
        }
        for (const NSVGpath* path = shape->paths; path != nullptr; path = path->next) {
            for (int i = 0; i < path->npts * 2; ++i) {
                if (!IsSaneCoordinate(path->pts[i])) {
                    return "coordinates out of range";
                }
            }
        }
    }
    return nullptr;
}

// The rasteriser reads a one-stop gradient's colour table past its single stop. Such a
// gradient paints one colour, so it becomes that colour before rasterising. The parser
// allocated the gradient with malloc; it is freed the same way.
void SolidifyOneStopGradient(NSVGpaint& paint)
{
    const bool gradient = paint.type == NSVG_PAINT_LINEAR_GRADIENT || paint.type == NSVG_PAINT_RADIAL_GRADIENT;
    if (!gradient || paint.gradient == nullptr || paint.gradient->nstops != 1) {
        return;
    }
    const unsigned int color = paint.gradient->stops[0].color;
    std::free(paint.gradient);
    paint.type = NSVG_PAINT_COLOR;
    paint.color = color;
}

void SolidifyOneStopGradients(NSVGimage& image)
{
    for (NSVGshape* shape = image.shapes; shape != nullptr; shape = shape->next) {
        SolidifyOneStopGradient(shape->fill);
        SolidifyOneStopGradient(shape->stroke);
    }
}

// The parser skips text elements without a word; the document's text is then missing from
// its picture.
bool HasTextElement(char* text)
{
    return !ForEachTag(text, [](char* begin, const char* end) { return !OpensElement(begin, end, "text"); });
}

struct ImageDeleter {
    void operator()(NSVGimage* image) const noexcept { NanoSvgDelete(image); }
};
struct RasterizerDeleter {
    void operator()(NSVGrasterizer* rasterizer) const noexcept { NanoSvgDeleteRasterizer(rasterizer); }
};
using ParsedImage = std::unique_ptr<NSVGimage, ImageDeleter>;
using Rasterizer = std::unique_ptr<NSVGrasterizer, RasterizerDeleter>;

}  // namespace

namespace {

// The size asked for, or the document's own size (truncated) when none was asked for.
struct RasterSize {
    int width = 0;
    int height = 0;
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
};

// Fits the parsed image into the requested area, whole and centred; the parsed image is
// already at the requested size when the document could be told that size.
RasterSize FitImage(const NSVGimage& image, int width, int height)
{
    RasterSize size{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (width <= 0 || image.width <= 0.0f || image.height <= 0.0f) {
        return size;
    }
    size.width = width;
    size.height = height;
    size.scale = std::min(static_cast<float>(width) / image.width, static_cast<float>(height) / image.height);
    size.offsetX = (static_cast<float>(width) - image.width * size.scale) / 2.0f;
    size.offsetY = (static_cast<float>(height) - image.height * size.scale) / 2.0f;
    return size;
}

// The rasteriser's work bounded by what can show, one line for each cap the drawing reaches.
void BoundWork(NSVGimage& image, const RasterSize& size)
{
    const SvgWorkReport report =
        BoundSvgWork(image, SvgPictureArea{size.width, size.height, size.scale, size.offsetX, size.offsetY});
    if (report.dashCapReached) {
        Log("CreateSurfaceFromSVG: drew the first %lld dashes only (the drawing's dash patterns make more)\n",
            kMaxSvgDashes);
    }
    if (report.edgeCapReached) {
        Log("CreateSurfaceFromSVG: left out shapes beyond the edge limits (%lld edges, %lld steps of sorting)\n",
            kMaxSvgEdges, kMaxSvgEdgeWork);
    }
    if (report.sweepCapReached) {
        Log("CreateSurfaceFromSVG: left out shapes beyond %lld swept rows (too many shapes for the picture's size)\n",
            kMaxSvgSweptRows);
    }
}

// Parses and rasterises the writable copy `text`; `width` 0 draws at the declared size.
SDL_Surface* Rasterise(char* text, int width, int height, unsigned char** pixels)
{
    if (!NormaliseUrlReferences(text)) {
        Log("CreateSurfaceFromSVG: refused an unterminated url( reference\n");
        return nullptr;
    }
    const bool hasText = HasTextElement(text);  // before the parser writes into the copy
    const ParsedImage image(NanoSvgParse(text, "px", 96.0f));
    if (!image) {
        Log("CreateSurfaceFromSVG nsvgParse failed\n");
        return nullptr;
    }
    if (!IsSaneSize(image->width, image->height)) {
        Log("CreateSurfaceFromSVG: refused image of size %g x %g (limit %d x %d, %lld pixels)\n",
            static_cast<double>(image->width), static_cast<double>(image->height), kMaxSvgSide, kMaxSvgSide,
            kMaxSvgPixels);
        return nullptr;
    }
    if (const char* reason = UnrasterisableReason(*image)) {
        Log("CreateSurfaceFromSVG: refused %s\n", reason);
        return nullptr;
    }
    if (hasText) {
        Log("CreateSurfaceFromSVG: the document's text is not drawn (no text support)\n");
    }
    SolidifyOneStopGradients(*image);
    const RasterSize size = FitImage(*image, width, height);
    BoundWork(*image, size);
    const size_t stride = static_cast<size_t>(size.width) * 4;

    MallocHandle<unsigned char> buffer(
        static_cast<unsigned char*>(std::malloc(stride * static_cast<size_t>(size.height))));
    if (!buffer) {
        return nullptr;
    }
    const Rasterizer rasterizer(NanoSvgCreateRasterizer());
    if (!rasterizer) {
        Log("CreateSurfaceFromSVG nsvgCreateRasterizer failed\n");
        return nullptr;
    }
    // An image without area has no pixel to draw (and the rasteriser would clear a scanline
    // buffer that it never allocated).
    if (size.width > 0 && size.height > 0) {
        NanoSvgRasterize(rasterizer.get(), image.get(), size.offsetX, size.offsetY, size.scale, buffer.get(),
                         size.width, size.height, static_cast<int>(stride));
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceFrom(buffer.get(), size.width, size.height, 32, static_cast<int>(stride),
                                                    0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    *pixels = buffer.release();  // the caller frees the pixels after the surface
    return surface;
}

}  // namespace

SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, unsigned char** pixels)
{
    return CreateSurfaceFromSVG(svg, SvgRasterOptions(), pixels);
}

SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, int width, int height, unsigned char** pixels)
{
    SvgRasterOptions options;
    options.width = width;
    options.height = height;
    return CreateSurfaceFromSVG(svg, options, pixels);
}

SDL_Surface* CreateSurfaceFromSVG(const std::string& svg, const SvgRasterOptions& options, unsigned char** pixels)
{
    const bool sized = options.width != 0 || options.height != 0;
    if (sized && (options.width <= 0 || options.height <= 0 ||
                  !IsSaneSize(static_cast<float>(options.width), static_cast<float>(options.height)))) {
        Log("CreateSurfaceFromSVG: refused a requested size of %d x %d\n", options.width, options.height);
        return nullptr;
    }
    std::string prepared;
    std::string refusal;
    // The parser reads the text up to its first NUL, so the preparation sees the same text.
    const std::size_t nul = svg.find('\0');
    const std::string cut = nul == std::string::npos ? std::string() : svg.substr(0, nul);
    if (options.prepare && !PrepareSvg(nul == std::string::npos ? svg : cut, options, prepared, refusal)) {
        Log("CreateSurfaceFromSVG: refused %s\n", refusal.c_str());
        return nullptr;
    }
    const MallocHandle<char> text(CopyText(options.prepare ? prepared : svg));
    if (!text) {
        return nullptr;
    }
    return Rasterise(text.get(), options.width, options.height, pixels);
}

}  // namespace sdl
