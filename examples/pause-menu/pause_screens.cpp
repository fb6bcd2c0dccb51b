// SPDX-License-Identifier: Zlib
#include "examples/pause-menu/pause_screens.h"

#include <string>
#include <utility>
#include <vector>

#include "feedback/audio_settings.h"
#include "widgets/application_widget.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/label_widget.h"

namespace pausemenu {

namespace {

// Builds the two dialogs from shared helpers: each constructor makes one vertical column and fills
// it from top to bottom. ShowPauseMenu is the way in, and the options screen is pushed over the
// pause screen from there. The choice rows write straight into the caller's GameOptions and the
// buttons act on the caller's ScreenStack, so both objects must outlive the screens.
sdl::BoxWidget& Column(sdl::DialogWidget& dialog)
{
    auto& column = dialog.Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.spacing = 10;
    return column;
}

void Title(sdl::BoxWidget& column, const std::string& text)
{
    auto& title = column.Add<sdl::LabelWidget>();
    title.SetText(text);
    title.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    title.SetSize(sdl::Size{0, 40});
}

void Button(sdl::BoxWidget& column, const char* text, std::function<void()> onSelect)
{
    auto& button = column.Add<sdl::ButtonWidget>(text, std::move(onSelect));
    button.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    button.SetSize(sdl::Size{0, 40});
}

// The row's handler keeps a reference to setting, not a copy. A change is stored first and then
// passed to also, which may be left empty.
void Choices(sdl::BoxWidget& column, const char* label, std::vector<std::string> values, std::int32_t& setting,
             std::function<void(std::int32_t)> also = {})
{
    auto& row = column.Add<sdl::ChoiceRowWidget>(label, std::move(values));
    row.SetSize(sdl::Size{0, 44});
    // Selected before onChanged is set, so showing the stored value neither writes setting nor
    // runs also.
    row.SetSelectedIndex(setting);
    row.onChanged = [&setting, also = std::move(also)](std::int32_t index) {
        setting = index;
        if (also) {
            also(index);
        }
    };
}

}  // namespace

PauseScreen::PauseScreen(sdl::ScreenStack& stack, GameOptions& options, const std::function<void()>& resume)
    : sdl::DialogWidget(sdl::Size{300, 224})
{
    auto& column = Column(*this);
    Title(column, "Paused");
    Button(column, "Resume", resume);
    // Each selection builds a new OptionsScreen, so its rows start at the values options holds by
    // then.
    Button(column, "Options", [&stack, &options] { stack.Push<OptionsScreen>(stack, options); });
    Button(column, "Quit to desktop", sdl::ApplicationWidget::QueueQuit);
}

OptionsScreen::OptionsScreen(sdl::ScreenStack& stack, GameOptions& options) : sdl::DialogWidget(sdl::Size{420, 280})
{
    backdropColor = 0x00000000;  // the pause screen below has darkened the game already
    auto& column = Column(*this);
    Title(column, "Options");
    Choices(column, "Paddle", {"Slow", "Normal", "Fast"}, options.paddleSpeed);
    Choices(column, "Ball", {"Slow", "Normal", "Fast"}, options.ballSpeed);
    // Picking "Off" gives index 0: options.sound becomes 0, then muted becomes true. "On" gives 1
    // and clears muted.
    Choices(column, "Sound", {"Off", "On"}, options.sound, [](std::int32_t on) { sdl::AudioSettings.muted = on == 0; });
    Button(column, "Back", [&stack] { stack.Pop(); });
}

void ShowPauseMenu(sdl::ScreenStack& stack, GameOptions& options, const std::function<void()>& resume)
{
    stack.Clear();
    stack.onBackAtRoot = resume;
    stack.Push<PauseScreen>(stack, options, resume);
}

}  // namespace pausemenu
