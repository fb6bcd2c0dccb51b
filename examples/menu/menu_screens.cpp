// SPDX-License-Identifier: Zlib
#include "examples/menu/menu_screens.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/settings.h"
#include "app/text_scale.h"
#include "events/event_manager.h"
#include "examples/menu/menu_look.h"
#include "render/irenderer.h"
#include "text/text_match.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/card_rows_widget.h"
#include "widgets/context_menu_widget.h"
#include "widgets/focus.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/labelled_row_widget.h"
#include "widgets/search_screen.h"
#include "widgets/slider_widget.h"
#include "widgets/tabs_widget.h"
#include "widgets/theme_change.h"
#include "widgets/tile_widget.h"
#include "widgets/toggle_widget.h"

namespace menu {

namespace {

// Builds the example's screens and generates the pictures they show. StartMenu pushes the main
// screen, whose list pushes the library or the options onto the same stack. Callbacks hold that
// stack by reference, so it must outlive the screens. Library tiles get their picture through
// CoverFile, and the first call writes the whole set to disk. Option rows write straight into one
// file-level struct, so choices survive the closing of their screen.
constexpr const char* kLogo =
    "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='90'>"
    "<rect x='4' y='4' width='312' height='82' rx='20' fill='#1d5fb4'/>"
    "<circle cx='60' cy='45' r='26' fill='#ffc832'/><rect x='110' y='30' width='180' height='30' rx='8' "
    "fill='#ffffff'/></svg>";

// Covers of one colour each, around the colour wheel, with a sun and a horizon.
std::string CoverSvg(int index)
{
    // 37 and 256 share no factor, so the 40 covers all get different steps; index 7 wraps from 259
    // to 3.
    const auto step = static_cast<unsigned>(index * 37 % 256);
    char colour[32];
    // Each channel stays below 256 and so fits two hex digits: red ends at 191, green at 133, blue
    // at 165. Index 1 has step 37 and gives #52785c.
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", 0x40u + step / 2, 0x30u + (255 - step) / 3, 0x50u + step / 3);
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='160' height='90'>") +
           "<rect width='160' height='90' fill='" + colour + "'/><circle cx='" + std::to_string(30 + index % 5 * 25) +
           "' cy='34' r='16' fill='#ffc832'/><rect y='62' width='160' height='28' fill='#000000' "
           "opacity='0.35'/></svg>";
}

// The generated covers' folder, made on first use and removed with its files at exit.
class CoverFolder {
public:
    // Writes every cover up front. Each stream is a temporary that closes at the end of its
    // statement, so the files are closed before a name is handed out.
    CoverFolder()
    {
        // The random number keeps programs running at the same time out of each other's folder,
        // which matters because the destructor deletes all of it.
        std::random_device random;
        folder = std::filesystem::temp_directory_path() / ("padui-menu-covers-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        for (int i = 0; i < LibraryScreen::kCovers; ++i) {
            std::ofstream(File(i)) << CoverSvg(i);
        }
    }
    ~CoverFolder()
    {
        // The error_code overload reports failure without throwing a filesystem error; an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // One object owns the folder: a copy's destructor would delete the files while the other still
    // hands out their names.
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

// The screens' measures: in pixels for the plain look (laid out for 800 x 600), in layout units
// for the TV look, which scales them to the window.
struct Measures {
    Insets mainInsets;
    float mainSpacing;
    sdl::Size logo;
    float entrySpacing;
    float entryHeight;  // 0: the button's preferred height
    Insets optionsInsets;
    float optionsSpacing;
    float rowHeight;
    float rowPadding;  // 0: the row's own
    float backHeight;
    Insets libraryInsets;
    float librarySpacing;
    sdl::Size cover;
    float coverSpacing;
    float searchWidth;    // the library's search field, beside the title
    float nameWidth;      // the options screen's name field
    float detailsHeight;  // the library's details of the focused cover, above the grid
    float menuWidth;      // the TV home's menu column, beside the rows of games
    sdl::Size card;       // the TV home's cards
};

constexpr Measures kPlain{{200, 30, 200, 20},
                          16,
                          {400, 90},
                          6,
                          0,
                          {120, 40, 120, 40},
                          18,
                          52,
                          0,
                          44,
                          {40, 20, 40, 20},
                          12,
                          {136, 100},
                          10,
                          200,
                          300,
                          130,
                          0,
                          {0, 0}};
constexpr Measures kTv{{96, 64, 96, 48},
                       32,
                       {560, 180},
                       16,
                       76,
                       {400, 64, 400, 64},
                       32,
                       96,
                       24,
                       80,
                       {64, 40, 64, 40},
                       40,
                       {320, 180},
                       40,
                       480,
                       640,
                       300,
                       560,
                       {288, 162}};

std::int32_t UnitsInt(std::int32_t units)
{
    return static_cast<std::int32_t>(Units(static_cast<float>(units)));
}

// Bigger text (the theme's textScale) wants a wider column: the side insets give it room,
// as far as the screen's edges less a margin of 96 units.
void WidenForText(Insets& insets, float textScale)
{
    constexpr std::int32_t kReferenceWidth = 1920;
    constexpr std::int32_t kLeast = 96;
    const std::int32_t column = kReferenceWidth - insets.left - insets.right;
    const auto wanted = static_cast<std::int32_t>(static_cast<float>(column) * textScale);
    const std::int32_t side = std::max((kReferenceWidth - wanted) / 2, std::min(kLeast, insets.left));
    insets.left = std::min(insets.left, side);
    insets.right = std::min(insets.right, side);
}

// The measures of the look in force, in pixels. The heights that hold a line of text grow with
// the text size; the rest keeps to the layout scale.
Measures Current()
{
    if (!TvLookOn()) {
        return kPlain;
    }
    Measures m = kTv;
    const float textScale = Settings.theme.textScale;
    WidenForText(m.optionsInsets, textScale);
    for (Insets* insets : {&m.mainInsets, &m.optionsInsets, &m.libraryInsets}) {
        *insets =
            Insets{UnitsInt(insets->left), UnitsInt(insets->top), UnitsInt(insets->right), UnitsInt(insets->bottom)};
    }
    for (float* length :
         {&m.mainSpacing, &m.logo.h, &m.entrySpacing, &m.optionsSpacing, &m.rowPadding, &m.librarySpacing, &m.cover.w,
          &m.cover.h, &m.coverSpacing, &m.searchWidth, &m.card.w, &m.card.h}) {
        *length = Units(*length);
    }
    for (float* holdsText :
         {&m.entryHeight, &m.rowHeight, &m.backHeight, &m.nameWidth, &m.detailsHeight, &m.menuWidth, &m.logo.w}) {
        *holdsText = TextLayoutPixels(*holdsText, Settings.theme);
    }
    m.menuWidth = std::min(m.menuWidth, Units(760));  // room for the rows' titles with the biggest text
    return m;
}

sdl::LabelWidget& Title(sdl::BoxWidget& box, const std::string& text)
{
    auto& title = box.Add<sdl::LabelWidget>();
    if (Settings.theme.titleFont.height > 0) {
        title.textStyle.font = Settings.theme.titleFont;
    }
    title.SetText(text);
    title.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    return title;
}

}  // namespace

void LogoWidget::CreateCachedTextures(sdl::IRenderer& renderer)
{
    if (!TvLookOn()) {
        const sdl::Rect placed = AlignContent(sdl::Rect{0, 0, 320, 90}, Insets{});
        AddCachedTexture(renderer.CreateTextureFromSVG(kLogo), sdl::Point{placed.x, placed.y});
        return;
    }
    // Drawn at its size on the screen, never a picture scaled up.
    const sdl::Rect placed = AlignContent(sdl::Rect{0, 0, Units(320), Units(90)}, Insets{});
    AddCachedTexture(renderer.CreateTextureFromSVG(kLogo, static_cast<int>(Units(320)), static_cast<int>(Units(90))),
                     sdl::Point{placed.x, placed.y});
}

std::string CoverFile(int index)
{
    // Built on the first call and destroyed at normal exit. Files exist only for indices from 0 to
    // kCovers - 1.
    static const CoverFolder covers;
    return covers.File(index);
}

namespace {

const char* const kGenres[] = {"Puzzle", "Racing", "Platform", "Strategy", "Sports"};
constexpr int kGenreCount = 5;

// The TV home's insets are around the menu and the rows together.
void PlaceHome(sdl::BoxWidget& column, const Measures& m)
{
    if (auto* home = dynamic_cast<sdl::BoxWidget*>(column.parent)) {
        home->spacing = m.mainSpacing * 2.0f;
        if (auto* outer = dynamic_cast<sdl::BoxWidget*>(home->parent)) {
            outer->insets = m.mainInsets;
            outer->spacing = m.mainSpacing;
        }
    }
    column.insets = Insets{};
    column.SetSize(sdl::Size{m.menuWidth, 0});
}

}  // namespace

void MainScreen::AddGameRows(sdl::BoxWidget& home, sdl::ScreenStack& stack)
{
    const Measures m = Current();
    if (auto* column = dynamic_cast<sdl::BoxWidget*>(entries->parent)) {
        PlaceHome(*column, m);
    }
    rows = &home.Add<sdl::CardRowsWidget>();
    home.SetStretch(*rows, 1);
    rows->cardSize = m.card;
    rows->cardSpacing = Units(24);
    rows->rowSpacing = Units(24);
    rows->SetSize(sdl::Size{0, 0});
    // One row a genre, the covers of that genre in it (cover i is of genre i % 5).
    for (int genre = 0; genre < kGenreCount; ++genre) {
        rows->AddRow(std::string(kGenres[genre]) + " games", LibraryScreen::kCovers / kGenreCount,
                     [genre](std::int32_t index) {
                         const int cover = genre + static_cast<int>(index) * kGenreCount;
                         return std::make_unique<sdl::TileWidget>(CoverFile(cover), CoverTitle(cover));
                     });
    }
    rows->selectWord = "Play";
    rows->onSelect = [&stack](std::int32_t row, std::int32_t index) {
        stack.ShowToast("Starting " + CoverTitle(static_cast<int>(row + index * kGenreCount)));
    };
}

bool MainScreen::HandleAction(sdl::Action action)
{
    // Left from a row's first card goes back to the menu; the rows keep it for their ends.
    if (rows != nullptr && action == sdl::Action::Left && sdl::FocusedLeaf(*rows) != nullptr &&
        rows->CurrentIndexIn(rows->CurrentRow()) == 0) {
        sdl::MoveFocus(*this, *entries->ItemAt(entries->CurrentIndex()));
        return true;
    }
    return sdl::ScreenWidget::HandleAction(action);
}

MainScreen::MainScreen(sdl::ScreenStack& stack)
{
    accessibleName = "Main menu";  // the logo is its title on screen; narration needs words
    const Measures m = Current();
    auto& outer = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    // The TV home: the menu in a column on the left, the games in rows of cards beside it, the
    // status line below both.
    sdl::BoxWidget* home = TvLookOn() ? &outer.Add<sdl::BoxWidget>(sdl::Orientation::Horizontal) : nullptr;
    auto& column = home != nullptr ? home->Add<sdl::BoxWidget>(sdl::Orientation::Vertical) : outer;
    column.insets = m.mainInsets;
    column.spacing = m.mainSpacing;
    auto& logo = column.Add<LogoWidget>();
    logo.SetSize(m.logo);
    logo.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    entries = &column.Add<sdl::ListWidget>();
    entries->spacing = m.entrySpacing;
    column.SetStretch(*entries, 1);
    if (home != nullptr) {
        outer.insets = m.mainInsets;
        outer.spacing = m.mainSpacing;
        outer.SetStretch(*home, 1);
    }
    status = &outer.Add<sdl::LabelWidget>();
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
        auto& entry = entries->Add<sdl::ButtonWidget>(text);
        entry.SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
        if (m.entryHeight > 0) {
            entry.SetSize(sdl::Size{0, m.entryHeight});
        }
    }
    if (home != nullptr) {
        AddGameRows(*home, stack);
        SetFirstFocus(*entries);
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
    std::int32_t look = 0;  // the variant the menu started in until the player chooses one
    std::string playerName;
    double volume = 70.0;  // percent
    bool subtitles = false;
};
ChosenOptions chosen;

const std::string& PlayerName()
{
    return chosen.playerName;
}

// Each language named in its own script: the labels find fonts for the scripts the theme's
// font lacks, and set Arabic right to left.
std::vector<std::string> LanguageNames()
{
    return {"English", "\u65e5\u672c\u8a9e", "\ud55c\uad6d\uc5b4", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"};
}

// The tags of LanguageNames(), in the same order: the program's language once one is chosen.
const char* LanguageTag(std::int32_t index)
{
    static const std::array<const char*, 4> tags = {"en", "ja", "ko", "ar"};
    return tags.at(static_cast<std::size_t>(index));
}

void ForgetChoices()
{
    chosen = ChosenOptions{};
    Settings.language.clear();  // the language row's choice goes with the rest
}

// A tab's rows of the TV options: a list that scrolls to the focused row, leaving the
// shoulders (PageUp and PageDown) to the tabs, which switch with them.
class TabRows : public sdl::ListWidget {
public:
    bool OnAction(sdl::Action action) override
    {
        return action != sdl::Action::PageUp && action != sdl::Action::PageDown && sdl::ListWidget::OnAction(action);
    }
};

// A row of the options screen, as tall as the text size asks and with the look's padding.
template <typename RowType, typename... Args>
RowType& Row(sdl::Container& column, Args&&... args)
{
    const Measures m = Current();
    auto& row = column.Add<RowType>(std::forward<Args>(args)...);
    row.SetSize(sdl::Size{0, m.rowHeight});
    if (m.rowPadding > 0) {
        row.padding = m.rowPadding;
    }
    return row;
}

// A row of choices that starts at its setting and keeps it there.
sdl::ChoiceRowWidget& Choices(sdl::Container& column, const char* label, std::vector<std::string> values,
                              std::int32_t& setting)
{
    auto& row = Row<sdl::ChoiceRowWidget>(column, label, std::move(values));
    row.SetSelectedIndex(setting);  // no onChanged and no sound: the program sets up its own state
    row.onChanged = [&setting](std::int32_t index) { setting = index; };
    return row;
}

OptionsScreen::OptionsScreen(sdl::ScreenStack& stack)
{
    const Measures m = Current();
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = m.optionsInsets;
    column.spacing = m.optionsSpacing;
    auto& title = Title(column, "Options");
    // The plain look's rows in the column while they fit the window; with bigger text (the
    // text size) in a list below the title, which scrolls to the focused row. The TV look's
    // rows are in tabs, each a list of its own.
    constexpr float kRowCount = 5.0f;
    const auto rowsHeight =
        (kRowCount + 1.0f) * m.optionsSpacing + kRowCount * m.rowHeight + m.backHeight +
        static_cast<float>(title.GetPreferredHeight() + m.optionsInsets.top + m.optionsInsets.bottom);
    sdl::Container* rows = &column;
    if (!TvLookOn() && rowsHeight > static_cast<float>(Settings.windowHeight)) {
        auto& list = column.Add<sdl::ListWidget>();
        list.spacing = m.optionsSpacing;
        column.SetStretch(list, 1);
        rows = &list;
    }
    sdl::Container* game = rows;
    sdl::Container* audio = rows;
    sdl::Container* display = rows;
    if (TvLookOn()) {
        tabs = &column.Add<sdl::TabsWidget>();
        column.SetStretch(*tabs, 1);
        const std::array<std::pair<const char*, sdl::Container**>, 3> kTabs = {
            {{"Game", &game}, {"Audio", &audio}, {"Display", &display}}};
        for (const auto& [tabTitle, tab] : kTabs) {
            auto& list = tabs->AddTab<TabRows>(tabTitle);
            list.spacing = m.optionsSpacing;
            *tab = &list;
        }
    }
    difficulty = &Choices(*game, "Difficulty", {"Easy", "Normal", "Hard"}, chosen.difficulty);
    Choices(*audio, "Music", {"Off", "Quiet", "Loud"}, chosen.music);
    Choices(*audio, "Sound", {"Off", "On"}, chosen.sound);
    // Choosing a language makes it the program's: narration speaks in it from then on.
    Choices(*game, "Language", LanguageNames(), chosen.language).onChanged = [](std::int32_t index) {
        chosen.language = index;
        Settings.language = LanguageTag(index);
    };
    if (TvLookOn()) {
        volume = &Row<sdl::SliderWidget>(*audio, "Volume", 0.0, 100.0, chosen.volume, 5.0);
        volume->onChanged = [](double value) { chosen.volume = value; };
        subtitles = &Row<sdl::ToggleWidget>(*display, "Subtitles", chosen.subtitles);
        subtitles->onChanged = [](bool on) { chosen.subtitles = on; };
        // The look switches where the player stands: every screen restyles, nothing is rebuilt.
        chosen.look = static_cast<std::int32_t>(Settings.theme.tvVariant.value_or(sdl::TvVariant::Dark));
        look = &Choices(*display, "Look", {"Dark", "Light", "High contrast"}, chosen.look);
        look->onChanged = [this](std::int32_t index) {
            chosen.look = index;
            sdl::Widget* root = this;
            while (root->parent != nullptr) {
                root = root->parent;
            }
            sdl::ApplyTheme(*root, MenuTheme(static_cast<sdl::TvVariant>(index)));
        };
    }

    // The player's name: a field on a row lined up with the choices. The field tells every
    // change, Back's putting the old name back included, so the kept name follows it.
    auto& nameRow = Row<sdl::LabelledRowWidget>(*game, "Player name");
    nameRow.fieldWidth = m.nameWidth;
    playerName = &nameRow.Add<sdl::TextFieldWidget>("Type your name");
    playerName->SetMaximumLength(kNameLength);
    playerName->SetText(chosen.playerName);
    playerName->onChanged = [](const std::string& text) { chosen.playerName = text; };

    auto& back = rows->Add<sdl::ButtonWidget>("Back", [&stack] { stack.Pop(); });
    back.SetSize(sdl::Size{0, m.backHeight});
}

namespace {

// The screen's column of content: its first child.
sdl::BoxWidget* ColumnOf(sdl::Container& screen)
{
    return screen.children.empty() ? nullptr : dynamic_cast<sdl::BoxWidget*>(screen.children.front());
}

}  // namespace

void MainScreen::OnThemeChanged(const Theme& previous)
{
    sdl::ScreenWidget::OnThemeChanged(previous);
    const Measures m = Current();
    if (auto* column = dynamic_cast<sdl::BoxWidget*>(entries->parent)) {
        column->insets = m.mainInsets;
        column->spacing = m.mainSpacing;
        column->children.front()->SetSize(m.logo);
        if (rows != nullptr) {
            PlaceHome(*column, m);
            rows->cardSize = m.card;
            rows->titleFont = Settings.theme.defaultFont;
        }
    }
    entries->spacing = m.entrySpacing;
    for (sdl::Widget* entry : entries->children) {
        if (m.entryHeight > 0) {
            entry->SetSize(sdl::Size{0, m.entryHeight});
        }
    }
}

void OptionsScreen::OnThemeChanged(const Theme& previous)
{
    sdl::ScreenWidget::OnThemeChanged(previous);
    const Measures m = Current();
    sdl::BoxWidget* column = ColumnOf(*this);
    if (column == nullptr) {
        return;
    }
    column->insets = m.optionsInsets;
    column->spacing = m.optionsSpacing;
    // The rows stand in the column, in the list below the title where they did not fit, or
    // in the tabs' lists.
    std::vector<sdl::Widget*> all(column->children.begin(), column->children.end());
    for (sdl::Widget* child : column->children) {
        if (auto* list = dynamic_cast<sdl::ListWidget*>(child)) {
            all.insert(all.end(), list->children.begin(), list->children.end());
        }
    }
    for (std::int32_t tab = 0; tabs != nullptr && tab < tabs->TabCount(); ++tab) {
        if (auto* list = dynamic_cast<sdl::ListWidget*>(tabs->TabContent(tab))) {
            all.insert(all.end(), list->children.begin(), list->children.end());
        }
    }
    for (sdl::Widget* row : all) {
        if (dynamic_cast<sdl::ChoiceRowWidget*>(row) == nullptr &&
            dynamic_cast<sdl::ControlRowWidget*>(row) == nullptr &&
            dynamic_cast<sdl::LabelledRowWidget*>(row) == nullptr && dynamic_cast<sdl::ButtonWidget*>(row) == nullptr) {
            continue;  // the title, the lists and the tabs keep their own sizes
        }
        if (dynamic_cast<sdl::ButtonWidget*>(row) != nullptr) {
            row->SetSize(sdl::Size{0, m.backHeight});
        } else {
            row->SetSize(sdl::Size{0, m.rowHeight});
        }
    }
}

void LibraryScreen::OnThemeChanged(const Theme& previous)
{
    sdl::ScreenWidget::OnThemeChanged(previous);
    const Measures m = Current();
    if (sdl::BoxWidget* column = ColumnOf(*this)) {
        column->insets = m.libraryInsets;
        column->spacing = m.librarySpacing;
    }
    search->SetSize(sdl::Size{m.searchWidth, static_cast<float>(search->GetPreferredHeight())});
    details->SetSize(sdl::Size{0, m.detailsHeight});
    grid->itemSize = m.cover;
    grid->spacing = m.coverSpacing;
}

std::string CoverTitle(int index)
{
    return "Game " + std::to_string(index + 1);
}

sdl::ItemDetails CoverDetails(int index)
{
    const char* genre = kGenres[index % kGenreCount];
    const int players = 1 + index % 4;
    const std::string year = std::to_string(1998 + index * 7 % 26);
    return sdl::ItemDetails{
        CoverTitle(index),
        year + " · " + genre + " · " + std::to_string(players) + (players == 1 ? " player" : " players"),
        CoverTitle(index) + " is a " + sdl::TextMatch::Fold(genre) + " game from " + year +
            ": forty levels, a practice mode, and a board to beat your friends' best times on the same sofa.",
        ""};
}

namespace {

// Every cover's title, for the search's suggestions.
std::vector<std::string> AllTitles()
{
    std::vector<std::string> titles;
    titles.reserve(LibraryScreen::kCovers);
    for (int i = 0; i < LibraryScreen::kCovers; ++i) {
        titles.push_back(CoverTitle(i));
    }
    return titles;
}

}  // namespace

LibraryScreen::LibraryScreen()
{
    const Measures m = Current();
    auto& column = Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.insets = m.libraryInsets;
    column.spacing = m.librarySpacing;

    // The title stays in the middle of the screen: an empty widget as wide as the search
    // field balances it on the left.
    auto& top = column.Add<sdl::BoxWidget>(sdl::Orientation::Horizontal);
    top.alignment = sdl::BoxAlignment::Center;
    auto& balance = top.Add<sdl::Widget>();
    balance.SetSize(sdl::Size{m.searchWidth, 0});
    auto& title = Title(top, "Library");
    top.SetStretch(title, 1);
    search = &top.Add<sdl::TextFieldWidget>("Search");
    const auto titleHeight = static_cast<float>(title.GetPreferredHeight());
    const auto searchHeight = static_cast<float>(search->GetPreferredHeight());
    title.SetSize(sdl::Size{0, titleHeight});
    search->SetSize(sdl::Size{m.searchWidth, searchHeight});
    top.SetSize(sdl::Size{0, std::max(titleHeight, searchHeight)});
    search->SetSuggestionWords(AllTitles());
    search->onQueryChanged = [this](const std::string& query) { Filter(query); };

    details = &column.Add<sdl::DetailsPanelWidget>();
    details->SetSize(sdl::Size{0, m.detailsHeight});
    grid = &column.Add<sdl::GridWidget>(5);
    grid->placement = sdl::GridPlacement::Center;  // under the centred title
    details->Follow(*grid, [this](std::int32_t index) { return CoverDetails(shown[static_cast<std::size_t>(index)]); });
    grid->itemSize = m.cover;
    grid->spacing = m.coverSpacing;
    column.SetStretch(*grid, 1);
    noMatch = &column.Add<sdl::LabelWidget>();
    noMatch->SetHorizontalAlignment(sdl::HorizontalAlignment::Center);
    noMatch->visible = false;
    column.SetStretch(*noMatch, 1);
    SetFirstFocus(*grid);  // the covers, though the search field comes first in child order
    Filter("");
}

void LibraryScreen::Filter(const std::string& query)
{
    lastQuery = query;
    const std::string wanted = sdl::TextMatch::Fold(query);
    std::vector<int> matching;
    for (int i = 0; i < kCovers; ++i) {
        if (!removed[static_cast<std::size_t>(i)] && sdl::TextMatch(CoverTitle(i)).FindFolded(wanted)) {
            matching.push_back(i);
        }
    }
    if (matching == shown && !shown.empty()) {
        return;  // the same covers: the player keeps their place
    }
    const bool gridHadFocus = sdl::FocusedLeaf(*grid) != nullptr;
    shown = std::move(matching);
    grid->SetDataSource(static_cast<std::int32_t>(shown.size()), [this](std::int32_t index) {
        const int cover = shown[static_cast<std::size_t>(index)];
        auto tile = std::make_unique<sdl::TileWidget>(CoverFile(cover), CoverTitle(cover));
        tile->onMenu = [this, cover, &made = *tile] { OpenCoverMenu(made, cover); };
        return tile;
    });
    grid->visible = !shown.empty();
    details->visible = !shown.empty();
    noMatch->visible = shown.empty();
    if (shown.empty()) {
        noMatch->SetText("No game has \"" + query + "\" in its title");
        if (gridHadFocus) {
            sdl::MoveFocus(*this, *search);
        }
    }
    sdl::redrawRequested = true;  // also when called from outside the loop's events
}

void LibraryScreen::OpenCoverMenu(sdl::Widget& tile, int cover)
{
    auto* stack = dynamic_cast<sdl::ScreenStack*>(parent);
    if (stack == nullptr) {
        return;  // a library shown outside a stack has nowhere to open a menu or a toast
    }
    const std::string title = CoverTitle(cover);
    sdl::ContextMenuWidget::Open(tile, {{"Play", [stack, title] { stack->ShowToast("Starting " + title); }},
                                        {"Details", [stack, cover] { stack->ShowToast(CoverDetails(cover).details); }},
                                        {"Remove from list", [this, stack, cover, title] {
                                             removed[static_cast<std::size_t>(cover)] = true;
                                             Filter(lastQuery);
                                             stack->ShowToast(title + " removed from the list");
                                         }}});
}

bool LibraryScreen::HandleAction(sdl::Action action)
{
    // The TV look searches on a screen of its own, the keyboard beside the results; choosing a
    // result brings its query back here as the library's filter.
    auto* stack = dynamic_cast<sdl::ScreenStack*>(parent);
    if (!TvLookOn() || action != sdl::Action::Select || !search->focused || stack == nullptr) {
        return sdl::ScreenWidget::HandleAction(action);
    }
    const Measures m = Current();
    auto& searching = stack->Push<sdl::SearchScreen>("Search");
    searching.SetWords(AllTitles());
    searching.Results().columns = 3;
    searching.Results().itemSize = m.cover;
    searching.Results().spacing = m.coverSpacing;
    searching.SetSearch(
        [this](const std::string& query) {
            search->SetText(query);  // the library shows the query it was left with
            Filter(query);
            return static_cast<std::int32_t>(shown.size());
        },
        [this](std::int32_t index) {
            const int cover = shown[static_cast<std::size_t>(index)];
            return std::make_unique<sdl::TileWidget>(CoverFile(cover), CoverTitle(cover));
        });
    searching.Results().onSelect = [this, stack](std::int32_t index) {
        grid->SetCurrentIndex(index);  // the results are the library's covers, in its order
        stack->Pop();
        if (sdl::Widget* cover = grid->ItemAt(index)) {
            sdl::MoveFocus(*stack, *cover);
        }
    };
    return true;
}

void StartMenu(sdl::ScreenStack& stack)
{
    // The handler belongs to the stack, so a caller can replace it after StartMenu, as the soak
    // run does to keep going.
    stack.onBackAtRoot = sdl::Application::Quit;
    stack.Push<MainScreen>(stack);
}

}  // namespace menu
