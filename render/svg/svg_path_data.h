// SPDX-License-Identifier: Zlib
#pragma once
// Path data rewritten so that the parser, which reads every run of digits as one number,
// reads it right: arc flags written without separators ("a7 7 0 100 14" is the flags 1 and
// 0 and the point 0, 14) and numbers run together ("1.5.5", "1-2") come out one token each.

#include <string>

namespace sdl {

// The same path with each command and number separated by a space; data that is not path
// syntax is returned as it is, for the parser to read as far as it can.
std::string NormalisePathData(const std::string& data);

}  // namespace sdl
