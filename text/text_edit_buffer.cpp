// SPDX-License-Identifier: Zlib
#include "text/text_edit_buffer.h"

#include <algorithm>
#include <vector>

#include "text/unicode_text.h"

namespace sdl {

namespace {

// Writes one code point as one to four bytes: the lead byte's high bits give the sequence length,
// and each later byte carries six bits under a 10 prefix. U+20AC falls below 0x10000 and becomes
// E2 82 AC. The value is encoded as it comes, with no range test; Clean, the caller here, passes
// what DecodeUtf8 returned.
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

// U+0080 to U+009F are not counted as controls here, so Clean keeps them.
bool IsControl(char32_t value)
{
    return value < 0x20 || value == 0x7F;
}

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// An offset equal to the text's size comes back unchanged, since there is no byte there to
// inspect.
std::size_t CodePointStartAtOrBefore(const std::string& text, std::size_t offset)
{
    while (offset > 0 && offset < text.size() && IsContinuation(text[offset])) {
        --offset;
    }
    return offset;
}

// A place before `offset` where segmentation can start afresh: not inside a run of marks,
// joined emoji or flags, whose clusters depend on what came before them.
std::size_t SegmentStart(const std::string& text, std::size_t offset)
{
    std::size_t from = CodePointStartAtOrBefore(text, offset);
    while (from > 0 && from < text.size()) {
        const std::size_t previous = CodePointStartAtOrBefore(text, from - 1);
        // Four bytes hold the longest UTF-8 sequence, so the first decoded value is whole even
        // when the slice cuts the next character.
        const char32_t here = StringUtils::DecodeUtf8(text.substr(from, 4)).front().value;
        const char32_t before = StringUtils::DecodeUtf8(text.substr(previous, from - previous)).front().value;
        // Flags pair up from the start of their run: beginning at the second of four regional
        // indicators would join the second with the third. The walk therefore goes on until it
        // leaves the run or reaches the text's start.
        if (!StringUtils::ExtendsCluster(here) && !StringUtils::IsRegionalIndicator(here) && before != 0x200D) {
            break;
        }
        from = previous;
    }
    return from;
}

// A piece of the text around an offset, `context` bytes either side, starting where
// segmentation can start afresh: its cluster boundaries, in the text's offsets.
struct Piece {
    // Byte range of the piece, end excluded. It may begin more than `context` bytes before the
    // offset, because SegmentStart can walk further back.
    std::size_t from = 0;
    std::size_t to = 0;
    std::vector<std::size_t> cuts;
};

Piece PieceAround(const std::string& text, std::size_t offset, std::size_t context)
{
    Piece piece;
    // The comparison keeps the unsigned subtraction from wrapping near the start. Offset 100 with
    // context 64 starts the search at 36; offset 40 starts it at 0.
    piece.from = SegmentStart(text, offset > context ? offset - context : 0);
    piece.to = offset + context >= text.size() ? text.size() : CodePointStartAtOrBefore(text, offset + context);
    for (const std::size_t cut : StringUtils::GraphemeCutPositions(text.substr(piece.from, piece.to - piece.from))) {
        // Cuts are counted from the start of the substring, so the piece's own start is added to
        // each.
        piece.cuts.push_back(piece.from + cut);
    }
    return piece;
}

// Boundaries are found from a piece of the text that grows until it holds one: segmentation
// needs only a little context, and a pass over the whole text for every keystroke would make
// typing into a long field quadratic. A piece's own ends are boundaries only where the text ends.
std::size_t LastBoundaryAtOrBefore(const std::string& text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    // The context grows 64, 256, 1024 and so on, so a piece reaches the text's start in the end,
    // and the loop finishes there even without a cut.
    for (std::size_t context = 64;; context *= 4) {
        const Piece piece = PieceAround(text, offset, context);
        std::size_t found = std::string::npos;
        for (const std::size_t at : piece.cuts) {
            // A cut at the piece's start proves nothing unless it is the text's start. Later
            // matches overwrite earlier ones, leaving the last cut that qualifies.
            if (at <= offset && (at != piece.from || piece.from == 0)) {
                found = at;
            }
        }
        if (found != std::string::npos || piece.from == 0) {
            return found != std::string::npos ? found : 0;
        }
    }
}

std::size_t FirstBoundaryAfter(const std::string& text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    for (std::size_t context = 64;; context *= 4) {
        const Piece piece = PieceAround(text, offset, context);
        for (const std::size_t at : piece.cuts) {
            // A cut at the piece's end may just be where the slice stopped, with a combining mark
            // following it, so it counts only at the end of the text.
            if (at > offset && (at < piece.to || piece.to == text.size())) {
                return at;
            }
        }
        if (piece.to == text.size()) {
            return text.size();
        }
    }
}

}  // namespace

std::size_t TextEditBuffer::BoundaryAtOrBefore(const std::string& text, std::size_t offset)
{
    return LastBoundaryAtOrBefore(text, offset);
}

std::size_t TextEditBuffer::BoundaryAfter(const std::string& text, std::size_t offset)
{
    return FirstBoundaryAfter(text, offset);
}

// Decodes and encodes again, so malformed input leaves as well-formed bytes. Dropped controls
// leave no space behind: "a", newline, "b" becomes "ab".
std::string TextEditBuffer::Clean(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (const StringUtils::CodePoint& point : StringUtils::DecodeUtf8(utf8)) {
        // Tested before IsControl, which also matches zero and would merely skip it instead of
        // ending the text.
        if (point.value == 0) {
            break;
        }
        if (!IsControl(point.value)) {
            AppendUtf8(out, point.value);
        }
    }
    return out;
}

// Counts the bytes that start a character, so C3 A9 counts as one. Counts of adjoining slices add
// up to the count of the whole, which lets `length` be updated from the changed part alone.
std::int32_t TextEditBuffer::CountCodePoints(const std::string& utf8)
{
    std::int32_t count = 0;
    for (const char byte : utf8) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::int32_t TextEditBuffer::Length() const
{
    return length;
}

// Both offsets must be character boundaries with begin not past end. The caret is left for the
// caller to set.
void TextEditBuffer::Erase(std::size_t begin, std::size_t end)
{
    // Counted before the erase, while the bytes are still there.
    length -= CountCodePoints(text.substr(begin, end - begin));
    text.erase(begin, end - begin);
}

bool TextEditBuffer::Full() const
{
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
    // Counted as the cuts go, once over the piece: a long paste costs its length, not its square.
    std::size_t fitting = 0;
    // With room for 3, "ab" followed by "e" and U+0301 counts 1, 2, then 4 at its cuts, so "ab" is
    // kept. A first cluster larger than the room leaves an empty string, and Insert then returns
    // false.
    std::int32_t counted = 0;
    for (const std::size_t cut : StringUtils::GraphemeCutPositions(cleaned)) {
        counted += CountCodePoints(cleaned.substr(fitting, cut - fitting));
        if (counted > room) {
            break;
        }
        fitting = cut;
    }
    return cleaned.substr(0, fitting);
}

// The length is zeroed before Insert because FitToRoom subtracts it from the maximum; a stale
// value would shrink the room.
void TextEditBuffer::SetText(const std::string& newText)
{
    text.clear();
    length = 0;
    caret = 0;
    Insert(newText);
}

bool TextEditBuffer::Insert(const std::string& utf8)
{
    const std::string piece = FitToRoom(Clean(utf8));
    if (piece.empty()) {
        return false;
    }
    text.insert(caret, piece);
    // Length grows in code points and the caret in bytes: inserting C3 A9 adds 1 to one and 2 to
    // the other.
    length += CountCodePoints(piece);
    caret += piece.size();
    return true;
}

bool TextEditBuffer::DeleteBackward()
{
    if (caret == 0) {
        return false;
    }
    // Searching from one byte before the caret finds the start of the cluster that ends there.
    // After "e" and U+0301 the caret is at 3, the search from 2 gives 0, and all three bytes go.
    const std::size_t begin = BoundaryAtOrBefore(text, caret - 1);
    Erase(begin, caret);
    caret = begin;
    return true;
}

bool TextEditBuffer::DeleteForward()
{
    if (caret >= text.size()) {
        return false;
    }
    const std::size_t caretBefore = caret;
    // MoveRight serves to find the cluster's end; the caret is put back once the bytes between are
    // erased.
    MoveRight();
    Erase(caretBefore, caret);
    caret = caretBefore;
    return true;
}

bool TextEditBuffer::MoveLeft()
{
    if (caret == 0) {
        return false;
    }
    caret = BoundaryAtOrBefore(text, caret - 1);
    return true;
}

bool TextEditBuffer::MoveRight()
{
    if (caret >= text.size()) {
        return false;
    }
    caret = BoundaryAfter(text, caret);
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
    caret = BoundaryAtOrBefore(text, std::min(byteOffset, text.size()));
}

bool TextEditBuffer::ReplaceBeforeCaret(std::size_t begin, const std::string& replacement)
{
    // Limiting begin to the caret keeps `caret - begin` from wrapping; a begin past the caret
    // turns the call into a plain insertion.
    begin = BoundaryAtOrBefore(text, std::min(begin, caret));
    const std::string cleaned = Clean(replacement);
    // The resulting length is worked out before anything changes, so a refusal leaves text and
    // caret alone. At length 9 and maximum 10, replacing 3 code points with 5 would give 11 and is
    // refused.
    const std::int32_t after = Length() - CountCodePoints(text.substr(begin, caret - begin)) + CountCodePoints(cleaned);
    if (cleaned.empty() || (maximumLength > 0 && after > maximumLength)) {
        return false;  // a completion goes in whole or not at all
    }
    length = after;
    text.replace(begin, caret - begin, cleaned);
    caret = begin + cleaned.size();
    return true;
}

void TextEditBuffer::SetMaximumLength(std::int32_t codePoints)
{
    // A negative limit becomes 0, meaning none.
    maximumLength = std::max(codePoints, 0);
    if (maximumLength > 0 && Length() > maximumLength) {
        // Copied because the text is cleared before Insert cuts the old content to the new limit.
        // The caret then ends after what was kept; when nothing needs cutting it stays where it
        // was.
        const std::string whole = text;
        text.clear();
        length = 0;
        caret = 0;
        Insert(whole);
    }
}

}  // namespace sdl
