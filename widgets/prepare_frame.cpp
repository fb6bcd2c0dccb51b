// SPDX-License-Identifier: Zlib
#include "widgets/prepare_frame.h"

#include <cstddef>

#include "widgets/container.h"

namespace sdl {

void PrepareFrame(Widget& root)
{
    auto* container = dynamic_cast<Container*>(&root);
    if (container == nullptr || !root.visible) {
        return;
    }
    container->PrepareForFrame();
    // By index: a callback told here (a list's onCurrentChanged) may change the children.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < container->children.size(); ++i) {
        PrepareFrame(*container->children[i]);
    }
}

}  // namespace sdl
