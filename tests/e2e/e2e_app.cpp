// A small program on the toolkit for the end-to-end runs: the renderer back end named on
// the command line, a focused 200 x 100 widget at (100, 100) with its outline.

#include "app/application.h"
#include "app/settings.h"
#include "resources/file_search.h"
#include "widgets/widget.h"

int main(int argc, char* argv[])
{
    if (argc > 1) {
        rendererName = argv[1];
    }
    Settings.theme.showOutlines = true;
    FontSearchPaths.push_back("fonts");

    sdl::Application application("test");
    application.Init();
    auto* box = new sdl::Widget();
    box->SetPosition(sdl::Point{100.0f, 100.0f});
    box->SetSize(sdl::Size{200.0f, 100.0f});
    box->focused = true;
    box->drawOutline = true;
    application.Root().AddChild(box, true);
    application.Run();
    return 0;
}
