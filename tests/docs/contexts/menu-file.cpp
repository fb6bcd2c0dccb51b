// SPDX-License-Identifier: Zlib
// Definitions at file scope in the menu example's namespace, as in examples/menu/menu_screens.cpp.
#include "padui_all_headers.h"

namespace menu {
// The example file's own helper.
sdl::LabelWidget& Title(sdl::BoxWidget& box, const std::string& text);
// @BLOCK@
}  // namespace menu
