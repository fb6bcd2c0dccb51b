// SPDX-License-Identifier: Zlib
// The README's example as a new user writes it, with the toolkit's default sounds: built
// outside the toolkit's folders and started from anywhere, it finds the default font and the
// sounds where the toolkit was installed.
#include "app/application.h"
#include "feedback/default_sounds.h"
#include "resources/file_search.h"
#include "widgets/label_widget.h"

int main()
{
    FontSearchPaths.push_back("fonts");  // where Arimo-Regular.ttf lies
    sdl::UseDefaultSounds();
    sdl::Application application("my app");
    application.Init();
    auto& label = application.Root().Add<sdl::LabelWidget>();  // the root owns it
    label.SetText("Hello");
    label.SetSize(sdl::Size{200.0f, 40.0f});
    application.Run();  // until the window is closed
    return 0;
}
