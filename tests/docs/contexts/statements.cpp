// SPDX-License-Identifier: Zlib
// Statements as a program writes them before or while it builds its screens: the toolkit's
// public headers, the testing library and the menu example's screens are in scope.
#include "padui_all_headers.h"

[[maybe_unused]] static void DocBlock()
{
    // @BLOCK@
}
