// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// One line of text in any script: fonts per character, bidirectional order, shaping per run.

#include <string>
#include <vector>

#include "../app/style.h"
#include "../resources/i_text_metrics.h"

/// SDL_ttf's font, only declared so that this header pulls in no SDL_ttf header.
typedef struct _TTF_Font TTF_Font;
/// SDL's surface, declared so that this header pulls in no SDL header.
struct SDL_Surface;

inline namespace padui_names {  // linker names of padui's own: see app/log.h

struct RunShape;

/// A run measured once: what identifies its shaping, and its width.
struct ShapedRunWidth {
    TTF_Font* font = nullptr;
    int level = 0;
    const char* script = nullptr;
    std::string text;
    int width = 0;
    long advance = 0;   ///< its shaped advance, 26.6 fixed point
    int penOffset = 0;  ///< its pen origin's distance from its picture's left edge
};

/// One line of text cut into runs of one font, one direction and one script, in the order
/// they are seen (left to right). Each run is shaped by SDL_ttf with its own direction and
/// script; runs share one baseline and stand where their shaped advances (HarfBuzz's, with
/// their fractions) put them; pictures from a colour emoji font, which has a single
/// large bitmap size, are scaled down to the line's height.
///
/// The paragraph's direction comes from its first strong character unless given; runs are
/// ordered by the Unicode bidirectional algorithm (fribidi). Text after a NUL byte is ignored,
/// as everywhere text is drawn.
class ShapedLine {
public:
    /// Direction from the text's first strong character (left to right when it has none).
    static constexpr int kDirectionFromText = -1;

    /// The primary font is the FontSpec's, styled and borrowed; paragraphLevel is 0 (left to
    /// right), 1 (right to left) or kDirectionFromText.
    ShapedLine(const FontSpec& fontSpec, TTF_Font* primary, const std::string& text,
               int paragraphLevel = kDirectionFromText);

    /// Whether the text needs this path: a character the primary font lacks, a right-to-left
    /// character or a character that joins the one before it. Other text is drawn as one
    /// string by the primary font, exactly as it always was.
    static bool NeedsShaping(TTF_Font* primary, const std::string& text);
    /// The paragraph level (0 or 1) the text's first strong character gives.
    static int ParagraphLevelOf(const std::string& text);

    /// Width of the line in pixels: its runs' pictures, each placed with its pen origin where
    /// the shaped advances of the runs before it put it.
    int Width() const;
    /// The same width, taking the width of a run from known when a run of the same font,
    /// direction, script and characters was measured before (each run is shaped on its own,
    /// so its width does not depend on the runs beside it); runs measured now are added to known.
    int Width(std::vector<ShapedRunWidth>& known) const;
    /// Height of the line: the highest ascent above the baseline plus the deepest descent.
    int Height() const { return ascent + descent; }
    /// How far below the line's top its baseline lies: the highest ascent of its runs.
    int Ascent() const { return ascent; }
    /// The line on a transparent ARGB surface the caller frees; null when nothing could be drawn.
    SDL_Surface* Render(const FontSpec& fontSpec) const;

    /// One run of characters drawn by one font in one direction and script.
    struct Run {
        TTF_Font* font = nullptr;      ///< borrowed from the font cache
        std::string text;              ///< the run's characters in logical order
        int level = 0;                 ///< odd: right to left
        const char* script = nullptr;  ///< ISO 15924 tag, or null for unknown
        double scale = 1.0;            ///< below 1 for a colour emoji font's large bitmaps
        int width = 0;                 ///< shaped and scaled width in pixels
        int ascent = 0;                ///< scaled ascent of the run's font
        long advance = 0;              ///< shaped and scaled advance, 26.6 fixed point
        int penOffset = 0;             ///< pen origin's distance from the picture's left edge
        int left = 0;                  ///< the picture's left edge in the line
    };
    /// The runs from left to right, measured.
    const std::vector<Run>& Runs() const;

private:
    void MeasureHeights();
    void MeasureWidths(std::vector<ShapedRunWidth>* known = nullptr) const;
    static void SetAdvance(Run& run, const RunShape& shape);
    static int Place(std::vector<Run>& runs);

    mutable std::vector<Run> runs;  ///< widths filled in when first asked for
    mutable bool measured = false;
    mutable int lineWidth = 0;  ///< the runs placed, filled in with the widths
    int ascent = 0;
    int descent = 0;
};

/// Measures text as a ShapedLine in a fixed paragraph direction, for fitting shaped text.
/// The prefixes a fitting tries share most of their runs: each run is shaped once per object.
class ShapedTextMetrics : public StringUtils::ITextMetrics {
public:
    /// The font must outlive the object.
    ShapedTextMetrics(const FontSpec& fontSpec, TTF_Font* borrowedFont, int paragraphLevel)
        : textFont(fontSpec), font(borrowedFont), level(paragraphLevel)
    {
    }

    int MeasureText(const std::string& text, int& width, int& height) override;
    /// The runs measured so far, for drawing the fitted text without shaping them again.
    std::vector<ShapedRunWidth>& MeasuredRuns() { return knownRuns; }

private:
    FontSpec textFont;
    TTF_Font* font;  ///< borrowed, never closed here
    int level;
    std::vector<ShapedRunWidth> knownRuns;  ///< runs measured so far
};

}  // namespace padui_names
