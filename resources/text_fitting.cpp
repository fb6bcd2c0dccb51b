// SPDX-License-Identifier: Zlib
#include "resources/text_fitting.h"

#include <vector>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace StringUtils {

namespace {

// Shortens a line of text to a pixel width by bisecting over the places where UTF-8 may be cut,
// measuring each candidate through ITextMetrics. CutPositions lists the allowed byte lengths in
// rising order, and FitTextToWidth searches their indexes.
const char kEllipsis[] = "...";

bool IsContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte lengths at which the text may be cut: 0, every code-point start, and the full length.
std::vector<size_t> CutPositions(const std::string& text)
{
    std::vector<size_t> positions;
    positions.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuationByte(text[i])) {
            positions.push_back(i);
        }
    }
    positions.push_back(text.size());
    return positions;
}

int WidthOf(ITextMetrics& metrics, const std::string& text)
{
    int width = 0;
    int height = 0;
    metrics.MeasureText(text, width, height);
    return width;
}

std::string Bisect(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis,
                   const std::vector<std::size_t>& cuts);

}  // namespace

std::string FitTextToWidth(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis)
{
    if (WidthOf(metrics, text) < maximumWidth) {
        return text;
    }
    return Bisect(metrics, text, maximumWidth, ellipsis, CutPositions(text));
}

std::string FitTextToWidth(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis,
                           const std::vector<std::size_t>& cuts)
{
    if (WidthOf(metrics, text) < maximumWidth || cuts.size() < 2) {
        return text;
    }
    return Bisect(metrics, text, maximumWidth, ellipsis, cuts);
}

namespace {

// The longest prefix ending at one of the cuts (with "..." when asked) narrower than the
// maximum, found with as few measurements as the bisection needs.
std::string Bisect(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis,
                   const std::vector<std::size_t>& cuts)
{
    const auto prefix = [&](size_t index, bool withEllipsis) {
        std::string candidate = text.substr(0, cuts[index]);
        if (withEllipsis) {
            candidate += kEllipsis;
        }
        return candidate;
    };
    size_t lo = 0;
    size_t hi = cuts.size() - 1;
    for (;;) {
        const size_t half = (hi - lo) / 2;
        const size_t mid = hi - half;
        std::string candidate = prefix(mid, ellipsis);
        const int width = WidthOf(metrics, candidate);
        if (width == maximumWidth) {
            return candidate;
        }
        if (half == 0) {
            if (width < maximumWidth) {
                return candidate;
            }
            return prefix(lo, ellipsis && lo > 0);
        }
        if (width < maximumWidth) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
}

}  // namespace

}  // namespace StringUtils

}  // namespace padui_names
