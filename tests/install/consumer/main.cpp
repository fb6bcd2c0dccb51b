// Uses the installed headers and library: builds a small tree and routes an action.
#include <cstdio>

#include "app/settings.h"
#include "widgets/container.h"
#include "widgets/label_widget.h"

int main()
{
    sdl::Container root;
    auto& label = root.Add<sdl::LabelWidget>();
    label.SetText("Hello");
    const bool handled = root.HandleAction(sdl::Action::Select);
    std::printf("preferred=%d handled=%d renderer=%s\n", label.GetPreferredHeight(), handled ? 1 : 0,
                rendererName.c_str());
    return label.GetPreferredHeight() == 36 && !handled && rendererName == "SDLGPU" ? 0 : 1;
}
