// SPDX-License-Identifier: Zlib
#include "text/shaped_line.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "app/log.h"
#include "app/native_handles.h"
#include "text/font_fallback.h"
#include "text/run_shaper.h"
#include "text/unicode_text.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace {

using StringUtils::CodePoint;

// A fixed-size bitmap font (colour emoji come at 109 pixels whatever size is asked for) has its
// pictures scaled to the size asked for. A font the shaper does not know (opened outside the font cache)
// is taken for one when its line is this much higher than the label's.
constexpr double kBitmapFontRatio = 1.5;

// What a fixed-size bitmap font's pictures are scaled by: to the size asked for (its strike's
// size to the font's height), as large as the text's letters are.
double BitmapScaleOf(TTF_Font* font, int lineHeight)
{
    if (runShaper.Knows(font)) {
        return runShaper.BitmapScale(font);
    }
    const int fontHeight = TTF_FontHeight(font);
    return fontHeight > lineHeight * kBitmapFontRatio ? static_cast<double>(lineHeight) / fontHeight : 1.0;
}

bool HasGlyph(TTF_Font* font, char32_t value)
{
    // Characters that only steer shaping need no glyph of their own.
    return StringUtils::IsDefaultIgnorable(value) || TTF_GlyphIsProvided32(font, value) != 0;
}

// Sets a (shared) font's direction and script for one run and puts back the defaults the
// plain path relies on when the run is done.
class ShapingScope {
public:
    ShapingScope(TTF_Font* runFont, int level, const char* script) : font(runFont)
    {
        if (TTF_SetFontDirection(font, (level & 1) != 0 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR) != 0) {
            static bool reported = false;
            if (!reported) {
                reported = true;
                Log("ShapedLine: this SDL_ttf cannot shape text (no HarfBuzz); right-to-left runs stay unshaped\n");
            }
        }
        TTF_SetFontScriptName(font, script != nullptr ? script : "Zzzz");
    }
    ~ShapingScope()
    {
        TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(font, "Zzzz");
    }
    ShapingScope(const ShapingScope&) = delete;
    ShapingScope& operator=(const ShapingScope&) = delete;
    ShapingScope(ShapingScope&&) = delete;
    ShapingScope& operator=(ShapingScope&&) = delete;

private:
    TTF_Font* font;
};

std::string WithoutNulTail(const std::string& text)
{
    return text.substr(0, text.find('\0'));
}

std::vector<FriBidiChar> Characters(const std::vector<CodePoint>& points)
{
    std::vector<FriBidiChar> characters;
    characters.reserve(points.size());
    for (const CodePoint& point : points) {
        characters.push_back(point.value);
    }
    return characters;
}

// Resolved embedding level of each code point, after rule L1 for the line's end.
std::vector<FriBidiLevel> BidiLevels(const std::vector<FriBidiChar>& characters, int paragraphLevel)
{
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(characters.size());
    std::vector<FriBidiBracketType> brackets(characters.size());
    std::vector<FriBidiLevel> levels(characters.size(), 0);
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (paragraphLevel == 0) {
        direction = FRIBIDI_PAR_LTR;
    } else if (paragraphLevel == 1) {
        direction = FRIBIDI_PAR_RTL;
    }
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        return std::vector<FriBidiLevel>(characters.size(), 0);
    }
    // Only for rule L1 (spaces at the line's end go to the paragraph's level); the runs are
    // reordered whole, below.
    if (fribidi_reorder_line(0, types.data(), length, 0, direction, levels.data(), nullptr, nullptr) == 0) {
        return std::vector<FriBidiLevel>(characters.size(), 0);
    }
    return levels;
}

// Indices into points where clusters start, and points.size() at the end.
std::vector<std::size_t> ClusterStarts(const std::string& text, const std::vector<CodePoint>& points)
{
    const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(text);
    std::vector<std::size_t> starts;
    starts.reserve(cuts.size());
    std::size_t point = 0;
    for (const std::size_t cut : cuts) {
        while (point < points.size() && points[point].begin < cut) {
            ++point;
        }
        starts.push_back(point);
    }
    return starts;
}

struct Cluster {
    std::size_t first = 0;  // code points [first, last)
    std::size_t last = 0;
    TTF_Font* font = nullptr;
    const char* script = nullptr;
    int level = 0;
};

// The first character of the cluster the primary font lacks, or 0.
char32_t FirstMissing(TTF_Font* font, const std::vector<CodePoint>& points, const Cluster& cluster)
{
    for (std::size_t i = cluster.first; i < cluster.last; ++i) {
        if (!HasGlyph(font, points[i].value)) {
            return points[i].value;
        }
    }
    return 0;
}

bool CoversCluster(TTF_Font* font, const std::vector<CodePoint>& points, const Cluster& cluster)
{
    return font != nullptr && FirstMissing(font, points, cluster) == 0;
}

// Scripts of common characters follow the characters before them (or, at the start, after).
void ResolveScripts(std::vector<Cluster>& clusters)
{
    const char* current = nullptr;
    for (Cluster& cluster : clusters) {
        cluster.script = cluster.script != nullptr ? cluster.script : current;
        current = cluster.script;
    }
    for (auto it = clusters.rbegin(); it != clusters.rend(); ++it) {
        it->script = it->script != nullptr ? it->script : current;
        current = it->script;
    }
}

bool IsCommonNonDigit(const std::vector<CodePoint>& points, const Cluster& cluster)
{
    return cluster.script == nullptr && !FRIBIDI_IS_NUMBER(fribidi_get_bidi_type(points[cluster.first].value));
}

// A space that begins a run of another direction (the one after digits in right-to-left text)
// has no text before it in its run: it is the font's of the text it leads into.
void LeadIntoTheirRuns(TTF_Font* primary, const std::vector<CodePoint>& points, std::vector<Cluster>& clusters)
{
    for (std::size_t i = 0; i + 1 < clusters.size(); ++i) {
        Cluster& cluster = clusters[i];
        const Cluster& next = clusters[i + 1];
        const bool startsRun = i == 0 || clusters[i - 1].level != cluster.level;
        if (startsRun && cluster.font == primary && IsCommonNonDigit(points, cluster) && next.level == cluster.level &&
            next.font != primary && !StringUtils::IsEmoji(points[next.first].value) &&
            CoversCluster(next.font, points, cluster)) {
            cluster.font = next.font;
        }
    }
}

std::vector<Cluster> Clusters(const FontSpec& fontSpec, TTF_Font* primary, const std::string& text,
                              const std::vector<CodePoint>& points, const std::vector<FriBidiLevel>& levels)
{
    const std::vector<std::size_t> starts = ClusterStarts(text, points);
    std::vector<Cluster> clusters;
    TTF_Font* previousFont = primary;
    bool previousWasEmoji = false;
    bool reportedMissing = false;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        Cluster cluster;
        cluster.first = starts[i];
        cluster.last = starts[i + 1];
        if (cluster.first == cluster.last) {
            continue;
        }
        const char32_t base = points[cluster.first].value;
        cluster.script = StringUtils::ScriptOf(base);
        cluster.level = static_cast<unsigned char>(levels[cluster.first]);  // 0 to 125
        const char32_t missing = FirstMissing(primary, points, cluster);
        // Spaces and punctuation stay in the run around them, but not in an emoji font, whose
        // space is as wide as its large pictures. Digits are the label's font's where it has
        // them: they are a run of their own in right-to-left text, and a reader expects the
        // digits of the text around them (an Arabic fallback's are wider).
        if (IsCommonNonDigit(points, cluster) && previousFont != primary && !previousWasEmoji &&
            CoversCluster(previousFont, points, cluster)) {
            cluster.font = previousFont;
        } else if (missing == 0) {
            cluster.font = primary;
        } else {
            TTF_Font* fallback = fontFallback.FontFor(fontSpec, missing, StringUtils::ScriptOf(missing));
            if (fallback == nullptr && !reportedMissing) {
                fontFallback.ReportMissing(missing, text);  // a text's first such character only
                reportedMissing = true;
            }
            cluster.font = fallback != nullptr && HasGlyph(fallback, base) ? fallback : primary;
        }
        previousFont = cluster.font;
        previousWasEmoji = StringUtils::IsEmoji(base);
        clusters.push_back(cluster);
    }
    LeadIntoTheirRuns(primary, points, clusters);
    ResolveScripts(clusters);
    return clusters;
}

bool SameScript(const char* a, const char* b)
{
    return a == b || (a != nullptr && b != nullptr && std::strcmp(a, b) == 0);
}

bool SameRun(const Cluster& a, const Cluster& b)
{
    return a.font == b.font && a.level == b.level && SameScript(a.script, b.script);
}

// Rule L2: from the highest level down to the lowest odd one, every sequence of runs at that
// level or above is reversed.
void ReorderRuns(std::vector<ShapedLine::Run>& runs)
{
    int highest = 0;
    int lowestOdd = 255;
    for (const auto& run : runs) {
        highest = std::max(highest, run.level);
        if ((run.level & 1) != 0) {
            lowestOdd = std::min(lowestOdd, run.level);
        }
    }
    for (int level = highest; level >= lowestOdd; --level) {
        auto it = runs.begin();
        while (it != runs.end()) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, runs.end(), [level](const ShapedLine::Run& run) { return run.level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
}

// The source pixels [begin, end) of one destination pixel along an axis, and how much of the
// first and last it covers.
struct Span {
    int first = 0;
    int last = 0;  // inclusive
    double firstCover = 1.0;
    double lastCover = 1.0;
};

Span SpanOf(int destination, double step)
{
    const double begin = destination * step;
    const double end = begin + step;
    Span span;
    span.first = static_cast<int>(std::floor(begin));
    span.last = std::max(span.first, static_cast<int>(std::ceil(end)) - 1);
    span.firstCover = std::min(end, span.first + 1.0) - begin;
    span.lastCover = span.last > span.first ? end - span.last : span.firstCover;
    return span;
}

double CoverOf(const Span& span, int index)
{
    if (index == span.first) {
        return span.firstCover;
    }
    return index == span.last ? span.lastCover : 1.0;
}

// A colour bitmap made small: each pixel is the average of the source pixels it covers (in
// part at its edges), weighted by their alpha, so that thin lines and small features keep
// their share of the picture, where a linear filter samples a few pixels and drops the rest.
// Done once per picture, which is kept with the text's texture.
void BoxScale(const SDL_Surface* source, SDL_Surface* scaled)
{
    const double stepX = static_cast<double>(source->w) / scaled->w;
    const double stepY = static_cast<double>(source->h) / scaled->h;
    for (int y = 0; y < scaled->h; ++y) {
        const Span rows = SpanOf(y, stepY);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(scaled->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * scaled->pitch);
        for (int x = 0; x < scaled->w; ++x) {
            const Span columns = SpanOf(x, stepX);
            double sum[4] = {0, 0, 0, 0};  // alpha, and red, green, blue premultiplied
            double area = 0;
            for (int sy = rows.first; sy <= rows.last && sy < source->h; ++sy) {
                const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                                 static_cast<std::ptrdiff_t>(sy) * source->pitch);
                for (int sx = columns.first; sx <= columns.last && sx < source->w; ++sx) {
                    const double weight = CoverOf(rows, sy) * CoverOf(columns, sx);
                    const Uint32 pixel = in[sx];
                    const double alpha = static_cast<double>(pixel >> 24) * weight;
                    sum[0] += alpha;
                    sum[1] += alpha * ((pixel >> 16) & 0xFF);
                    sum[2] += alpha * ((pixel >> 8) & 0xFF);
                    sum[3] += alpha * (pixel & 0xFF);
                    area += weight;
                }
            }
            Uint32 value = 0;
            if (sum[0] > 0 && area > 0) {
                const auto channel = [&sum](int i) {
                    return static_cast<Uint32>(std::clamp(std::lround(sum[i] / sum[0]), 0L, 255L));
                };
                const auto alpha = static_cast<Uint32>(std::clamp(std::lround(sum[0] / area), 0L, 255L));
                value = (alpha << 24) | (channel(1) << 16) | (channel(2) << 8) | channel(3);
            }
            out[x] = value;
        }
    }
}

sdl::SurfaceHandle ScaledSurface(SDL_Surface* surface, double scale)
{
    const int width = std::max(1, static_cast<int>(std::lround(surface->w * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(surface->h * scale)));
    sdl::SurfaceHandle source(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    sdl::SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !scaled) {
        return nullptr;
    }
    BoxScale(source.get(), scaled.get());
    return scaled;
}

}  // namespace

ShapedLine::ShapedLine(const FontSpec& fontSpec, TTF_Font* primary, const std::string& text, int paragraphLevel)
{
    const std::string line = WithoutNulTail(text);
    const std::vector<CodePoint> points = StringUtils::DecodeUtf8(line);
    const std::vector<FriBidiLevel> levels = BidiLevels(Characters(points), paragraphLevel);
    const std::vector<Cluster> clusters = Clusters(fontSpec, primary, line, points, levels);
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        const Cluster& cluster = clusters[i];
        const std::string bytes =
            line.substr(points[cluster.first].begin, points[cluster.last - 1].end - points[cluster.first].begin);
        if (i > 0 && SameRun(clusters[i - 1], cluster)) {
            runs.back().text += bytes;
            continue;
        }
        Run run;
        run.font = cluster.font;
        run.text = bytes;
        run.level = cluster.level;
        run.script = cluster.script;
        runs.push_back(run);
    }
    ReorderRuns(runs);
    const int lineHeight = TTF_FontHeight(primary);
    ascent = TTF_FontAscent(primary);
    descent = lineHeight - ascent;
    for (Run& run : runs) {
        run.scale = BitmapScaleOf(run.font, lineHeight);
    }
    MeasureHeights();
}

void ShapedLine::MeasureHeights()
{
    for (Run& run : runs) {
        run.ascent = static_cast<int>(std::lround(TTF_FontAscent(run.font) * run.scale));
        const int runDescent =
            static_cast<int>(std::lround((TTF_FontHeight(run.font) - TTF_FontAscent(run.font)) * run.scale));
        ascent = std::max(ascent, run.ascent);
        descent = std::max(descent, runDescent);
    }
}

// Shaping is most of the cost: runs are measured only when widths are wanted (fitting), and a
// line that is only drawn takes its widths from the pictures.
void ShapedLine::MeasureWidths(std::vector<ShapedRunWidth>* known) const
{
    if (measured) {
        return;
    }
    measured = true;
    for (Run& run : runs) {
        const auto same = [&run](const ShapedRunWidth& other) {
            return other.font == run.font && other.level == run.level && SameScript(other.script, run.script) &&
                   other.text == run.text;
        };
        if (known != nullptr) {
            const auto found = std::find_if(known->begin(), known->end(), same);
            if (found != known->end()) {
                run.width = found->width;
                run.advance = found->advance;
                run.penOffset = found->penOffset;
                continue;
            }
        }
        // HarfBuzz's shaping gives the picture's width as SDL_ttf would measure it, so the run
        // is shaped once here rather than once more by SDL_ttf.
        const RunShape shape = runShaper.Shape(run.font, run.text, run.level, run.script);
        int width = shape.pictureWidth;
        if (!shape.known || width < 0) {
            const ShapingScope shaping(run.font, run.level, run.script);
            int height = 0;
            TTF_SizeUTF8(run.font, run.text.c_str(), &width, &height);
        }
        run.width = static_cast<int>(std::lround(width * run.scale));
        SetAdvance(run, shape);
        if (known != nullptr) {
            known->push_back(
                ShapedRunWidth{run.font, run.level, run.script, run.text, run.width, run.advance, run.penOffset});
        }
    }
    lineWidth = Place(runs);
}

void ShapedLine::SetAdvance(Run& run, const RunShape& shape)
{
    if (!shape.known) {
        // A font opened outside the font cache: runs stand side by side, picture after picture.
        run.advance = static_cast<long>(run.width) * 64;
        run.penOffset = 0;
        return;
    }
    run.advance = std::lround(static_cast<double>(shape.advance) * run.scale);
    run.penOffset = static_cast<int>(std::lround(shape.penOffset * run.scale));
}

// Each run's pen origin where the advances of the runs before it, summed in 26.6 fixed point,
// put it; only the final position is rounded. A picture begins penOffset left of its origin,
// so pictures may overlap by the ink that reaches past a pen origin, as the glyphs would.
int ShapedLine::Place(std::vector<Run>& runs)
{
    long pen = 0;
    int leftmost = 0;
    for (Run& run : runs) {
        run.left = static_cast<int>(std::lround(static_cast<double>(pen) / 64.0)) - run.penOffset;
        leftmost = std::min(leftmost, run.left);
        pen += run.advance;
    }
    int right = 0;
    for (Run& run : runs) {
        run.left -= leftmost;
        right = std::max(right, run.left + run.width);
    }
    return right;
}

const std::vector<ShapedLine::Run>& ShapedLine::Runs() const
{
    MeasureWidths();
    return runs;
}

int ShapedLine::Width() const
{
    MeasureWidths();
    return lineWidth;
}

int ShapedLine::Width(std::vector<ShapedRunWidth>& known) const
{
    MeasureWidths(&known);
    return Width();
}

namespace {

// Straight-alpha "over" of a run's picture on the line: pictures of neighbouring runs may
// share the columns where one's ink reaches past the other's pen origin. Columns no picture
// was drawn in before (the line's columns from drawnLeft to drawnRight were) are still clear,
// where "over" is a copy: those are copied row by row, and only the shared ones blended.
void DrawOver(const SDL_Surface* picture, SDL_Surface* line, int left, int top, int drawnLeft, int drawnRight)
{
    const int first = std::max(0, -left);
    const int end = std::min(picture->w, line->w - left);
    const int blendFirst = std::clamp(drawnLeft - left, first, std::max(first, end));
    const int blendEnd = std::clamp(drawnRight - left, blendFirst, std::max(first, end));
    for (int y = std::max(0, -top); y < picture->h && y + top < line->h; ++y) {
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * picture->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(line->pixels) +
                                              static_cast<std::ptrdiff_t>(y + top) * line->pitch);
        if (blendFirst > first) {
            std::memcpy(out + left + first, in + first, sizeof(Uint32) * static_cast<std::size_t>(blendFirst - first));
        }
        if (end > blendEnd) {
            std::memcpy(out + left + blendEnd, in + blendEnd,
                        sizeof(Uint32) * static_cast<std::size_t>(end - blendEnd));
        }
        for (int x = blendFirst; x < blendEnd; ++x) {
            const Uint32 source = in[x];
            Uint32& target = out[x + left];
            const Uint32 sourceAlpha = source >> 24;
            const Uint32 targetAlpha = target >> 24;
            if (sourceAlpha == 255 || targetAlpha == 0) {
                target = source;
                continue;
            }
            if (sourceAlpha == 0) {
                continue;
            }
            const double a = sourceAlpha / 255.0;
            const double b = targetAlpha / 255.0 * (1.0 - a);
            const double alpha = a + b;
            const auto channel = [&](int shift) {
                const double value = (((source >> shift) & 0xFF) * a + ((target >> shift) & 0xFF) * b) / alpha;
                return static_cast<Uint32>(std::clamp(std::lround(value), 0L, 255L)) << shift;
            };
            target = (static_cast<Uint32>(std::lround(alpha * 255.0)) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

SDL_Surface* ShapedLine::Render(const FontSpec& fontSpec) const
{
    const SDL_Color color{sdl::RedOf(fontSpec.color), sdl::GreenOf(fontSpec.color), sdl::BlueOf(fontSpec.color), 255};
    std::vector<sdl::SurfaceHandle> drawn;
    drawn.reserve(runs.size());
    std::vector<Run> placed = runs;
    for (Run& run : placed) {
        sdl::SurfaceHandle picture;
        {
            const ShapingScope shaping(run.font, run.level, run.script);
            picture.reset(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), color));
        }
        if (picture && run.scale != 1.0) {
            picture = ScaledSurface(picture.get(), run.scale);
        }
        if (picture && picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
            picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        run.width = picture ? picture->w : 0;
        if (!measured) {
            SetAdvance(run, runShaper.Shape(run.font, run.text, run.level, run.script));
        }
        drawn.push_back(std::move(picture));
    }
    const int width = Place(placed);
    if (width <= 0 || Height() <= 0) {
        return nullptr;
    }
    sdl::SurfaceHandle line(SDL_CreateRGBSurfaceWithFormat(0, width, Height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) {
        Log("ShapedLine::Render, SDL_CreateRGBSurfaceWithFormat failed: %s\n", SDL_GetError());
        return nullptr;
    }
    int drawnLeft = 0;
    int drawnRight = 0;  // nothing drawn yet
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!drawn[i]) {
            continue;
        }
        DrawOver(drawn[i].get(), line.get(), placed[i].left, ascent - placed[i].ascent, drawnLeft, drawnRight);
        const int pictureRight = placed[i].left + drawn[i]->w;
        drawnLeft = drawnRight > drawnLeft ? std::min(drawnLeft, placed[i].left) : placed[i].left;
        drawnRight = std::max(drawnRight, pictureRight);
    }
    return line.release();
}

bool ShapedLine::NeedsShaping(TTF_Font* primary, const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        return false;  // plain ASCII, most labels: no character to look up
    }
    const std::vector<CodePoint> points = StringUtils::DecodeUtf8(WithoutNulTail(text));
    return std::any_of(points.begin(), points.end(), [primary](const CodePoint& point) {
        if (point.value < 0x80) {
            return false;
        }
        const FriBidiCharType type = fribidi_get_bidi_type(point.value);
        return FRIBIDI_IS_RTL(type) || FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type) ||
               StringUtils::ExtendsCluster(point.value) || TTF_GlyphIsProvided32(primary, point.value) == 0;
    });
}

int ShapedLine::ParagraphLevelOf(const std::string& text)
{
    for (const CodePoint& point : StringUtils::DecodeUtf8(WithoutNulTail(text))) {
        const FriBidiCharType type = fribidi_get_bidi_type(point.value);
        if (FRIBIDI_IS_LETTER(type)) {
            return FRIBIDI_IS_RTL(type) ? 1 : 0;
        }
    }
    return 0;
}

int ShapedTextMetrics::MeasureText(const std::string& text, int& width, int& height)
{
    const ShapedLine line(textFont, font, text, level);
    width = line.Width(knownRuns);
    height = line.Height();
    return 0;
}

}  // namespace padui_names
