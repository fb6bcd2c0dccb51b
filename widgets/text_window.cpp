// SPDX-License-Identifier: Zlib
#include "widgets/text_window.h"

#include <algorithm>

#include "text/text_edit_buffer.h"

namespace sdl {

namespace {

// The latest start before the caret with `reach` pixels of text up to it, found from spans that
// double: the cost follows the reach, not the text.
std::size_t StartReaching(const std::string& text, std::size_t caret, std::int32_t reach,
                          const TextWindow::Measure& measure)
{
    for (std::size_t span = 64;; span *= 2) {
        const std::size_t from = caret > span ? TextEditBuffer::BoundaryAtOrBefore(text, caret - span) : 0;
        if (from == 0 || span >= TextWindow::MaxSideBytes || measure(from, caret) >= reach) {
            return from;
        }
    }
}

// The same after the caret.
std::size_t EndReaching(const std::string& text, std::size_t caret, std::int32_t reach,
                        const TextWindow::Measure& measure)
{
    for (std::size_t span = 64;; span *= 2) {
        if (caret + span >= text.size()) {
            return text.size();
        }
        std::size_t to = TextEditBuffer::BoundaryAtOrBefore(text, caret + span);
        if (to <= caret) {
            to = TextEditBuffer::BoundaryAfter(text, caret);
        }
        if (to == text.size() || span >= TextWindow::MaxSideBytes || measure(caret, to) >= reach) {
            return to;
        }
    }
}

}  // namespace

bool TextWindow::Follow(const std::string& text, std::size_t caret, std::int32_t reach, const Measure& measure)
{
    caret = std::min(caret, text.size());
    reach = std::clamp(reach, 1, MaxReach);
    if (placed && text.size() == seenSize && caret == seenCaret && reach == seenReach &&
        text.compare(begin, end - begin, seenBytes) == 0) {
        return false;
    }
    const bool wasPlaced = placed && begin <= text.size();
    const std::size_t old = begin;
    // At the caret the start may stop being a boundary (a mark typed there joins the character
    // before), so it is placed again.
    bool anchor = !wasPlaced || caret < begin || (caret == begin && begin > 0) || caret - begin > MaxSideBytes;
    if (!anchor) {
        anchor = measure(begin, caret) > 3 * reach;
    }
    if (anchor) {
        begin = StartReaching(text, caret, reach, measure);
    }
    end = EndReaching(text, caret, reach, measure);
    placed = true;
    seenSize = text.size();
    seenCaret = caret;
    seenReach = reach;
    seenBytes = text.substr(begin, end - begin);
    if (!wasPlaced || begin == old) {
        startShift = 0;  // a text placed afresh keeps the scroll it had
        return !wasPlaced;
    }
    // Edits happen at the caret, so the text between the old start and the new is what the old
    // scroll went over: measured, the picture stays exactly where it was.
    startShift = begin > old && begin - old <= MaxSideBytes ? measure(old, begin) : Unknown;
    return true;
}

}  // namespace sdl
