// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Shortens one line of text to a pixel width, optionally with "...".

#include <cstdint>
#include <string>

#include "i_text_metrics.h"

namespace StringUtils {

/// A text narrower than the maximum is returned unchanged. Otherwise the longest prefix
/// that fits is found by bisection; prefixes end on UTF-8 code-point boundaries, so a
/// multi-byte character is never cut in half. When not even one character (with "...",
/// when asked for) fits, the result is empty.
std::string FitTextToWidth(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis);

}  // namespace StringUtils
