// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The root of the widget tree: window-sized, with a background image as its first child,
/// and the one widget that answers Action::Quit.

#include "container.h"
#include "image_widget.h"

namespace sdl {

/// The root of the widget tree: window-sized, with a background image, answering Action::Quit.
class ApplicationWidget : public Container {
public:
    ApplicationWidget() = default;
    ~ApplicationWidget() override;

    /// Posts SDL_QUIT on Action::Quit, which ends the loop; other actions go on.
    bool OnAction(Action action) override;
    /// Queues the quit event a window close gives: the loop ends as it does then.
    static void QueueQuit();

    /// Names the root, sizes it to the window settings and adds the background child.
    void Initialize();

    ImageWidget background;  ///< a child, but not owned by the container
};

}  // namespace sdl
