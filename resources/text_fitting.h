// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Shortens one line of text to a pixel width, optionally with "...".

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "i_text_metrics.h"

inline namespace padui_names {  // linker names of padui's own: see app/log.h

namespace StringUtils {

/// A text narrower than the maximum is returned unchanged. Otherwise the longest prefix
/// that fits is found by bisection; prefixes end on UTF-8 code-point boundaries, so a
/// multi-byte character is never cut in half. When not even one character (with "...",
/// when asked for) fits, the result is empty.
std::string FitTextToWidth(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis);

/// The same bisection over the given cut positions (byte offsets, ascending, from 0 to the
/// text's length): shaped text is cut only between grapheme clusters.
std::string FitTextToWidth(ITextMetrics& metrics, const std::string& text, std::int32_t maximumWidth, bool ellipsis,
                           const std::vector<std::size_t>& cuts);

}  // namespace StringUtils

}  // namespace padui_names
