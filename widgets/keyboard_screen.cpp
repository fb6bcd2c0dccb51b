// SPDX-License-Identifier: Zlib
#include "widgets/keyboard_screen.h"

#include <algorithm>
#include <memory>

#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/text_field_widget.h"

namespace sdl {

namespace {
constexpr float kGapToField = 8.0f;
constexpr float kMaximumWidth = 720.0f;  ///< wider rows only make the way between keys longer to see
}  // namespace

KeyboardScreen::KeyboardScreen(TextFieldWidget& target) : field(target)
{
    auto made = std::make_unique<OnScreenKeyboardWidget>(target);
    keyboard = made.get();
    AddChild(std::move(made));
    FocusFirst();
}

void KeyboardScreen::Layout()
{
    const Rect at = field.GetAbsoluteRect();
    const Point origin = GetAbsolutePosition();
    const auto height = static_cast<float>(keyboard->GetPreferredHeight());
    const float width = std::min({size.w, kMaximumWidth, std::max(at.w, kMaximumWidth)});
    float x = at.x - origin.x;
    x = std::clamp(x, 0.0f, std::max(size.w - width, 0.0f));
    float y = at.y + at.h + kGapToField - origin.y;
    if (y + height > size.h) {
        const float above = at.y - kGapToField - height - origin.y;
        y = above >= 0.0f ? above : std::max(size.h - height, 0.0f);
    }
    keyboard->SetPosition(Point{x, y});
    keyboard->SetSize(Size{width, height});
}

}  // namespace sdl
