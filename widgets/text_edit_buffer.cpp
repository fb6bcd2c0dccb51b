// SPDX-License-Identifier: Zlib
#include "widgets/text_edit_buffer.h"

#include <algorithm>
#include <vector>

#include "resources/unicode_text.h"

namespace sdl {

namespace {

// Encodes one code point by range: the lead byte's high bits tell how many bytes follow, and each
// following byte carries six bits under 0x80. U+2022 takes the third branch and gives E2 80 A2.
void AppendUtf8(std::string& out, char32_t value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

bool IsControl(char32_t value)
{
    return value < 0x20 || value == 0x7F;
}

// The cluster boundary at or before `offset`.
std::size_t BoundaryAtOrBefore(const std::vector<std::size_t>& cuts, std::size_t offset)
{
    // The cuts must be in ascending order. upper_bound finds the first cut past the offset, so the
    // one before it is the answer: with cuts 1, 4, 5 and offset 3 it returns 1.
    auto it = std::upper_bound(cuts.begin(), cuts.end(), offset);
    return it == cuts.begin() ? 0 : *(it - 1);
}

}  // namespace

// Decodes and encodes again, dropping control characters such as tabs, line breaks and DEL, so the
// text stays on one line.
std::string TextEditBuffer::Clean(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (const StringUtils::CodePoint& point : StringUtils::DecodeUtf8(utf8)) {
        // Text ends at the first NUL; whatever follows it is dropped too.
        if (point.value == 0) {
            break;
        }
        if (!IsControl(point.value)) {
            AppendUtf8(out, point.value);
        }
    }
    return out;
}

std::int32_t TextEditBuffer::CountCodePoints(const std::string& utf8)
{
    std::int32_t count = 0;
    for (const char byte : utf8) {
        // Continuation bytes have the form 10xxxxxx; counting the others counts code points, so
        // "e" with a combining accent is three bytes but counts two.
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::int32_t TextEditBuffer::Length() const
{
    return CountCodePoints(text);
}

bool TextEditBuffer::Full() const
{
    // The limit is in code points, while the caret is a byte offset; a limit of 0 means none.
    return maximumLength > 0 && Length() >= maximumLength;
}

// As much of the cleaned text as the room left takes, cut after its last whole cluster.
std::string TextEditBuffer::FitToRoom(const std::string& cleaned) const
{
    if (maximumLength <= 0) {
        return cleaned;
    }
    const std::int32_t room = maximumLength - Length();
    if (room <= 0) {
        return std::string();
    }
    if (CountCodePoints(cleaned) <= room) {
        return cleaned;
    }
    std::size_t fitting = 0;
    for (const std::size_t cut : StringUtils::GraphemeCutPositions(cleaned)) {
        // A cluster goes in whole or not at all: with room for 3, two accented letters of two code
        // points each are cut after the first. If even the first does not fit, the result is
        // empty.
        if (CountCodePoints(cleaned.substr(0, cut)) > room) {
            break;
        }
        fitting = cut;
    }
    return cleaned.substr(0, fitting);
}

void TextEditBuffer::SetText(const std::string& newText)
{
    text.clear();
    caret = 0;
    // Inserting into the emptied buffer applies the same cleaning and limit as typing, and leaves
    // the caret at the end.
    Insert(newText);
}

bool TextEditBuffer::Insert(const std::string& utf8)
{
    // Clean first, so that dropped characters use up no room.
    const std::string piece = FitToRoom(Clean(utf8));
    if (piece.empty()) {
        return false;
    }
    text.insert(caret, piece);
    caret += piece.size();
    return true;
}

bool TextEditBuffer::DeleteBackward()
{
    if (caret == 0) {
        return false;
    }
    // Searching from caret - 1 finds the boundary strictly before the caret; from the caret itself
    // it could return the caret and delete nothing.
    const std::size_t begin = BoundaryAtOrBefore(StringUtils::GraphemeCutPositions(text), caret - 1);
    text.erase(begin, caret - begin);
    caret = begin;
    return true;
}

bool TextEditBuffer::DeleteForward()
{
    if (caret >= text.size()) {
        return false;
    }
    const std::size_t caretBefore = caret;
    // MoveRight is borrowed to find where the next cluster ends; the caret is put back after the
    // erase.
    MoveRight();
    text.erase(caretBefore, caret - caretBefore);
    caret = caretBefore;
    return true;
}

bool TextEditBuffer::MoveLeft()
{
    if (caret == 0) {
        return false;
    }
    caret = BoundaryAtOrBefore(StringUtils::GraphemeCutPositions(text), caret - 1);
    return true;
}

bool TextEditBuffer::MoveRight()
{
    if (caret >= text.size()) {
        return false;
    }
    const std::vector<std::size_t> cuts = StringUtils::GraphemeCutPositions(text);
    // Needs a cut beyond the caret, so the cut list has to reach the text's end.
    caret = *std::upper_bound(cuts.begin(), cuts.end(), caret);
    return true;
}

bool TextEditBuffer::MoveHome()
{
    const bool moved = caret != 0;
    caret = 0;
    return moved;
}

bool TextEditBuffer::MoveEnd()
{
    const bool moved = caret != text.size();
    caret = text.size();
    return moved;
}

void TextEditBuffer::SetCaret(std::size_t byteOffset)
{
    caret = BoundaryAtOrBefore(StringUtils::GraphemeCutPositions(text), std::min(byteOffset, text.size()));
}

bool TextEditBuffer::ReplaceBeforeCaret(std::size_t begin, const std::string& replacement)
{
    // Clamped to the caret and moved back to a cluster boundary, so the replaced range never
    // starts inside a cluster.
    begin = BoundaryAtOrBefore(StringUtils::GraphemeCutPositions(text), std::min(begin, caret));
    const std::string cleaned = Clean(replacement);
    // The length once replaced: 10 code points with 3 swapped for 5 give 12, refused under a limit
    // of 11.
    const std::int32_t after = Length() - CountCodePoints(text.substr(begin, caret - begin)) + CountCodePoints(cleaned);
    if (cleaned.empty() || (maximumLength > 0 && after > maximumLength)) {
        return false;  // a completion goes in whole or not at all
    }
    text.replace(begin, caret - begin, cleaned);
    caret = begin + cleaned.size();
    return true;
}

void TextEditBuffer::SetMaximumLength(std::int32_t codePoints)
{
    maximumLength = std::max(codePoints, 0);
    if (maximumLength > 0 && Length() > maximumLength) {
        // A copy, because the text is cleared before Insert reads it.
        const std::string whole = text;
        text.clear();
        caret = 0;
        Insert(whole);
    }
}

}  // namespace sdl
