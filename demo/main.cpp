// SPDX-License-Identifier: Zlib
// The demonstration: one window titled "test" showing "Hello World" in a red outline.

#include "app/application.h"
#include "app/settings.h"
#include "demo/hello_label.h"
#include "resources/file_search.h"
#include "resources/installed_data.h"

int main(int /*argc*/, char* /*argv*/[])
{
    Settings.theme.showOutlines = true;
    Settings.theme.outlineColor = 0xFF0000;
    FontSearchPaths.push_back("fonts");
    // Installed, the demo finds the font beside it wherever it is started from.
    FontSearchPaths.push_back(sdl::InstalledDataDirectory("fonts"));

    sdl::Application application("test");
    application.Init();
    AddHelloLabel(application.Root());  // the root owns it
    application.Run();
    return 0;
}
