// SPDX-License-Identifier: Zlib
#include "widgets/keyboard_layouts.h"

#include <map>

namespace sdl {

namespace {

std::vector<KeyCap> Characters(const std::vector<std::string>& texts)
{
    std::vector<KeyCap> row;
    row.reserve(texts.size());
    for (const std::string& text : texts) {
        row.push_back(KeyCap{KeyKind::Character, text, 1});
    }
    return row;
}

// The same on every page, so that space, backspace and Done stay where the thumb knows them.
std::vector<KeyCap> BottomRow(KeyPageKind kind)
{
    return {
        KeyCap{KeyKind::Symbols, kind == KeyPageKind::Symbols ? "ABC" : "?123", 2},
        KeyCap{KeyKind::Accents, kind == KeyPageKind::Accents ? "ABC" : "\xC3\xA0\xC3\xA9", 1},
        KeyCap{KeyKind::Space, "Space", 4},
        KeyCap{KeyKind::Backspace, "Del", 2},
        KeyCap{KeyKind::Done, "Done", 1},
    };
}

std::vector<KeyCap> WithShift(const std::vector<std::string>& texts)
{
    std::vector<KeyCap> row{KeyCap{KeyKind::Shift, "Shift", 1}};
    for (KeyCap& key : Characters(texts)) {
        row.push_back(key);
    }
    return row;
}

KeyPage Letters(LetterOrder order)
{
    const std::vector<std::string> digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    if (order == LetterOrder::Frequency) {
        // Found by swapping keys to shorten the moves between successive letters of an English
        // licence text; another English text it was not made from also types faster with it.
        return {Characters(digits), Characters({"'", "z", ".", "w", "h", "t", "f", "u", "y", "q"}),
                Characters({"j", "x", "g", "c", "n", "i", "o", "a", "l", "b"}),
                WithShift({"k", "v", "d", "e", "s", "r", "m", "p", ","}), BottomRow(KeyPageKind::Letters)};
    }
    if (order == LetterOrder::Alphabetical) {
        return {Characters(digits), Characters({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}),
                Characters({"k", "l", "m", "n", "o", "p", "q", "r", "s", "t"}),
                WithShift({"u", "v", "w", "x", "y", "z", ",", ".", "'"}), BottomRow(KeyPageKind::Letters)};
    }
    return {Characters(digits), Characters({"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"}),
            Characters({"a", "s", "d", "f", "g", "h", "j", "k", "l", "'"}),
            WithShift({"z", "x", "c", "v", "b", "n", "m", ",", "."}), BottomRow(KeyPageKind::Letters)};
}

KeyPage Symbols()
{
    return {Characters({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}),
            Characters({"!", "@", "#", "$", "%", "&", "*", "(", ")", "-"}),
            Characters({"_", "=", "+", ":", ";", "\"", "/", "?", "[", "]"}),
            Characters({"{", "}", "<", ">", "\\", "|", "~", "^", "`", "\xE2\x82\xAC"}),
            BottomRow(KeyPageKind::Symbols)};
}

// Ten to a row; the last row gets the shift key in front.
KeyPage AccentRows(const std::vector<std::string>& letters)
{
    KeyPage page;
    std::size_t next = 0;
    for (int row = 0; row < 4; ++row) {
        std::vector<KeyCap> keys;
        const std::size_t room = row == 3 ? KeyboardColumns - 1 : KeyboardColumns;
        if (row == 3) {
            keys.push_back(KeyCap{KeyKind::Shift, "Shift", 1});
        }
        for (std::size_t i = 0; i < room; ++i) {
            // Rows the language does not fill get its most common letters again, so that every
            // row spans the full width.
            keys.push_back(KeyCap{KeyKind::Character, letters[next % letters.size()], 1});
            ++next;
        }
        page.push_back(keys);
    }
    page.push_back(BottomRow(KeyPageKind::Accents));
    return page;
}

bool LanguageIs(const std::string& language, const char* code)
{
    return language.compare(0, 2, code) == 0 && (language.size() == 2 || language[2] == '-' || language[2] == '_');
}

KeyPage Accents(const std::string& language)
{
    const std::vector<std::string> german{"\xC3\xA4",     "\xC3\xB6", "\xC3\xBC",     "\xC3\x9F", "\xE2\x80\x9E",
                                          "\xE2\x80\x9C", "\xC3\xA9", "\xE2\x82\xAC", "@",        "-"};
    const std::vector<std::string> french{"\xC3\xA9", "\xC3\xA8", "\xC3\xAA", "\xC3\xAB",     "\xC3\xA0",
                                          "\xC3\xA2", "\xC3\xA7", "\xC3\xAE", "\xC3\xAF",     "\xC3\xB4",
                                          "\xC3\xBB", "\xC3\xB9", "\xC3\xBC", "\xC3\xBF",     "\xC5\x93",
                                          "\xC3\xA6", "\xC2\xAB", "\xC2\xBB", "\xE2\x82\xAC", "-"};
    if (LanguageIs(language, "de")) {
        return AccentRows(german);
    }
    if (LanguageIs(language, "fr")) {
        return AccentRows(french);
    }
    std::vector<std::string> both = french;
    for (const char* extra : {"\xC3\xA4", "\xC3\xB6", "\xC3\x9F", "\xC3\xB1", "\xC3\xA1", "\xC3\xAD", "\xC3\xB3",
                              "\xC3\xBA", "\xC3\xA5", "\xC3\xB8"}) {
        both.emplace_back(extra);
    }
    return AccentRows(both);
}

}  // namespace

KeyPage MakeKeyPage(KeyPageKind kind, LetterOrder order, const std::string& language)
{
    switch (kind) {
    case KeyPageKind::Symbols:
        return Symbols();
    case KeyPageKind::Accents:
        return Accents(language);
    case KeyPageKind::Letters:
    default:
        return Letters(order);
    }
}

std::string UpperCaseKeyText(const std::string& text)
{
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
        return std::string(1, static_cast<char>(text[0] - 'a' + 'A'));
    }
    // Latin-1's lower-case letters are their upper case plus 0x20 (U+00E0..U+00FE but U+00F7);
    // ß and ÿ have none on a key, and œ is U+0153 over U+0152.
    static const std::map<std::string, std::string> others{{"\xC5\x93", "\xC5\x92"}, {"\xC3\xBF", "\xC5\xB8"}};
    if (const auto it = others.find(text); it != others.end()) {
        return it->second;
    }
    if (text.size() == 2 && static_cast<unsigned char>(text[0]) == 0xC3) {
        const auto second = static_cast<unsigned char>(text[1]);
        const unsigned codePoint = 0xC0 + (second - 0x80);
        if (codePoint >= 0xE0 && codePoint <= 0xFE && codePoint != 0xF7) {
            return std::string{text[0], static_cast<char>(second - 0x20)};
        }
    }
    return text;
}

}  // namespace sdl
