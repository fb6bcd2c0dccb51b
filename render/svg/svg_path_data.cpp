// SPDX-License-Identifier: Zlib
#include "render/svg/svg_path_data.h"

#include <cctype>
#include <cstring>

namespace sdl {

namespace {

bool IsDigit(char c)
{
    // The cast keeps bytes above 127 from reaching isdigit as negative values, which it does not
    // accept.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of the number at `s`, or 0 when none starts there.
size_t NumberLength(const char* s)
{
    size_t n = 0;
    if (s[n] == '+' || s[n] == '-') {
        ++n;
    }
    size_t digits = 0;
    for (; IsDigit(s[n]); ++n, ++digits) {
    }
    if (s[n] == '.') {
        ++n;
        for (; IsDigit(s[n]); ++n, ++digits) {
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (s[n] == 'e' || s[n] == 'E') {
        // An exponent counts only with a digit behind it: 2e3 has length 3, but in 2em only the 2
        // is taken.
        size_t e = n + 1;
        if (s[e] == '+' || s[e] == '-') {
            ++e;
        }
        if (IsDigit(s[e])) {
            for (n = e; IsDigit(s[n]); ++n) {
            }
        }
    }
    return n;
}

bool IsSeparator(char c)
{
    return c == ',' || std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string NormalisePathData(const std::string& data)
{
    std::string out;
    out.reserve(data.size() + data.size() / 4);
    const char* s = data.c_str();
    char command = 0;
    size_t argument = 0;  // index of the next argument of the current command
    while (*s != '\0') {
        if (IsSeparator(*s)) {
            ++s;
            continue;
        }
        // The loop condition has ruled out the zero byte, which strchr would find as well.
        if (std::strchr("MmLlHhVvCcSsQqTtAaZz", *s) != nullptr) {
            command = *s++;
            argument = 0;
            out += command;
            out += ' ';
            continue;
        }
        const bool arc = command == 'a' || command == 'A';
        // An arc takes seven arguments, and further sets may follow without a new letter, hence
        // the remainder. Slots 3 and 4 are the flags, one digit each: a7 7 0 100 14 becomes a 7 7
        // 0 1 0 0 14.
        const size_t slot = argument % 7;
        size_t length = arc && (slot == 3 || slot == 4) && (*s == '0' || *s == '1') ? 1 : NumberLength(s);
        if (length == 0) {
            return data;
        }
        out.append(s, length);
        out += ' ';
        s += length;
        ++argument;
    }
    return out;
}

}  // namespace sdl
