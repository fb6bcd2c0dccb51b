#pragma once
// The example menu's three screens: the main menu (logo, six entries, status line), the
// options (choices in horizontal lists) and the library (a grid of 40 generated covers).
// Built by the example program and by its tests.

#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_stack.h"

namespace menu {

class MainScreen : public sdl::ScreenWidget {
public:
    explicit MainScreen(sdl::ScreenStack& stack);

    sdl::ListWidget* entries = nullptr;
    sdl::LabelWidget* status = nullptr;
};

class OptionsScreen : public sdl::ScreenWidget {
public:
    explicit OptionsScreen(sdl::ScreenStack& stack);
};

class LibraryScreen : public sdl::ScreenWidget {
public:
    LibraryScreen();

    static constexpr int kCovers = 40;
};

// Puts the main screen on the stack; Back there (or "Quit") ends the program.
void StartMenu(sdl::ScreenStack& stack);

}  // namespace menu
