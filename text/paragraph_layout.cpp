// SPDX-License-Identifier: Zlib
#include "text/paragraph_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "resources/text_fitting.h"
#include "text/line_breaker.h"
#include "text/unicode_text.h"

namespace sdl {

namespace {

const char kEllipsis[] = "...";

// The length of the line or paragraph separator that ends text[0, end), or 0: CR, LF, VT, FF,
// NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR (the mandatory breaks of UAX #14).
std::size_t SeparatorBefore(const std::string& text, std::size_t begin, std::size_t end)
{
    if (end > begin && std::string("\n\r\v\f").find(text[end - 1]) != std::string::npos) {
        return 1;
    }
    if (end >= begin + 2 && text.compare(end - 2, 2, "\xC2\x85") == 0) {
        return 2;
    }
    if (end >= begin + 3 &&
        (text.compare(end - 3, 3, "\xE2\x80\xA8") == 0 || text.compare(end - 3, 3, "\xE2\x80\xA9") == 0)) {
        return 3;
    }
    return 0;
}

// text[begin, end) without the separators and spaces at its end, which hang past the line.
std::size_t ShownEnd(const std::string& text, std::size_t begin, std::size_t end)
{
    for (;;) {
        if (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) {
            --end;
            continue;
        }
        const std::size_t separator = SeparatorBefore(text, begin, end);
        if (separator == 0) {
            return end;
        }
        end -= separator;
    }
}

// text[begin, end) without the separators at its end.
std::size_t WithoutSeparators(const std::string& text, std::size_t begin, std::size_t end)
{
    for (std::size_t separator = SeparatorBefore(text, begin, end); separator > 0;
         separator = SeparatorBefore(text, begin, end)) {
        end -= separator;
    }
    return end;
}

}  // namespace

/// The text between two break opportunities: what is shown of it, then what hangs.
struct ParagraphLayout::Segment {
    std::size_t start = 0;
    std::size_t shownEnd = 0;
    std::size_t end = 0;
};

ParagraphLayout::ParagraphLayout(const std::string& text, std::int32_t width, StringUtils::ITextMetrics& metrics,
                                 std::int32_t maxLines, bool ellipsis)
    : source(text.substr(0, text.find('\0'))), maximum(width), widths(metrics)
{
    if (maximum < 1 || source.empty()) {
        return;
    }
    // One line more than is shown tells whether the text goes on, and what the ellipsis cuts.
    linesWanted = maxLines > 0 ? static_cast<std::size_t>(maxLines) + 1 : std::numeric_limits<std::size_t>::max();
    std::vector<Segment> segments;
    std::size_t start = 0;
    std::size_t paragraphBegin = 0;
    for (const LineBreak& opportunity : LineBreaker().Breaks(source)) {
        segments.push_back(Segment{start, ShownEnd(source, start, opportunity.offset), opportunity.offset});
        start = opportunity.offset;
        if (opportunity.mandatory || opportunity.offset == source.size()) {
            LayOutParagraph(segments, paragraphBegin, WithoutSeparators(source, paragraphBegin, start));
            segments.clear();
            paragraphBegin = start;
        }
        if (lines.size() >= linesWanted) {
            break;
        }
    }
    if (maxLines > 0 && lines.size() > static_cast<std::size_t>(maxLines)) {
        cut = true;
        if (ellipsis) {
            EndWithEllipsis();
        }
        lines.resize(static_cast<std::size_t>(maxLines));
    }
}

std::int32_t ParagraphLayout::Measure(std::size_t begin, std::size_t end)
{
    if (end <= begin) {
        return 0;
    }
    int measured = 0;
    int height = 0;
    widths.MeasureText(source.substr(begin, end - begin), measured, height);
    return measured;
}

void ParagraphLayout::AddLine(std::size_t begin, std::size_t end, std::size_t paragraphBegin, std::size_t paragraphEnd,
                              std::int32_t lineWidth)
{
    lines.push_back(
        ParagraphLine{begin, end, paragraphBegin, paragraphEnd, source.substr(begin, end - begin), lineWidth});
}

// Lines of the segment's own from `from` on, each as much of it as fits, cut between grapheme
// clusters (at least one cluster a line, so that the layout always moves on). Returns where
// the rest begins, which fits.
std::size_t ParagraphLayout::BreakLongWord(const Segment& segment, std::size_t from, std::size_t paragraphBegin,
                                           std::size_t paragraphEnd)
{
    std::size_t at = from;
    while (at < segment.shownEnd && Measure(at, segment.shownEnd) > maximum && lines.size() < linesWanted) {
        const std::string word = source.substr(at, segment.shownEnd - at);
        const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(word);
        std::size_t length = StringUtils::FitTextToWidth(widths, word, maximum, false, cuts).size();
        if (length == 0) {
            length = cuts.size() > 1 ? cuts[1] : word.size();
        }
        if (length >= word.size()) {
            break;
        }
        AddLine(at, at + length, paragraphBegin, paragraphEnd, Measure(at, at + length));
        at += length;
    }
    return at;
}

// Greedy: each line takes the segments that fit after its first one. The pieces' widths are
// added up; where the sum says a piece is too much, the line with it is measured whole, which
// decides; and the line kept is measured whole (and shortened should that be wider).
void ParagraphLayout::LayOutParagraph(const std::vector<Segment>& segments, std::size_t paragraphBegin,
                                      std::size_t paragraphEnd)
{
    std::size_t first = 0;
    std::size_t at = segments.empty() ? paragraphBegin : segments.front().start;
    while (first < segments.size() && lines.size() < linesWanted) {
        at = BreakLongWord(segments[first], at, paragraphBegin, paragraphEnd);
        if (lines.size() >= linesWanted) {
            return;
        }
        std::size_t shownEnd = segments[first].shownEnd;
        std::int64_t sum = std::int64_t{Measure(at, shownEnd)} + Measure(shownEnd, segments[first].end);
        std::size_t next = first + 1;
        for (; next < segments.size(); ++next) {
            const Segment& segment = segments[next];
            const std::int32_t shown = Measure(segment.start, segment.shownEnd);
            if (sum + shown <= maximum) {
                sum += shown;
            } else {
                // The sum is near, not exact: the line decides, measured as it would be drawn.
                const std::int32_t whole = Measure(at, segment.shownEnd);
                if (whole > maximum) {
                    break;
                }
                sum = whole;
            }
            sum += Measure(segment.shownEnd, segment.end);
            shownEnd = segment.shownEnd;
        }
        std::int32_t lineWidth = Measure(at, shownEnd);
        while (lineWidth > maximum && next > first + 1) {
            --next;
            shownEnd = segments[next - 1].shownEnd;
            lineWidth = Measure(at, shownEnd);
        }
        AddLine(at, shownEnd, paragraphBegin, paragraphEnd, lineWidth);
        first = next;
        if (first < segments.size()) {
            at = segments[first].start;
        }
    }
}

// The last line shown takes as much of the text as fits before "...", fitted as a label fits
// its text; when all that is left would fit (a short line after a newline), the dots follow
// the last line's own text.
void ParagraphLayout::EndWithEllipsis()
{
    ParagraphLine& last = lines[lines.size() - 2];
    const ParagraphLine& next = lines.back();
    const std::string joined = next.paragraphBegin == last.paragraphBegin
                                   ? source.substr(last.begin, next.end - last.begin)
                                   : last.text + " " + next.text;
    std::string fitted =
        StringUtils::FitTextToWidth(widths, joined, maximum, true, StringUtils::GraphemeCutPositions(joined));
    if (fitted == joined) {
        const std::string dotted = last.text + kEllipsis;
        int dottedWidth = 0;
        int height = 0;
        widths.MeasureText(dotted, dottedWidth, height);
        if (dottedWidth <= maximum) {
            fitted = dotted;
        } else {
            std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(last.text);
            cuts.push_back(dotted.size());
            fitted = StringUtils::FitTextToWidth(widths, dotted, maximum, true, cuts);
        }
    }
    last.text = fitted;
    int fittedWidth = 0;
    int height = 0;
    widths.MeasureText(fitted, fittedWidth, height);
    last.width = fittedWidth;
}

std::int32_t ParagraphLayout::WidestLine() const
{
    std::int32_t widest = 0;
    for (const ParagraphLine& line : lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float ParagraphLayout::LineOffset(LineAlignment alignment, bool rightToLeft, std::int32_t lineWidth, std::int32_t width)
{
    if (alignment == LineAlignment::Start) {
        alignment = rightToLeft ? LineAlignment::Right : LineAlignment::Left;
    }
    const auto spare = static_cast<float>(std::int64_t{width} - lineWidth);
    switch (alignment) {
    case LineAlignment::Right:
        return spare;
    case LineAlignment::Center:
        return std::floor(spare * 0.5f);  // whole pixels keep the letters sharp
    default:
        return 0.0f;
    }
}

}  // namespace sdl
