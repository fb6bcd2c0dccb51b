#include "demo/hello_label.h"

sdl::LabelWidget* CreateHelloLabel()
{
    auto* label = new sdl::LabelWidget();
    label->SetText("Hello World");
    label->SetSize(sdl::Size{200.0f, 100.0f});
    label->drawOutline = true;
    label->forceOutline = true;
    return label;
}
