// SPDX-License-Identifier: Zlib
#include "widgets/keyboard_screen.h"

#include <algorithm>
#include <memory>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/text_field_widget.h"

namespace sdl {

namespace {
constexpr float kGapToField = 8.0f;
constexpr float kMaximumWidth = 720.0f;  ///< wider rows only make the way between keys longer to see
}  // namespace

KeyboardScreen::KeyboardScreen(TextFieldWidget& target)
{
    auto made = std::make_unique<OnScreenKeyboardWidget>(target);
    keyboard = made.get();
    AddChild(std::move(made));
    FocusFirst();
}

bool KeyboardScreen::HoldsTextInputOf(const Widget& target) const
{
    const Widget* field = keyboard->Field();
    return &target == field || ScreenWidget::HoldsTextInputOf(target);
}

void KeyboardScreen::Layout()
{
    const TextFieldWidget* field = keyboard->Field();
    if (field == nullptr) {
        return;  // the field went: the keyboard stays where it was until its next action closes it
    }
    const Rect at = field->GetAbsoluteRect();
    const Point origin = GetAbsolutePosition();
    const auto height = static_cast<float>(keyboard->GetPreferredHeight());
    // Inside the action-safe area full screen, else a margin from the window's edges; the TV
    // look's larger scales widen it, and so does a bigger text size (its keys hold text).
    const Rect room =
        Settings.fullscreen ? ActionSafeArea(size) : Rect{kGapToField, 0.0f, size.w - 2.0f * kGapToField, size.h};
    const float width = std::min(
        room.w, kMaximumWidth * std::max(1.0f, Settings.theme.layoutScale) * std::max(1.0f, Settings.theme.textScale));
    float x = at.x - origin.x;
    x = std::clamp(x, room.x, std::max(room.x + room.w - width, room.x));
    float y = at.y + at.h + kGapToField - origin.y;
    if (y + height > size.h) {
        const float above = at.y - kGapToField - height - origin.y;
        y = above >= 0.0f ? above : std::max(size.h - height, 0.0f);
    }
    keyboard->SetPosition(Point{x, y});
    keyboard->SetSize(Size{width, height});
}

}  // namespace sdl
