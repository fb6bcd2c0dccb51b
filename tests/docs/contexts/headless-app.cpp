// SPDX-License-Identifier: Zlib
// Statements of a test that already has a headless app named `app`.
#include "padui_all_headers.h"

[[maybe_unused]] static void DocBlock(sdl::testing::HeadlessApp& app)
{
    // @BLOCK@
}
