// SPDX-License-Identifier: Zlib
#pragma once
// The example menu's three screens: the main menu (logo, six entries, status line; in the TV
// look beside rows of games, one row a genre), the
// options (rows of choices and the player's name) and the library (a grid of 40 covers, drawn
// from generated pictures, under the focused cover's details, with a search field that
// filters them). Built by the example
// program and by its tests.

#include <string>
#include <vector>

#include "widgets/box_widget.h"
#include "widgets/card_rows_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/details_panel_widget.h"
#include "widgets/grid_widget.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/slider_widget.h"
#include "widgets/tabs_widget.h"
#include "widgets/text_field_widget.h"
#include "widgets/toggle_widget.h"

namespace menu {

// The example's logo: a widget of its own that draws an SVG document once, centred.
class LogoWidget : public sdl::Widget {
public:
    void CreateCachedTextures(sdl::IRenderer& renderer) override;
};

// Each screen takes a theme applied while the menu runs (another variant, the window's real
// scale) with its measures made again at the new scale, focus and values kept.
class MainScreen : public sdl::ScreenWidget {
public:
    explicit MainScreen(sdl::ScreenStack& stack);
    void OnThemeChanged(const Theme& previous) override;
    bool HandleAction(sdl::Action action) override;

    sdl::ListWidget* entries = nullptr;
    sdl::LabelWidget* status = nullptr;
    sdl::CardRowsWidget* rows = nullptr;  // the TV look's games, a row per genre, beside the menu

private:
    void AddGameRows(sdl::BoxWidget& home, sdl::ScreenStack& stack);
};

class OptionsScreen : public sdl::ScreenWidget {
public:
    explicit OptionsScreen(sdl::ScreenStack& stack);
    void OnThemeChanged(const Theme& previous) override;

    sdl::ChoiceRowWidget* difficulty = nullptr;
    sdl::ChoiceRowWidget* look = nullptr;        // the TV look's variant, switched while the menu runs
    sdl::TextFieldWidget* playerName = nullptr;  // kept while the program runs, as the choices are
    // The TV look's: its rows in Game, Audio and Display tabs, with a volume and subtitles.
    sdl::TabsWidget* tabs = nullptr;
    sdl::SliderWidget* volume = nullptr;
    sdl::ToggleWidget* subtitles = nullptr;

    static constexpr int kNameLength = 16;  // code points
};

// The covers, with a search field beside the title: typing shows only the covers whose title
// holds the text, and the on-screen keyboard suggests the titles. Above the covers, the
// focused one's details.
class LibraryScreen : public sdl::ScreenWidget {
public:
    LibraryScreen();
    void OnThemeChanged(const Theme& previous) override;
    // Select on the search field in the TV look opens the search screen (widgets/search_screen.h).
    bool HandleAction(sdl::Action action) override;

    // Shows only the covers whose title holds `query` (the search field's query form), ignoring
    // case and accents, less those removed through a cover's menu; an empty query shows them all. When the grid held
    // the focus and no cover is left, the focus goes to the search field.
    void Filter(const std::string& query);
    // The cover indices the grid shows, in order.
    const std::vector<int>& Shown() const { return shown; }

    static constexpr int kCovers = 40;
    sdl::TextFieldWidget* search = nullptr;
    sdl::DetailsPanelWidget* details = nullptr;  // the focused cover's title, facts and picture
    sdl::GridWidget* grid = nullptr;
    sdl::LabelWidget* noMatch = nullptr;  // in the grid's place while no cover matches

private:
    // Play, Details and Remove from list on a cover (its Menu action), each told by a toast.
    void OpenCoverMenu(sdl::Widget& tile, int cover);

    std::vector<int> shown;
    std::vector<bool> removed = std::vector<bool>(kCovers, false);  // for this screen's life
    std::string lastQuery;
};

// The title of cover `index`.
std::string CoverTitle(int index);

// What the library's details panel shows of cover `index`: its title, year, genre and players,
// and a line or two about it. No backdrop: a backdrop is read from its file on the frame that
// first shows it, and moving through the library opens no file.
sdl::ItemDetails CoverDetails(int index);

// The picture file of cover `index`: SVG files made once per process in a folder of their own,
// which goes when the process ends.
std::string CoverFile(int index);

// The player's name as the options screen keeps it.
const std::string& PlayerName();

// Puts the options screen's choices and the player's name back to where the program starts
// them (they are kept while the program runs), so that a test sees them as a fresh run does.
void ForgetChoices();

// Puts the main screen on the stack; Back there (or "Quit") ends the program.
void StartMenu(sdl::ScreenStack& stack);

}  // namespace menu
