// SPDX-License-Identifier: Zlib
#include "widgets/application_widget.h"

#include <SDL_events.h>

#include "app/settings.h"

namespace sdl {

// Sets up the root widget at window size with its background as a child, and turns Action::Quit
// into an SDL_QUIT event. The background is a member, destroyed before the Container base, so the
// destructor empties the child list first.
ApplicationWidget::~ApplicationWidget()
{
    // Detach the background while it still exists.
    RemoveAllChildren();
}

bool ApplicationWidget::OnAction(Action action)
{
    if (action != Action::Quit) {
        return false;
    }
    QueueQuit();
    return true;
}

void ApplicationWidget::QueueQuit()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local variable will do.
    SDL_PushEvent(&quit);
}

void ApplicationWidget::Initialize()
{
    name = "ApplicationWidget";
    SetSize(Size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)});
    SetPosition(Point{});
    cachedTextures.clear();
    background.SetPosition(Point{});
    background.SetMode("normal");
    AddChild(&background, false);
}

}  // namespace sdl
