// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What a search sees of what a person typed: the words, not the spaces around them. A chosen
/// suggestion ends in a space (so that the next word can follow), a pasted text may begin with
/// one, and two spaces between words are as good as one; none of that should change what is
/// found or make the search run again.
///
/// The rule, stated once here: every run of white space (the standard's White_Space property:
/// spaces and tabs, line ends, the no-break space, the ideographic space) becomes one ASCII
/// space, and none is left at either end. Everything else is kept byte for byte, case and
/// accents included (matching folds those, text/text_match.h). A malformed byte stands for
/// itself.

#include <string>
#include <string_view>

namespace sdl {

/// The query form of a typed text (see the file comment): "  Game   10 " gives "Game 10".
std::string SearchQuery(std::string_view text);

}  // namespace sdl
