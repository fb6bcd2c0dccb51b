// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The key grids of the on-screen keyboard, as data: letters in two orders, numbers and
/// symbols, and the accented letters of a language. Every page has the same bottom row
/// (page switch, accents, space, backspace, Done) and rows of the same width in columns, so
/// the highlight moves between pages and rows predictably.

#include <cstdint>
#include <string>
#include <vector>

namespace sdl {

/// What a key does when pressed.
enum class KeyKind : std::int32_t {
    Character = 0,  ///< types its text (in upper case while shifted, where it has one)
    Shift = 1,      ///< once: the next letter in upper case; twice: caps lock; again: off
    Symbols = 2,    ///< switches between the letters and the numbers-and-symbols page
    Accents = 3,    ///< switches between the letters and the language's accented letters
    Space = 4,      ///< types a space
    Backspace = 5,  ///< deletes the character before the caret
    Done = 6        ///< submits the text and closes the keyboard
};

/// One key: what it shows and types, and how many columns it spans.
struct KeyCap {
    KeyKind kind = KeyKind::Character;  ///< what pressing it does
    std::string text;                   ///< typed by a character key; shown by the others as their label
    std::int32_t span = 1;              ///< columns taken in its row
};

/// A page of keys, top row first; every row spans KeyboardColumns columns.
using KeyPage = std::vector<std::vector<KeyCap>>;

/// The order of the letters on the letters page.
enum class LetterOrder : std::int32_t {
    Qwerty = 0,        ///< as on a typewriter
    Alphabetical = 1,  ///< a to z, row by row
    /// Letters that follow each other often in English sit close together, so a pad reaches
    /// the next one in the fewest moves (bench/keyboard_bench.cpp measures it).
    Frequency = 2
};

/// Which page a keyboard shows.
enum class KeyPageKind : std::int32_t { Letters = 0, Symbols = 1, Accents = 2 };

/// Columns of every row.
constexpr std::int32_t KeyboardColumns = 10;

/// The page of the given kind; the accents page is the language's ("de", "fr", or a tag
/// starting with them, such as "fr-CA"; any other language gets both sets).
KeyPage MakeKeyPage(KeyPageKind kind, LetterOrder order, const std::string& language);
/// The upper-case form of a character key's text (ASCII and the accented letters of the
/// pages); text with no upper case comes back as it is.
std::string UpperCaseKeyText(const std::string& text);

}  // namespace sdl
