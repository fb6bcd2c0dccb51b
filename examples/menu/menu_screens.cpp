#include "examples/menu/menu_screens.h"

#include <SDL_events.h>

#include <array>
#include <string>

#include "render/irenderer.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/grid_widget.h"

namespace menu {

namespace {

constexpr const char* kLogo =
    "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='90'>"
    "<rect x='4' y='4' width='312' height='82' rx='20' fill='#1d5fb4'/>"
    "<circle cx='60' cy='45' r='26' fill='#ffc832'/><rect x='110' y='30' width='180' height='30' rx='8' "
    "fill='#ffffff'/></svg>";

// The logo, drawn from SVG text once.
class LogoWidget : public sdl::Widget {
public:
    void CreateCachedTextures(sdl::IRenderer& renderer) override
    {
        const sdl::Rect placed = AlignContent(sdl::Rect{0, 0, 320, 90}, Insets{});
        AddCachedTexture(renderer.CreateTextureFromSVG(kLogo), sdl::Point{placed.x, placed.y});
    }
};

void Quit()
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

sdl::LabelWidget& Title(sdl::BoxWidget& box, const std::string& text)
{
    auto& title = box.Add<sdl::LabelWidget>();
    title.SetText(text);
    title.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    return title;
}

}  // namespace

MainScreen::MainScreen(sdl::ScreenStack& stack)
{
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
            Quit();
            break;
        default:
            status->SetText("Not in this example");
        }
    };
    status->SetText(items[0].second);
}

OptionsScreen::OptionsScreen(sdl::ScreenStack& stack)
{
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = Insets{120, 40, 120, 40};
    column.spacing = 18;
    Title(column, "Options");
    const std::array<std::pair<const char*, std::array<const char*, 3>>, 2> settings = {{
        {"Difficulty", {"Easy", "Normal", "Hard"}},
        {"Music", {"Off", "Quiet", "Loud"}},
    }};
    for (const auto& [setting, choices] : settings) {
        column.Add<sdl::LabelWidget>().SetText(setting);
        auto& row = column.Add<sdl::ListWidget>(sdl::Orientation::Horizontal);
        row.SetSize(sdl::Size{0, 44});
        row.spacing = 12;
        for (const char* choice : choices) {
            auto& button = row.Add<sdl::ButtonWidget>(choice);
            button.SetSize(sdl::Size{170, 44});
            button.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
        }
        // The chosen value stays marked while the focus is elsewhere.
        row.onCurrentChanged = [&row](std::int32_t chosen) {
            for (std::int32_t i = 0; i < row.ItemCount(); ++i) {
                static_cast<sdl::ButtonWidget*>(row.ItemAt(i))->filled = i == chosen;
            }
        };
        row.SetCurrentIndex(1);
    }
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
        auto cover = std::make_unique<sdl::ButtonWidget>("Game " + std::to_string(index + 1));
        cover->filled = true;
        // A colour of its own for every cover, around the colour wheel.
        const auto step = static_cast<std::uint32_t>(index * 37 % 256);
        cover->fillColor = (0x40u + step / 2) << 16 | (0x30u + (255 - step) / 3) << 8 | (0x50u + step / 3);
        cover->SetVerticalAlignment(sdl::VerticalAlignment::Bottom);
        return cover;
    });
}

void StartMenu(sdl::ScreenStack& stack)
{
    stack.onBackAtRoot = Quit;
    stack.Push<MainScreen>(stack);
}

}  // namespace menu
