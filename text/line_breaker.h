// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Where a text may be broken into lines, by the Unicode line-breaking algorithm (UAX #14) as
/// ICU's line break iterator implements it, with ICU's root tailoring.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sdl {

/// One place a line may end: before the byte at `offset`.
struct LineBreak {
    std::size_t offset = 0;  ///< byte offset in the text; the text's length for its end
    bool mandatory = false;  ///< after a line or paragraph separator (a newline): the line must end here
};

/// Finds the line break opportunities of UTF-8 texts. Keeps one ICU iterator for all the texts
/// it is given, so a paragraph laid out again costs no new iterator. Loop's thread (or any one
/// thread per object).
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// Every opportunity after the text's start, in order, the text's end last (mandatory when
    /// the text ends in a newline). Malformed UTF-8 counts as U+FFFD; text after a NUL byte is
    /// ignored, as everywhere text is drawn. Empty for an empty text, and (logged once) when
    /// ICU cannot make an iterator, in which case the text breaks only at its end.
    std::vector<LineBreak> Breaks(const std::string& text);

private:
    struct Iterator;
    std::unique_ptr<Iterator> iterator;  ///< null when ICU could not make one
};

}  // namespace sdl
