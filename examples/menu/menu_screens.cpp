// SPDX-License-Identifier: Zlib
#include "examples/menu/menu_screens.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/application.h"
#include "render/irenderer.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/grid_widget.h"
#include "widgets/tile_widget.h"

namespace menu {

namespace {

constexpr const char* kLogo =
    "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='90'>"
    "<rect x='4' y='4' width='312' height='82' rx='20' fill='#1d5fb4'/>"
    "<circle cx='60' cy='45' r='26' fill='#ffc832'/><rect x='110' y='30' width='180' height='30' rx='8' "
    "fill='#ffffff'/></svg>";

// Covers of one colour each, around the colour wheel, with a sun and a horizon.
std::string CoverSvg(int index)
{
    const auto step = static_cast<unsigned>(index * 37 % 256);
    char colour[32];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", 0x40u + step / 2, 0x30u + (255 - step) / 3, 0x50u + step / 3);
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'>") +
           "<rect width='160' height='90' fill='" + colour + "'/><circle cx='" + std::to_string(30 + index % 5 * 25) +
           "' cy='34' r='16' fill='#ffc832'/><rect y='62' width='160' height='28' fill='#000000' "
           "opacity='0.35'/></svg>";
}

// The generated covers' folder, made on first use and removed with its files at exit.
class CoverFolder {
public:
    CoverFolder()
    {
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("padui-menu-covers-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        for (int i = 0; i < LibraryScreen::kCovers; ++i) {
            std::ofstream(File(i)) << CoverSvg(i);
        }
    }
    ~CoverFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    CoverFolder(const CoverFolder&) = delete;
    CoverFolder& operator=(const CoverFolder&) = delete;
    CoverFolder(CoverFolder&&) = delete;
    CoverFolder& operator=(CoverFolder&&) = delete;

    [[nodiscard]] std::string File(int index) const
    {
        return (folder / ("cover" + std::to_string(index) + ".svg")).string();
    }

private:
    std::filesystem::path folder;
};

sdl::LabelWidget& Title(sdl::BoxWidget& box, const std::string& text)
{
    auto& title = box.Add<sdl::LabelWidget>();
    title.SetText(text);
    title.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    return title;
}

}  // namespace

void LogoWidget::CreateCachedTextures(sdl::IRenderer& renderer)
{
    const sdl::Rect placed = AlignContent(sdl::Rect{0, 0, 320, 90}, Insets{});
    AddCachedTexture(renderer.CreateTextureFromSVG(kLogo), sdl::Point{placed.x, placed.y});
}

std::string CoverFile(int index)
{
    static const CoverFolder covers;
    return covers.File(index);
}

MainScreen::MainScreen(sdl::ScreenStack& stack)
{
    accessibleName = "Main menu";  // the logo is its title on screen; narration needs words
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = Insets{200, 30, 200, 20};
    column.spacing = 16;
    auto& logo = column.Add<LogoWidget>();
    logo.SetSize(sdl::Size{400, 90});
    logo.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    entries = &column.Add<sdl::ListWidget>();
    entries->spacing = 6;
    column.SetStretch(*entries, 1);
    status = &column.Add<sdl::LabelWidget>();
    status->SetHorizontalAlignment(sdl::HorizontalAlignment::Center);

    const std::array<std::pair<const char*, const char*>, 6> items = {{
        {"Continue", "Carry on where you left off"},
        {"New game", "Start from the beginning"},
        {"Library", "Browse your 40 games"},
        {"Options", "Difficulty and sound"},
        {"Credits", "Who made this"},
        {"Quit", "Leave the program"},
    }};
    for (const auto& [text, hint] : items) {
        entries->Add<sdl::ButtonWidget>(text).SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    }
    entries->onCurrentChanged = [this, items](std::int32_t index) { status->SetText(items[index].second); };
    entries->onSelect = [this, &stack](std::int32_t index) {
        switch (index) {
        case 2:
            stack.Push<LibraryScreen>();
            break;
        case 3:
            stack.Push<OptionsScreen>(stack);
            break;
        case 5:
            sdl::Application::Quit();
            break;
        default:
            status->SetText("Not in this example");
        }
    };
}

// What the options screen chose, kept while the program runs.
struct ChosenOptions {
    std::int32_t difficulty = 1;
    std::int32_t music = 1;
    std::int32_t sound = 1;
    std::int32_t language = 0;
};
ChosenOptions chosen;

// Each language named in its own script: the labels find fonts for the scripts the theme's
// font lacks, and set Arabic right to left.
std::vector<std::string> LanguageNames()
{
    return {"English", "\u65e5\u672c\u8a9e", "\ud55c\uad6d\uc5b4", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"};
}

// A row of choices that starts at its setting and keeps it there.
sdl::ChoiceRowWidget& Choices(sdl::BoxWidget& column, const char* label, std::vector<std::string> values,
                              std::int32_t& setting)
{
    auto& row = column.Add<sdl::ChoiceRowWidget>(label, std::move(values));
    row.SetSize(sdl::Size{0, 52});
    row.SetSelectedIndex(setting);  // no onChanged and no sound: the program sets up its own state
    row.onChanged = [&setting](std::int32_t index) { setting = index; };
    return row;
}

OptionsScreen::OptionsScreen(sdl::ScreenStack& stack)
{
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = Insets{120, 40, 120, 40};
    column.spacing = 18;
    Title(column, "Options");
    difficulty = &Choices(column, "Difficulty", {"Easy", "Normal", "Hard"}, chosen.difficulty);
    Choices(column, "Music", {"Off", "Quiet", "Loud"}, chosen.music);
    Choices(column, "Sound", {"Off", "On"}, chosen.sound);
    Choices(column, "Language", LanguageNames(), chosen.language);
    auto& back = column.Add<sdl::ButtonWidget>("Back", [&stack] { stack.Pop(); });
    back.SetSize(sdl::Size{0, 44});
}

LibraryScreen::LibraryScreen()
{
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = Insets{40, 20, 40, 20};
    column.spacing = 12;
    Title(column, "Library");
    auto& grid = column.Add<sdl::GridWidget>(5);
    grid.itemSize = sdl::Size{136, 100};
    grid.spacing = 10;
    column.SetStretch(grid, 1);
    grid.SetDataSource(kCovers, [](std::int32_t index) {
        return std::make_unique<sdl::TileWidget>(CoverFile(index), "Game " + std::to_string(index + 1));
    });
}

void StartMenu(sdl::ScreenStack& stack)
{
    stack.onBackAtRoot = sdl::Application::Quit;
    stack.Push<MainScreen>(stack);
}

}  // namespace menu
