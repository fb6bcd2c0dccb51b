// SPDX-License-Identifier: Zlib
#include "resources/image_text_formats.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "render/svg/svg_tags.h"

namespace sdl {

namespace {

// Any number larger than a side can be is as good as this one, and never overflows.
constexpr std::int64_t kHugeNumber = std::int64_t{1} << 40;

bool IsSpace(unsigned char c)
{
    return std::isspace(c) != 0;
}

// Reads a text header from `at` on, never past the end.
struct TextCursor {
    const ImageBytes& bytes;
    std::size_t at;

    [[nodiscard]] bool AtEnd() const { return at >= bytes.size; }
    [[nodiscard]] unsigned char Peek() const { return bytes.data[at]; }
    // Past white space, and past '#' comments to the end of their line where `comments` says.
    void SkipSpace(bool comments)
    {
        while (!AtEnd() && (IsSpace(Peek()) || (comments && Peek() == '#'))) {
            if (Peek() == '#') {  // to the end of its line, either kind
                while (!AtEnd() && Peek() != '\n' && Peek() != '\r') {
                    ++at;
                }
            } else {
                ++at;
            }
        }
    }
    // A decimal number, with a sign where `sign` allows one; false when none is there.
    bool Number(std::int64_t& value, bool sign)
    {
        const bool negative = sign && !AtEnd() && Peek() == '-';
        at += (sign && !AtEnd() && (Peek() == '-' || Peek() == '+')) ? 1 : 0;
        const std::size_t start = at;
        value = 0;
        for (; !AtEnd() && std::isdigit(Peek()) != 0; ++at) {
            value = std::min(kHugeNumber, value * 10 + (Peek() - '0'));
        }
        value = negative ? -value : value;
        return at > start;
    }
    // The next line's start, after the current one's end.
    void NextLine()
    {
        while (!AtEnd() && Peek() != '\n') {
            ++at;
        }
        at += AtEnd() ? 0 : 1;
    }
    bool LineStartsWith(const char* text) const { return bytes.Matches(at, text, std::strlen(text)); }
};

// Two numbers, each after white space (and comments where `comments` says).
HeaderReading TwoNumbers(TextCursor cursor, bool comments, bool sign, DeclaredPictureSize& size)
{
    std::int64_t width = 0;
    std::int64_t height = 0;
    cursor.SkipSpace(comments);
    if (!cursor.Number(width, sign)) {
        return HeaderReading::CutShort;
    }
    cursor.SkipSpace(comments);
    if (!cursor.Number(height, sign)) {
        return HeaderReading::CutShort;
    }
    size.width = width;
    size.height = height;
    return HeaderReading::Declared;
}

}  // namespace

bool IsPnm(const ImageBytes& bytes)
{
    return bytes.Has(0, 3) && bytes.data[0] == 'P' && bytes.data[1] >= '1' && bytes.data[1] <= '6' &&
           IsSpace(bytes.data[2]);
}

HeaderReading PnmSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    return TwoNumbers(TextCursor{bytes, 2}, true, false, size);
}

bool IsPam(const ImageBytes& bytes)
{
    return bytes.Matches(0, "P7", 2) && bytes.Has(2, 1) && IsSpace(bytes.data[2]) && !IsXv(bytes);
}

// Lines of a keyword and a value up to ENDHDR; WIDTH and HEIGHT give the size.
HeaderReading PamSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    std::int64_t sides[2] = {-1, -1};
    for (TextCursor cursor{bytes, 3}; !cursor.AtEnd() && !cursor.LineStartsWith("ENDHDR"); cursor.NextLine()) {
        cursor.SkipSpace(false);
        for (int side = 0; side < 2; ++side) {
            const char* keyword = side == 0 ? "WIDTH" : "HEIGHT";
            if (cursor.LineStartsWith(keyword)) {
                cursor.at += std::strlen(keyword);
                cursor.SkipSpace(false);
                cursor.Number(sides[side], false);
            }
        }
    }
    if (sides[0] < 0 || sides[1] < 0) {
        return HeaderReading::CutShort;
    }
    size.width = sides[0];
    size.height = sides[1];
    return HeaderReading::Declared;
}

bool IsXv(const ImageBytes& bytes)
{
    return bytes.Matches(0, "P7 332", 6);
}

// The header's lines as the decoder reads them: carriage returns dropped wherever they are.
std::vector<std::string> XvLines(const ImageBytes& bytes)
{
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < bytes.size; ++at) {
        if (bytes.data[at] == '\n') {
            lines.emplace_back();
        } else if (bytes.data[at] != '\r') {
            lines.back() += static_cast<char>(bytes.data[at]);
        }
    }
    return lines;
}

// The size is the line after the one that ends the comments, as the decoder reads it.
HeaderReading XvSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    const std::vector<std::string> lines = XvLines(bytes);
    for (std::size_t line = 1; line + 1 < lines.size(); ++line) {
        if (lines[line].rfind("#BUILTIN:", 0) == 0) {
            break;
        }
        if (lines[line].rfind("#END_OF_COMMENTS", 0) == 0) {
            const std::string& sides = lines[line + 1];
            const ImageBytes text{reinterpret_cast<const unsigned char*>(sides.data()), sides.size(), std::string()};
            return TwoNumbers(TextCursor{text, 0}, false, true, size);
        }
    }
    return HeaderReading::CutShort;
}

bool IsXpm(const ImageBytes& bytes)
{
    return bytes.Matches(0, "/* XPM */", 9);
}

// The first quoted string holds "width height colours characters-per-pixel".
HeaderReading XpmSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    const void* quote = std::memchr(bytes.data + 9, '"', bytes.size - 9);
    if (quote == nullptr) {
        return HeaderReading::CutShort;
    }
    return TwoNumbers(
        TextCursor{bytes, static_cast<std::size_t>(static_cast<const unsigned char*>(quote) - bytes.data) + 1}, false,
        true, size);
}

bool IsSvg(const ImageBytes& bytes)
{
    const std::size_t length = std::min<std::size_t>(bytes.size, 4095);
    const void* nul = std::memchr(bytes.data, '\0', length);
    const std::size_t searched =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - bytes.data) : length;
    const std::string head(reinterpret_cast<const char*>(bytes.data), searched);
    return head.find("<svg") != std::string::npos;
}

namespace {

// Pixels per unit at 96 per inch, as the parser converts them; a font-relative length is
// taken at a large font so as not to under-read it; a percentage of nothing is nothing.
double PixelsPerUnit(const char* unit)
{
    struct Unit {
        const char* name;
        double pixels;
    };
    static const Unit kUnits[] = {{"px", 1.0},         {"pt", 96.0 / 72.0}, {"pc", 96.0 / 6.0},
                                  {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0},
                                  {"em", 16.0},        {"ex", 16.0},        {"%", 0.0}};
    for (const Unit& known : kUnits) {
        if (std::strncmp(unit, known.name, std::strlen(known.name)) == 0) {
            return known.pixels;
        }
    }
    return 1.0;  // user units
}

// A number as the parser reads one: sign, digits, fraction, exponent; `end` is after it.
double SvgNumber(const char* text, const char** end)
{
    const char* s = text;
    s += (*s == '+' || *s == '-') ? 1 : 0;
    while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
        ++s;
    }
    if (*s == '.') {
        ++s;
        while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
            ++s;
        }
    }
    if ((*s == 'e' || *s == 'E') &&
        (std::isdigit(static_cast<unsigned char>(s[1])) != 0 || s[1] == '+' || s[1] == '-')) {
        s += 2;
        while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
            ++s;
        }
    }
    *end = s;
    return std::strtod(std::string(text, s).c_str(), nullptr);
}

double SvgLength(const std::string& value)
{
    const char* s = value.c_str();
    while (IsSpace(static_cast<unsigned char>(*s))) {
        ++s;
    }
    const char* unit = nullptr;
    const double number = SvgNumber(s, &unit);
    return number * PixelsPerUnit(unit);
}

// The view box's width and height, when its text gives them (the parser stops at the first
// number missing).
void ReadViewBox(const std::string& value, double& width, double& height)
{
    const char* s = value.c_str();
    double numbers[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        while (*s != '\0' && (IsSpace(static_cast<unsigned char>(*s)) || *s == '%' || *s == ',')) {
            ++s;
        }
        if (*s == '\0') {
            break;
        }
        numbers[i] = SvgNumber(s, &s);
        if (i == 2) {
            width = numbers[2];
        } else if (i == 3) {
            height = numbers[3];
        }
    }
}

// What the parser keeps of the svg elements, each overwriting what an earlier one set.
struct SvgSizes {
    double width = 0;
    double height = 0;
    double viewWidth = 0;
    double viewHeight = 0;

    void Attribute(const std::string& name, const std::string& value)
    {
        if (name == "width") {
            width = SvgLength(value);
        } else if (name == "height") {
            height = SvgLength(value);
        } else if (name == "viewBox") {
            ReadViewBox(value, viewWidth, viewHeight);
        }
    }
};

// The attributes of one tag, split as the parser splits them: a name up to white space or
// '=', a value in the next pair of matching quotes. The parser keeps at most 127.
void ReadAttributes(const char* s, const char* end, SvgSizes& sizes)
{
    for (int count = 0; s < end && count < 127; ++count) {
        while (s < end && IsSpace(static_cast<unsigned char>(*s))) {
            ++s;
        }
        if (s == end || *s == '/') {
            return;
        }
        const char* name = s;
        while (s < end && !IsSpace(static_cast<unsigned char>(*s)) && *s != '=') {
            ++s;
        }
        const std::string attribute(name, s);
        s += s < end ? 1 : 0;
        while (s < end && *s != '"' && *s != '\'') {
            ++s;
        }
        if (s == end) {
            return;
        }
        const char quote = *s++;
        const char* value = s;
        while (s < end && *s != quote) {
            ++s;
        }
        sizes.Attribute(attribute, std::string(value, s));
        s += s < end ? 1 : 0;
    }
}

// Whether the tag [begin, end) opens an element named exactly "svg", as the parser names it
// (up to white space).
const char* SvgElementAttributes(const char* begin, const char* end)
{
    const char* s = begin;
    while (s < end && IsSpace(static_cast<unsigned char>(*s))) {
        ++s;
    }
    const bool named =
        end - s >= 3 && std::strncmp(s, "svg", 3) == 0 && (end - s == 3 || IsSpace(static_cast<unsigned char>(s[3])));
    return named ? s + 3 : nullptr;
}

std::int64_t Pixels(double length)
{
    const auto huge = static_cast<double>(kHugeNumber);
    return static_cast<std::int64_t>(std::ceil(std::max(-huge, std::min(huge, length))));
}

}  // namespace

HeaderReading SvgSize(const ImageBytes& bytes, DeclaredPictureSize& size)
{
    std::string text(reinterpret_cast<const char*>(bytes.data), bytes.size);
    SvgSizes sizes;
    ForEachTag(text.data(), [&sizes](char* begin, const char* end) {
        if (const char* attributes = SvgElementAttributes(begin, end)) {
            ReadAttributes(attributes, end, sizes);
        }
        return true;
    });
    const double width = sizes.width != 0 ? sizes.width : sizes.viewWidth;
    const double height = sizes.height != 0 ? sizes.height : sizes.viewHeight;
    // NaN compares unequal to everything: taken as unbounded too.
    if (!(width != 0 && height != 0) || std::isnan(width) || std::isnan(height)) {
        return HeaderReading::Unbounded;
    }
    size.width = Pixels(width);
    size.height = Pixels(height);
    return HeaderReading::Declared;
}

}  // namespace sdl
