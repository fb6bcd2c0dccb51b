// SPDX-License-Identifier: Zlib
#include "text/line_breaker.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include "app/log.h"

namespace sdl {

// Turns a UTF-8 text into the ordered list of byte offsets where a line may end. The constructor
// opens one ICU line iterator, owned through this wrapper, and Breaks points it at each text in
// turn, then detaches it. That shared position is why one object must not serve two threads at
// once. With no iterator, or when ICU refuses a text, newlines alone give the breaks.
struct LineBreaker::Iterator {
    explicit Iterator(UBreakIterator* opened) : breaks(opened) {}
    ~Iterator() { ubrk_close(breaks); }
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    Iterator(Iterator&&) = delete;
    Iterator& operator=(Iterator&&) = delete;
    UBreakIterator* breaks;
};

LineBreaker::LineBreaker()
{
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
    if (U_FAILURE(status) != 0 || breaks == nullptr) {
        // Static, so the failure is logged once for all objects, not once for each.
        static bool reported = false;
        if (!reported) {
            reported = true;
            Log("LineBreaker: ICU has no line break iterator (%s); text breaks only at newlines\n",
                u_errorName(status));
        }
        ubrk_close(breaks);
        return;
    }
    iterator = std::make_unique<Iterator>(breaks);
}

// Defined here because unique_ptr's deleter needs Iterator complete, which the header leaves it
// not.
LineBreaker::~LineBreaker() = default;

namespace {

// Without ICU's iterator a text still keeps its newlines.
std::vector<LineBreak> NewlinesOnly(const std::string& text)
{
    std::vector<LineBreak> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            found.push_back(LineBreak{i + 1, true});
        }
    }
    // The end is added unless a newline already gave it: "a\nb" yields 2 (mandatory) and 3, "a\n"
    // only 2.
    if (found.empty() || found.back().offset != text.size()) {
        found.push_back(LineBreak{text.size(), false});
    }
    return found;
}

}  // namespace

std::vector<LineBreak> LineBreaker::Breaks(const std::string& text)
{
    const std::string line = text.substr(0, text.find('\0'));
    if (line.empty()) {
        return {};
    }
    if (!iterator) {
        return NewlinesOnly(line);
    }
    UErrorCode status = U_ZERO_ERROR;
    // Offsets of a UTF-8 UText are byte offsets: no conversion to UTF-16 and back.
    UText* utf8 = utext_openUTF8(nullptr, line.data(), static_cast<std::int64_t>(line.size()), &status);
    ubrk_setUText(iterator->breaks, utf8, &status);
    // ICU calls do nothing once status holds a failure, so this one check covers both calls above.
    if (U_FAILURE(status) != 0) {
        utext_close(utf8);
        return NewlinesOnly(line);
    }
    std::vector<LineBreak> found;
    // Starts after offset 0, so the text's start is not reported; the last boundary is its end.
    for (std::int32_t at = ubrk_next(iterator->breaks); at != UBRK_DONE; at = ubrk_next(iterator->breaks)) {
        const std::int32_t rule = ubrk_getRuleStatus(iterator->breaks);
        found.push_back(LineBreak{static_cast<std::size_t>(at), rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT});
    }
    // The iterator must not keep pointing at the text, which goes with this call.
    UText* empty = utext_openUTF8(nullptr, "", 0, &status);
    ubrk_setUText(iterator->breaks, empty, &status);
    // The iterator works on its own shallow clone of a UText, so both can be closed here.
    utext_close(utf8);
    utext_close(empty);
    return found;
}

}  // namespace sdl
