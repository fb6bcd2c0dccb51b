// SPDX-License-Identifier: Zlib
#include "examples/menu/menu_soak.h"

#include <unistd.h>

#include <fstream>
#include <memory>

#include "examples/menu/menu_screens.h"
#include "resources/image_texture_cache.h"
#include "widgets/button_widget.h"
#include "widgets/container.h"

namespace menu {

namespace {

constexpr std::int32_t kListEntries = 100000;
constexpr float kEntryHeight = 40;
constexpr int kEntriesShowing = 12;

// A screen with one long list (entries made on demand by a data source).
class LongListScreen : public sdl::ScreenWidget {
public:
    explicit LongListScreen(std::int32_t startIndex) : list(&Add<sdl::ListWidget>())
    {
        SetSize(sdl::Size{800, 600});
        list->SetPosition(sdl::Point{250, 60});
        list->SetSize(sdl::Size{300, kEntryHeight * kEntriesShowing});
        list->itemSize = sdl::Size{0, kEntryHeight};
        list->SetDataSource(kListEntries, [](std::int32_t index) {
            return std::make_unique<sdl::ButtonWidget>("Entry " + std::to_string(index + 1));
        });
        list->SetCurrentIndex(startIndex);
        FocusFirst();
    }

    sdl::ListWidget* list;
};

int CountTextures(const sdl::Widget& widget)
{
    int count = static_cast<int>(widget.cachedTextures.size());
    if (const auto* container = dynamic_cast<const sdl::Container*>(&widget)) {
        for (const sdl::Widget* child : container->children) {
            count += CountTextures(*child);
        }
    }
    return count;
}

}  // namespace

MenuSoak::MenuSoak(const std::string& backend)
    : app(sdl::testing::HeadlessOptions{backend, "padui menu"}), stack(&app.Root().Add<sdl::ScreenStack>())
{
    StartMenu(*stack);
    stack->onBackAtRoot = [] {};  // the run goes on where the program would quit
    app.RunUntilIdle();
}

void MenuSoak::Step()
{
    // On the main menu entering a screen is likely; on the others moving is far likelier than
    // leaving, so that every screen is browsed for a while, and the long list (which is left
    // rarest) is travelled far, further down than up.
    static constexpr sdl::Action kActions[] = {sdl::Action::Up,     sdl::Action::Down,   sdl::Action::Left,
                                               sdl::Action::Right,  sdl::Action::PageUp, sdl::Action::PageDown,
                                               sdl::Action::Select, sdl::Action::Back};
    // The ninth choice on the main menu opens the long list somewhere along it.
    static std::discrete_distribution<int> onMainMenu({4, 6, 1, 1, 1, 1, 6, 0, 1});
    static std::discrete_distribution<int> onScreen({4, 6, 2, 2, 2, 4, 2, 1});
    static std::discrete_distribution<int> onLongList({40, 60, 20, 20, 20, 40, 20, 6});
    ++steps;
    if (stack->Depth() == 1) {
        const int choice = onMainMenu(random);
        if (choice == static_cast<int>(std::size(kActions))) {
            stack->Push<LongListScreen>(std::uniform_int_distribution<std::int32_t>(0, kListEntries - 1)(random));
        } else {
            app.SendAction(kActions[choice]);
        }
    } else if (dynamic_cast<LongListScreen*>(stack->Top()) != nullptr) {
        app.SendAction(kActions[onLongList(random)]);
    } else {
        app.SendAction(kActions[onScreen(random)]);
    }
    app.RunUntilIdle();
}

bool MenuSoak::OnLongList() const
{
    return dynamic_cast<LongListScreen*>(stack->Top()) != nullptr;
}

std::int32_t MenuSoak::LongListIndex() const
{
    const auto* screen = dynamic_cast<LongListScreen*>(stack->Top());
    return screen != nullptr ? screen->list->CurrentIndex() : -1;
}

int MenuSoak::LiveTextures()
{
    return CountTextures(app.Root()) + static_cast<int>(ImageTextureCache.textures.size());
}

// The library's grid shows the most widgets at once (a screenful of covers, one texture
// each, with the screen's own labels); the image cache holds at most its capacity.
int MenuSoak::TextureBound()
{
    return 64 + ImageTextureCache.capacity;
}

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace menu
