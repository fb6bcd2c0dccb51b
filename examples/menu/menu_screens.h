// SPDX-License-Identifier: Zlib
#pragma once
// The example menu's three screens: the main menu (logo, six entries, status line), the
// options (three rows of choices) and the library (a grid of 40 covers, drawn from generated
// pictures). Built by the example program and by its tests.

#include <string>

#include "widgets/choice_row_widget.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_stack.h"

namespace menu {

// The example's logo: a widget of its own that draws an SVG document once, centred.
class LogoWidget : public sdl::Widget {
public:
    void CreateCachedTextures(sdl::IRenderer& renderer) override;
};

class MainScreen : public sdl::ScreenWidget {
public:
    explicit MainScreen(sdl::ScreenStack& stack);

    sdl::ListWidget* entries = nullptr;
    sdl::LabelWidget* status = nullptr;
};

class OptionsScreen : public sdl::ScreenWidget {
public:
    explicit OptionsScreen(sdl::ScreenStack& stack);

    sdl::ChoiceRowWidget* difficulty = nullptr;
};

class LibraryScreen : public sdl::ScreenWidget {
public:
    LibraryScreen();

    static constexpr int kCovers = 40;
};

// The picture file of cover `index`: SVG files made once per process in a folder of their own,
// which goes when the process ends.
std::string CoverFile(int index);

// Puts the options screen's choices back to where the program starts them (they are kept
// while the program runs), so that a test sees them as a fresh run does.
void ForgetChoices();

// Puts the main screen on the stack; Back there (or "Quit") ends the program.
void StartMenu(sdl::ScreenStack& stack);

}  // namespace menu
