#pragma once
// Measures one line of UTF-8 text in pixels.

#include <string>

namespace StringUtils {

class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // Returns 0 on success, like the measuring call it stands for.
    virtual int MeasureText(const std::string& text, int& width, int& height) = 0;
};

}  // namespace StringUtils
