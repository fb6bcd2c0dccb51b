// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The text of a one-line field being edited and its caret, with no drawing: what typing,
/// deleting and moving the caret do to the bytes.
///
/// Rules, stated once here:
/// - The text is always valid UTF-8. Inserted text is cleaned first: each malformed byte
///   sequence becomes U+FFFD, control characters (below U+0020, and U+007F) are dropped, and
///   a NUL ends the inserted text.
/// - The caret stands between user-perceived characters (grapheme clusters), never inside a
///   combining sequence or a joined emoji; it moves and deletes by whole clusters.
/// - `maximumLength` counts code points (0: no limit). An insertion that would pass it is cut
///   at the last whole cluster that fits, so a long paste keeps its beginning; at the maximum
///   nothing more goes in.

#include <cstddef>
#include <cstdint>
#include <string>

namespace sdl {

/// The text of a one-line field and its caret, edited by whole user-perceived characters.
class TextEditBuffer {
public:
    /// Replaces the whole text (cleaned and cut to the maximum) and puts the caret at its end.
    void SetText(const std::string& newText);
    /// Inserts at the caret, cleaned and cut to what the maximum leaves; the caret follows
    /// what went in. Returns whether anything went in.
    bool Insert(const std::string& utf8);
    /// Deletes the character before the caret; false at the start.
    bool DeleteBackward();
    /// Deletes the character after the caret; false at the end.
    bool DeleteForward();
    /// Moves the caret one character left (toward the start); false when it is there already.
    bool MoveLeft();
    /// Moves the caret one character right (toward the end); false when it is there already.
    bool MoveRight();
    /// Puts the caret at the start; false when it was there.
    bool MoveHome();
    /// Puts the caret at the end; false when it was there.
    bool MoveEnd();
    /// Puts the caret at a byte offset, moved down to the nearest character boundary.
    void SetCaret(std::size_t byteOffset);
    /// Replaces the bytes from `begin` to the caret with `replacement` (a suggestion chosen for
    /// the word being typed), whole or not at all (false when it would pass the maximum); the
    /// caret follows the replacement.
    bool ReplaceBeforeCaret(std::size_t begin, const std::string& replacement);

    /// Sets the limit in code points (0: none) and cuts the text to it.
    void SetMaximumLength(std::int32_t codePoints);
    /// The limit in code points; 0 for none.
    std::int32_t MaximumLength() const { return maximumLength; }
    /// The text, valid UTF-8.
    const std::string& Text() const { return text; }
    /// The caret's byte offset in the text, on a character boundary.
    std::size_t Caret() const { return caret; }
    /// Code points in the text.
    std::int32_t Length() const;
    /// Whether the text is at the maximum length.
    bool Full() const;

    /// The text cleaned as Insert cleans it: valid UTF-8, no control characters, up to a NUL.
    static std::string Clean(const std::string& utf8);
    /// Code points in a valid UTF-8 text.
    static std::int32_t CountCodePoints(const std::string& utf8);
    /// The last character boundary at or before a byte offset of the text, found from the text
    /// around it (its cost does not grow with the text).
    static std::size_t BoundaryAtOrBefore(const std::string& text, std::size_t offset);
    /// The first character boundary after a byte offset (the text's length at its end), found
    /// the same way.
    static std::size_t BoundaryAfter(const std::string& text, std::size_t offset);

private:
    std::string FitToRoom(const std::string& cleaned) const;
    void Erase(std::size_t begin, std::size_t end);

    std::string text;
    std::int32_t length = 0;  ///< code points in the text, kept as it changes
    std::size_t caret = 0;
    std::int32_t maximumLength = 0;
};

}  // namespace sdl
