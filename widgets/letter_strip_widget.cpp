// SPDX-License-Identifier: Zlib
#include "widgets/letter_strip_widget.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/settings.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "render/irenderer.h"
#include "widgets/announcements.h"

namespace sdl {

// Shows a row of initials and keeps one of them chosen until a jump or a dismissal. Open takes
// over the groups and builds one label per group in the same order, so a single index serves both
// lists and `chosen` points into either. Opening and stepping both go through Choose, which also
// posts the new initial for narration. Visibility doubles as the open state: HandleAction and Draw
// do nothing while it is off, and Close leaves the groups in place.
void LetterStripWidget::Open(std::vector<TitleIndex::Group> shown, std::int32_t chosenGroup)
{
    groups = std::move(shown);
    labels.clear();
    for (const TitleIndex::Group& group : groups) {
        auto label = std::make_unique<LabelWidget>();
        label->horizontalAlignment = HorizontalAlignment::Center;
        label->verticalAlignment = VerticalAlignment::Center;
        label->SetText(ShownInitial(group.initial));
        labels.push_back(std::move(label));
    }
    visible = !groups.empty();
    chosen = 0;
    if (visible) {
        // An out-of-range request lands on the nearest end: with 5 groups, 9 becomes 4 and -1
        // becomes 0.
        Choose(std::clamp(chosenGroup, 0, static_cast<std::int32_t>(groups.size()) - 1));
    }
}

void LetterStripWidget::Close()
{
    visible = false;
}

void LetterStripWidget::Choose(std::int32_t group)
{
    // Set before posting, because GetAccessibleValue reads it.
    chosen = group;
    Announcements::Post(GetAccessibleValue());
}

std::string LetterStripWidget::GetAccessibleValue() const
{
    // Only the empty list is guarded here, so `chosen` must stay a valid index whenever there are
    // groups.
    return groups.empty() ? std::string() : ShownInitial(groups[static_cast<std::size_t>(chosen)].initial);
}

bool LetterStripWidget::HandleAction(Action action)
{
    if (!IsOpen()) {
        return false;
    }
    const auto last = static_cast<std::int32_t>(groups.size()) - 1;
    switch (action) {
    case Action::Left:
    case Action::PreviousLetter:
    case Action::Right:
    case Action::NextLetter: {
        const bool back = action == Action::Left || action == Action::PreviousLetter;
        // At either end the clamp gives back the current index, which is how the end of the strip
        // is noticed.
        const std::int32_t to = std::clamp(chosen + (back ? -1 : 1), 0, last);
        if (to == chosen) {
            UserFeedbackManager::Signal(kEndOfListEvent);
        } else {
            Choose(to);
            UserFeedbackManager::Signal(kHorizontalScrollEvent);
        }
        return true;
    }
    case Action::Select: {
        // Copied out first, as the callback may open the strip again with other groups.
        const std::int32_t index = groups[static_cast<std::size_t>(chosen)].first;
        Close();
        if (onJump) {
            onJump(index);
        }
        return true;
    }
    case Action::Back:
        Close();
        UserFeedbackManager::Signal(kBackEvent);
        if (onClose) {
            onClose();
        }
        return true;
    case Action::Up:
    case Action::Down:
    case Action::PageUp:
    case Action::PageDown:
    case Action::LetterStrip:
        return true;
    default:
        return false;
    }
}

std::int32_t LetterStripWidget::FirstShown() const
{
    const auto fit = static_cast<std::int32_t>(cellWidth > 0.0f ? size.w / cellWidth : 0.0f);
    const auto count = static_cast<std::int32_t>(groups.size());
    if (fit <= 0 || count <= fit) {
        return 0;
    }
    // Keeps the choice near the middle: with 26 groups and room for 10, choice 12 starts at 7,
    // while choice 24 would start at 19 and is held to 16.
    return std::clamp(chosen - fit / 2, 0, count - fit);
}

void LetterStripWidget::Draw(IRenderer& renderer)
{
    if (!IsOpen()) {
        return;
    }
    const Rect rect = GetAbsoluteRect();
    renderer.FillRoundedRect(rect, Settings.theme.cornerRadius, panelColor);
    const std::int32_t first = FirstShown();
    // Centred when the initials take less than the strip.
    const float used = cellWidth * static_cast<float>(labels.size() - static_cast<std::size_t>(first));
    const float start = rect.x + std::max(0.0f, (rect.w - used) / 2.0f);
    for (auto at = static_cast<std::size_t>(first); at < labels.size(); ++at) {
        const float x = start + cellWidth * static_cast<float>(at - static_cast<std::size_t>(first));
        // A cell that would overrun the right edge is left out whole; the half pixel absorbs float
        // rounding.
        if (x + cellWidth > rect.x + rect.w + 0.5f) {
            break;
        }
        const Rect cell{x, rect.y, cellWidth, rect.h};
        if (static_cast<std::int32_t>(at) == chosen) {
            renderer.FillRoundedRect(cell, Settings.theme.cornerRadius, chosenColor);
        }
        LabelWidget& label = *labels[at];
        label.SetPosition(Point{cell.x, cell.y});
        if (label.size.w != cell.w || label.size.h != cell.h) {
            label.SetSize(Size{cell.w, cell.h});
        }
        label.Draw(renderer);
    }
}

void LetterStripWidget::ReleaseCachedTextures()
{
    // The labels live in the strip's own vector, so the release is passed on to each.
    Widget::ReleaseCachedTextures();
    for (const auto& label : labels) {
        label->ReleaseCachedTextures();
    }
}

}  // namespace sdl
