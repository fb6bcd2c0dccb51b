// The demonstration: one window titled "test" showing "Hello World" in a red outline.

#include "app/application.h"
#include "app/settings.h"
#include "resources/file_search.h"
#include "widgets/label_widget.h"

int main(int /*argc*/, char* /*argv*/[])
{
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

    application.Run();
    return 0;
}
