// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Measures one line of UTF-8 text in pixels.

#include <string>

inline namespace padui_names {  // linker names of padui's own: see app/log.h

/// Text helpers that do not depend on how text is drawn.
namespace StringUtils {

/// Measures one line of UTF-8 text in pixels, so that fitting can be tested without fonts.
class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    /// Returns 0 on success, like the measuring call it stands for.
    virtual int MeasureText(const std::string& text, int& width, int& height) = 0;
};

}  // namespace StringUtils

}  // namespace padui_names
