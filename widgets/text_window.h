// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The part of a one-line field's text that the field renders: the characters around the caret
/// that can come into sight, never the whole line, so that a keystroke costs what is in sight
/// however long the text, and no texture is wider than a GPU takes.
///
/// The rule, stated once here. `reach` is the field's inner width in pixels (at most
/// MaxReach). The window holds at least `reach` pixels of text before the caret and after it
/// (or up to the text's start and end), so that whatever scroll keeps the caret inside shows
/// only the window. Its start stays put while the caret moves and text is typed, until the
/// caret passes it or the text before the caret grows past three times the reach (or past
/// MaxSideBytes); it is then placed again, `reach` pixels before the caret. Every cut falls
/// between user-perceived characters, found from the text around it. Each side is at most
/// MaxSideBytes, whatever the text: what it costs to measure is bounded.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace sdl {

/// Which bytes of a long line a field renders around its caret.
class TextWindow {
public:
    /// The width in pixels of the bytes from `from` to `to` as the field draws them.
    using Measure = std::function<std::int32_t(std::size_t from, std::size_t to)>;

    static constexpr std::int32_t MaxReach = 1600;     ///< pixels each side; the texture stays under 8,192
    static constexpr std::size_t MaxSideBytes = 4096;  ///< bytes each side, whatever they measure
    static constexpr std::int32_t Unknown = -1;        ///< StartShift when the shift was not measured

    /// Places the window for the text and caret (see the file comment); true when its start
    /// moved. Nothing is measured when the text, caret and reach are as at the last call.
    bool Follow(const std::string& text, std::size_t caret, std::int32_t reach, const Measure& measure);
    /// Forgets the window: the text was replaced and is placed afresh at the next Follow.
    void Reset() { placed = false; }

    /// The window's first byte in the text.
    std::size_t Begin() const { return begin; }
    /// One past its last byte.
    std::size_t End() const { return end; }
    /// Pixels the start moved toward the end at the last Follow that moved it: 0 when the text
    /// was placed afresh, Unknown when the caret went before the start or it jumped farther
    /// than MaxSideBytes.
    std::int32_t StartShift() const { return startShift; }

private:
    std::size_t begin = 0;
    std::size_t end = 0;
    bool placed = false;
    std::int32_t startShift = Unknown;
    // What the last Follow saw: edits happen at the caret, inside the window, so these tell
    // whether anything changed.
    std::size_t seenSize = 0;
    std::size_t seenCaret = 0;
    std::int32_t seenReach = 0;
    std::string seenBytes;
};

}  // namespace sdl
