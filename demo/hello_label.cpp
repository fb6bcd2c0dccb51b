// SPDX-License-Identifier: Zlib
#include "demo/hello_label.h"

// Has the parent create the label, then sets it up; the returned reference lasts only while that
// label exists.
sdl::LabelWidget& AddHelloLabel(sdl::Container& parent)
{
    auto& label = parent.Add<sdl::LabelWidget>();
    label.SetText("Hello World");
    label.SetSize(sdl::Size{200.0f, 100.0f});
    label.drawOutline = true;
    label.forceOutline = true;
    return label;
}
