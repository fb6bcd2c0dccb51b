// SPDX-License-Identifier: Zlib
// The README's example exactly as a new user writes it, doing nothing about sounds: built
// outside the toolkit's folders and started from anywhere, it finds the default font and the
// default sounds where the toolkit was installed, and logs no warning.
#include "app/application.h"
#include "resources/file_search.h"
#include "widgets/label_widget.h"

int main()
{
    FontSearchPaths.push_back("fonts");  // where Arimo-Regular.ttf lies
    sdl::Application application("my app");
    application.Init();
    auto& label = application.Root().Add<sdl::LabelWidget>();  // the root owns it
    label.SetText("Hello");
    label.SetSize(sdl::Size{200.0f, 40.0f});
    application.Run();  // until the window is closed or sdl::Application::Quit() is called
    return 0;
}
