// A small program on the toolkit for the end-to-end runs: the renderer back end named on
// the command line, the demo's label, and a focused 200 x 100 widget at (300, 200) with
// its outline.

#include "app/application.h"
#include "app/settings.h"
#include "resources/file_search.h"
#include "widgets/label_widget.h"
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
    auto* label = new sdl::LabelWidget();
    label->SetText("Hello World");
    label->SetSize(sdl::Size{200.0f, 100.0f});
    label->drawOutline = true;
    label->forceOutline = true;
    application.Root().AddChild(label, true);
    auto* box = new sdl::Widget();
    box->SetPosition(sdl::Point{300.0f, 200.0f});
    box->SetSize(sdl::Size{200.0f, 100.0f});
    box->focused = true;
    box->drawOutline = true;
    application.Root().AddChild(box, true);
    application.Run();
    return 0;
}
