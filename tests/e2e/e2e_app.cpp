// SPDX-License-Identifier: Zlib
// A small program on the toolkit for the end-to-end runs: the demo's scene on the renderer
// back end named on the command line, plus a focused 200 x 100 widget at (300, 200) with
// its outline.

#include "app/application.h"
#include "app/settings.h"
#include "demo/hello_label.h"
#include "resources/file_search.h"
#include "widgets/widget.h"

int main(int argc, char* argv[])
{
    if (argc > 1) {
        rendererName = argv[1];
    }
    Settings.theme.showOutlines = true;
    Settings.theme.outlineColor = 0xFF0000;
    FontSearchPaths.push_back("fonts");

    sdl::Application application("test");
    application.Init();
    AddHelloLabel(application.Root());
    auto& box = application.Root().Add<sdl::Widget>();
    box.SetPosition(sdl::Point{300.0f, 200.0f});
    box.SetSize(sdl::Size{200.0f, 100.0f});
    box.focused = true;
    box.drawOutline = true;
    application.Run();
    return 0;
}
