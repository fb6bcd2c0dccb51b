// SPDX-License-Identifier: Zlib
#pragma once
// Widgets with settable answers for container and event-loop tests.

#include <vector>

#include "widgets/widget.h"

namespace padui_test {

// Records the actions it is offered and takes those it is told to.
class ProbeWidget : public sdl::Widget {
public:
    explicit ProbeWidget(bool takesActions = false, bool focusable = false) : takes(takesActions), canFocus(focusable)
    {
    }

    bool HandleAction(sdl::Action action) override
    {
        offered.push_back(action);
        return takes;
    }
    bool IsFocusable() override { return canFocus; }
    void Draw(sdl::IRenderer& renderer) override
    {
        ++draws;
        sdl::Widget::Draw(renderer);
    }

    bool takes;
    bool canFocus;
    int draws = 0;
    std::vector<sdl::Action> offered;
};

}  // namespace padui_test
