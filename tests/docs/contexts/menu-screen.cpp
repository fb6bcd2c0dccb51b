// SPDX-License-Identifier: Zlib
// Statements in the constructor of one of the menu example's screens: `stack` is the screen
// stack, `column` the screen's BoxWidget column, `entries`, `status` and `items` what the main
// screen has (examples/menu/menu_screens.cpp).
#include "padui_all_headers.h"

namespace menu {

class DocScreen : public sdl::ScreenWidget {
public:
    explicit DocScreen(sdl::ScreenStack& stack);

    sdl::ListWidget* entries = nullptr;
    sdl::LabelWidget* status = nullptr;
};

DocScreen::DocScreen(sdl::ScreenStack& stack)
{
    const std::array<std::pair<const char*, const char*>, 6> items{};
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    // @BLOCK@
}

}  // namespace menu
