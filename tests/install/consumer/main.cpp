// SPDX-License-Identifier: Zlib
// Uses the installed headers and library: builds a small tree and routes an action.
#include <cstdio>
#include <cstring>

#include <padui/app/version.h>  // the prefixed form, beside the plain one below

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
    // The version compiled against (the header), linked with (the library) and the one the
    // build system found (find_package's or pkg-config's) are one and the same.
    const sdl::Version linked = sdl::LinkedVersion();
    std::printf("version header=%s linked=%s expected=%s\n", PADUI_VERSION_STRING, linked.text, EXPECTED_VERSION);
    if (std::strcmp(PADUI_VERSION_STRING, EXPECTED_VERSION) != 0 || std::strcmp(linked.text, EXPECTED_VERSION) != 0 ||
        linked.major != PADUI_VERSION_MAJOR || linked.minor != PADUI_VERSION_MINOR ||
        linked.patch != PADUI_VERSION_PATCH || !PADUI_VERSION_AT_LEAST(0, 1, 0)) {
        return 1;
    }
    return label.GetPreferredHeight() == 36 && !handled && rendererName == "SDLGPU" ? 0 : 1;
}
