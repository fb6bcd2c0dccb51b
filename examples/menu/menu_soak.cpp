// SPDX-License-Identifier: Zlib
#include "examples/menu/menu_soak.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

#include "examples/menu/menu_screens.h"
#include "resources/image_texture_cache.h"
#include "widgets/button_widget.h"
#include "widgets/container.h"
#include "widgets/grid_widget.h"
#include "widgets/tile_widget.h"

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

constexpr int kShelfCovers = 60;

// Covers on disk for the shelf, written once on first use and removed at exit: pictures of one
// colour each, a few files that are not pictures among them.
class ShelfFolder {
public:
    ShelfFolder()
    {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("padui-soak-covers-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kShelfCovers; ++i) {
            const std::string path = File(i);
            if (i % 13 == 7) {
                std::ofstream(path) << "not a picture";
                continue;
            }
            SDL_Surface* cover = SDL_CreateRGBSurfaceWithFormat(0, 90, 120, 32, SDL_PIXELFORMAT_ARGB8888);
            if (cover != nullptr) {
                SDL_FillRect(cover, nullptr, 0xFF000000u | (static_cast<Uint32>(i) * 0x3F1F0Fu & 0xFFFFFFu));
                SDL_SaveBMP(cover, path.c_str());
                SDL_FreeSurface(cover);
            }
        }
    }
    ~ShelfFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ShelfFolder(const ShelfFolder&) = delete;
    ShelfFolder& operator=(const ShelfFolder&) = delete;
    ShelfFolder(ShelfFolder&&) = delete;
    ShelfFolder& operator=(ShelfFolder&&) = delete;

    [[nodiscard]] std::string File(int index) const
    {
        return (folder / ("cover" + std::to_string(index) + ".bmp")).string();
    }

private:
    std::filesystem::path folder;
};

// A shelf of covers read from disk in the background, with a texture budget.
class CoverShelfScreen : public sdl::ScreenWidget {
public:
    CoverShelfScreen()
    {
        static const ShelfFolder folder;
        SetSize(sdl::Size{800, 600});
        auto& grid = Add<sdl::GridWidget>(6);
        grid.SetSize(sdl::Size{800, 600});
        grid.itemSize = sdl::Size{130, 170};
        grid.loadAhead = 6;
        grid.textureBudgetBytes = std::size_t{2} << 20;
        grid.SetDataSource(kShelfCovers, [](std::int32_t index) {
            auto tile = std::make_unique<sdl::TileWidget>(folder.File(index));
            tile->loadsInBackground = true;
            return tile;
        });
        FocusFirst();
    }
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
    // The ninth choice on the main menu opens the long list somewhere along it, the tenth a
    // shelf of covers read from disk.
    static std::discrete_distribution<int> onMainMenu({4, 6, 1, 1, 1, 1, 6, 0, 1, 1});
    static std::discrete_distribution<int> onScreen({4, 6, 2, 2, 2, 4, 2, 1});
    static std::discrete_distribution<int> onLongList({40, 60, 20, 20, 20, 40, 20, 6});
    ++steps;
    if (stack->Depth() == 1) {
        const int choice = onMainMenu(random);
        if (choice == static_cast<int>(std::size(kActions))) {
            stack->Push<LongListScreen>(std::uniform_int_distribution<std::int32_t>(0, kListEntries - 1)(random));
        } else if (choice == static_cast<int>(std::size(kActions)) + 1) {
            stack->Push<CoverShelfScreen>();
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

bool MenuSoak::OnCoverShelf() const
{
    return dynamic_cast<CoverShelfScreen*>(stack->Top()) != nullptr;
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
