#pragma once
// The root of the widget tree: window-sized, with a background image as its first child,
// and the one widget that answers Action::Quit.

#include "widgets/container.h"
#include "widgets/image_widget.h"

namespace sdl {

class ApplicationWidget : public Container {
public:
    ApplicationWidget() = default;
    ~ApplicationWidget() override;

    bool OnAction(Action action) override;

    // Names the root, sizes it to the window settings and adds the background child.
    void Initialize();

    ImageWidget background;  // a child, but not owned by the container
};

}  // namespace sdl
