// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A paragraph broken into lines for a width: greedy, at the line break opportunities of the
/// Unicode line-breaking algorithm (line_breaker.h), with newlines as hard breaks. A word wider
/// than the width is broken between grapheme clusters; spaces at a line's end hang (they take no
/// width and are not drawn). With a maximum number of lines, the last line shown ends in "..."
/// fitted by the labels' own fitting (text_fitting.h) when text is left out.
///
/// The layout only measures: it asks an ITextMetrics for widths and draws nothing, so the same
/// rules serve the widgets (measuring with their fonts) and the tests (with fixed widths). It
/// measures each piece between two break opportunities once and adds the pieces up; a line is
/// measured whole where the sum says it is full and once it is kept, so that kerning across
/// pieces neither breaks a line that fits (a text laid out in its own unbroken width stays one
/// line) nor makes one wider than the width.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../resources/i_text_metrics.h"

namespace sdl {

/// Where a paragraph's lines sit across its width.
enum class LineAlignment : std::int32_t {
    Start = 0,   ///< where the paragraph's reading starts: left in left-to-right text, right in right-to-left
    Left = 1,    ///< against the left edge
    Center = 2,  ///< centred
    Right = 3    ///< against the right edge
};

/// One line of a laid-out paragraph.
struct ParagraphLine {
    std::size_t begin = 0;           ///< its first byte in the text
    std::size_t end = 0;             ///< one past its last byte shown (hanging spaces and the newline left out)
    std::size_t paragraphBegin = 0;  ///< the first byte of the text between newlines it belongs to
    std::size_t paragraphEnd = 0;    ///< one past that text's last byte (before its newline)
    std::string text;                ///< what it shows: the bytes [begin, end), or the fitted text with "..."
    std::int32_t width = 0;          ///< the measured width of `text` in pixels
};

/// A paragraph broken into lines for a width, as the file's comment describes.
class ParagraphLayout {
public:
    /// Lays `text` out (up to a NUL byte) in `width` pixels; `maxLines` 0 for no limit. With
    /// `ellipsis` the last line of a cut paragraph ends in "..."; without, the lines after it
    /// are only left out. A width below 1 lays out no line at all.
    ParagraphLayout(const std::string& text, std::int32_t width, StringUtils::ITextMetrics& metrics,
                    std::int32_t maxLines = 0, bool ellipsis = true);

    /// The lines, top to bottom.
    const std::vector<ParagraphLine>& Lines() const { return lines; }
    /// Whether text was left out for the maximum number of lines.
    bool Cut() const { return cut; }
    /// The width of the widest line.
    std::int32_t WidestLine() const;

    /// Where a line `lineWidth` wide starts across `width` pixels, from the left edge.
    static float LineOffset(LineAlignment alignment, bool rightToLeft, std::int32_t lineWidth, std::int32_t width);

private:
    struct Segment;
    void LayOutParagraph(const std::vector<Segment>& segments, std::size_t paragraphBegin, std::size_t paragraphEnd);
    std::size_t BreakLongWord(const Segment& segment, std::size_t from, std::size_t paragraphBegin,
                              std::size_t paragraphEnd);
    void AddLine(std::size_t begin, std::size_t end, std::size_t paragraphBegin, std::size_t paragraphEnd,
                 std::int32_t lineWidth);
    void EndWithEllipsis();
    std::int32_t Measure(std::size_t begin, std::size_t end);

    std::string source;
    std::int32_t maximum;               ///< the width lines may take
    StringUtils::ITextMetrics& widths;  ///< borrowed for the constructor's work only
    std::vector<ParagraphLine> lines;
    bool cut = false;
    std::size_t linesWanted = 0;  ///< the maximum and one more, which tells whether text goes on
};

}  // namespace sdl
