// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The initial a title is filed under in a list sorted by title: its first character, case
/// folded and stripped of accents ("Éclair" and "eclair" are under "e", "ß" under "s"), or "#"
/// for a title that starts with anything but a letter (digits, symbols, nothing at all, bytes
/// that are not UTF-8). Letters of every script are initials of their own ("ω", "я").

#include <string>

namespace sdl {

/// The folded initial of a title, as UTF-8: one letter, or "#".
std::string TitleInitial(const std::string& title);

/// An initial as a strip shows it: upper case ("é" shows as "E"), "#" as it is.
std::string ShownInitial(const std::string& initial);

/// The group every title that does not start with a letter is filed under.
constexpr const char* kOtherInitial = "#";

}  // namespace sdl
