// SPDX-License-Identifier: Zlib
// The menu example's own tests, written with padui::testing as a program's tests would be:
// headless on either back end, driven by keys, actions and a virtual controller, its screens
// compared with golden pictures (tests/goldens; PADUI_UPDATE_GOLDENS=1 writes them again).

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "events/event_manager.h"
#include "examples/menu/menu_screens.h"
#include "render/itexture.h"
#include "resources/draw.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/context_menu_widget.h"
#include "widgets/focus.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/toast_widget.h"

namespace {

using sdl::testing::HeadlessApp;
using sdl::testing::ScreenMatchesGolden;

// One golden per screen for both back ends: they draw the same pixels.
std::string Golden(const std::string& name)
{
    return std::string(PADUI_GOLDEN_DIR) + "/menu-" + name + ".png";
}

class MenuScreens : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        menu::ForgetChoices();  // a test that chose something leaves nothing behind
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "padui menu"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        menu::StartMenu(*stack);
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    void Keys(const std::vector<std::int32_t>& keys)
    {
        for (const std::int32_t key : keys) {
            app->SendKey(key);
        }
        app->RunUntilIdle();
    }
    void Actions(const std::vector<sdl::Action>& actions)
    {
        for (const sdl::Action action : actions) {
            app->SendAction(action);
        }
        app->RunUntilIdle();
    }
    menu::LibraryScreen* OpenLibrary()
    {
        Keys({SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
        return dynamic_cast<menu::LibraryScreen*>(stack->Top());
    }
    menu::OptionsScreen* OpenOptions()
    {
        Keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN});
        return dynamic_cast<menu::OptionsScreen*>(stack->Top());
    }
    // Presses the on-screen keyboard's key that types `text` as a pad does.
    void PressKey(sdl::OnScreenKeyboardWidget& keys, const std::string& text)
    {
        ASSERT_TRUE(app->PressOnScreenKey(keys, text)) << text;
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
};

TEST_P(MenuScreens, MainMenuThenDownThenTheLibrary)
{
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("main")));
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("moved")));
    app->SendKey(SDLK_DOWN);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    ASSERT_EQ(stack->Depth(), 2);
    app->SendAction(sdl::Action::Right);
    app->SendAction(sdl::Action::Down);
    app->RunUntilIdle();
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("library")));
}

TEST_P(MenuScreens, AControllerMovesAndBackReturns)
{
    // A pad plugged in while the menu runs works with no configuration.
    app->PressButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    app->MoveStick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    app->MoveStick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    app->RunUntilIdle();
    auto* main = dynamic_cast<menu::MainScreen*>(stack->Top());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->entries->CurrentIndex(), 2);
    EXPECT_EQ(main->status->text, "Browse your 40 games");
    app->PressButton(SDL_CONTROLLER_BUTTON_A);  // Select: the library
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 2);
    app->PressButton(SDL_CONTROLLER_BUTTON_B);  // Back
    app->RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_TRUE(main->entries->ItemAt(2)->focused);
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("back")));
}

// Options: Left and Right choose a row's value, Up and Down move between the rows, and each
// row keeps its chosen value marked while the focus is elsewhere.
TEST_P(MenuScreens, OptionsChooseWithLeftAndRight)
{
    for (const std::int32_t key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        app->SendKey(key);
    }
    app->RunUntilIdle();
    auto* options = dynamic_cast<menu::OptionsScreen*>(stack->Top());
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->difficulty->focused);
    app->SendAction(sdl::Action::Right);
    app->SendAction(sdl::Action::Down);
    app->SendAction(sdl::Action::Left);
    app->RunUntilIdle();
    EXPECT_EQ(options->difficulty->SelectedIndex(), 2);
    EXPECT_FALSE(options->difficulty->focused);
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("options")));
    // The screen opened again shows what was chosen.
    app->SendAction(sdl::Action::Back);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    options = dynamic_cast<menu::OptionsScreen*>(stack->Top());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->difficulty->SelectedIndex(), 2);
}

// 20 covers show at once, more than the image cache keeps: moving opens no file.
TEST_P(MenuScreens, MovingInTheLibraryOpensNoFile)
{
    for (const std::int32_t key : {SDLK_DOWN, SDLK_DOWN, SDLK_RETURN}) {
        app->SendKey(key);
    }
    app->RunUntilIdle();
    ASSERT_EQ(stack->Depth(), 2);
    const std::int64_t opened = Draw::FilesOpened();
    for (const sdl::Action move : {sdl::Action::Right, sdl::Action::Down, sdl::Action::Left, sdl::Action::Up}) {
        app->SendAction(move);
        app->RunUntilIdle();
        EXPECT_EQ(Draw::FilesOpened(), opened) << static_cast<int>(move);
    }
}

// The details above the covers follow the focus by keys and through a filter: the focused
// cover's title and facts, and nothing while no cover matches.
TEST_P(MenuScreens, TheLibrarysDetailsFollowTheFocusedCover)
{
    menu::LibraryScreen* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->details->title.text, "Game 1");
    Keys({SDLK_RIGHT, SDLK_DOWN});
    ASSERT_EQ(library->grid->CurrentIndex(), 6);
    EXPECT_EQ(library->details->title.text, "Game 7");
    EXPECT_EQ(library->details->detailsLine.text, menu::CoverDetails(6).details);
    library->Filter("game 3");
    app->RunUntilIdle();
    EXPECT_EQ(library->details->title.text, "Game 3") << "the first cover left";
    library->Filter("nothing like it");
    app->RunUntilIdle();
    EXPECT_FALSE(library->details->visible);
}

// The titles of the covers the library's grid shows.
std::vector<std::string> ShownTitles(const menu::LibraryScreen& library)
{
    std::vector<std::string> titles;
    for (const int cover : library.Shown()) {
        titles.push_back(menu::CoverTitle(cover));
    }
    return titles;
}

// A pad: Up from the covers reaches the search field, Select opens the keyboard below it,
// each key pressed filters the grid, a suggestion completes a title, and Done brings the
// focus back to the field with the grid filtered.
TEST_P(MenuScreens, TheLibrarySearchFiltersTheCoversAsAPadTypes)
{
    menu::LibraryScreen* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->grid->ItemCount(), menu::LibraryScreen::kCovers);
    ASSERT_TRUE(library->grid->ItemAt(0)->focused) << "the covers, not the search field, have the focus first";
    Actions({sdl::Action::Right, sdl::Action::Right, sdl::Action::Right, sdl::Action::Right, sdl::Action::Up});
    ASSERT_TRUE(library->search->focused);
    Actions({sdl::Action::Select});
    sdl::OnScreenKeyboardWidget* keys = library->search->Keyboard();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(stack->Depth(), 3) << "the keyboard's screen over the library";

    PressKey(*keys, "1");
    EXPECT_EQ(library->search->Text(), "1");
    EXPECT_EQ(ShownTitles(*library),
              (std::vector<std::string>{"Game 1", "Game 10", "Game 11", "Game 12", "Game 13", "Game 14", "Game 15",
                                        "Game 16", "Game 17", "Game 18", "Game 19", "Game 21", "Game 31"}));
    EXPECT_EQ(library->grid->ItemCount(), 13);
    ASSERT_FALSE(keys->Suggestions().empty()) << "the covers' titles are the word list";
    EXPECT_EQ(keys->Suggestions()[0].text, "Game 1");

    PressKey(*keys, "5");
    EXPECT_EQ(ShownTitles(*library), std::vector<std::string>{"Game 15"});
    Actions({sdl::Action::Delete});
    EXPECT_EQ(library->grid->ItemCount(), 13) << "deleting widens the filter again";

    // Up from the top row to the suggestions; the second one ("Game 10") completes the title.
    while (keys->Row() != 0) {
        Actions({sdl::Action::Up});
    }
    Actions({sdl::Action::Up});
    ASSERT_EQ(keys->CurrentZone(), sdl::OnScreenKeyboardWidget::Zone::Suggestions);
    ASSERT_GE(keys->Suggestions().size(), 2u);
    const std::string chosen = keys->Suggestions()[1].text;
    EXPECT_EQ(chosen, "Game 10");
    Actions({sdl::Action::Right, sdl::Action::Select});
    EXPECT_EQ(ShownTitles(*library), std::vector<std::string>{"Game 10"})
        << "the space a chosen suggestion ends in does not hide it";

    Actions({sdl::Action::Submit});
    EXPECT_EQ(stack->Depth(), 2);
    EXPECT_EQ(library->search->Keyboard(), nullptr);
    EXPECT_TRUE(library->search->focused);
    Actions({sdl::Action::Down});
    ASSERT_NE(library->grid->ItemAt(0), nullptr);
    EXPECT_TRUE(library->grid->ItemAt(0)->focused) << "Down reaches the one cover left";
    EXPECT_EQ(library->grid->ItemAt(0)->GetAccessibleName(), "Game 10");
}

void PushTextInput(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

// A keyboard: Return edits in place (no on-screen keyboard), typed text filters ignoring
// case, Escape puts the grid back as it was; text that matches no cover leaves the focus on
// the field and a line in the grid's place.
TEST_P(MenuScreens, TheLibrarySearchFiltersTheCoversAsAKeyboardTypes)
{
    menu::LibraryScreen* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    Keys({SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RIGHT, SDLK_UP, SDLK_RETURN});
    ASSERT_TRUE(library->search->Editing());
    EXPECT_EQ(library->search->Keyboard(), nullptr);
    PushTextInput("GAME ");
    PushTextInput("3");
    app->RunUntilIdle();
    EXPECT_EQ(library->search->Text(), "GAME 3");
    EXPECT_EQ(ShownTitles(*library),
              (std::vector<std::string>{"Game 3", "Game 30", "Game 31", "Game 32", "Game 33", "Game 34", "Game 35",
                                        "Game 36", "Game 37", "Game 38", "Game 39"}));
    Keys({SDLK_ESCAPE});
    EXPECT_EQ(library->search->Text(), "");
    EXPECT_EQ(library->grid->ItemCount(), menu::LibraryScreen::kCovers) << "Escape put the filter back";
    EXPECT_EQ(stack->Depth(), 2) << "Escape ended the editing, not the screen";

    Keys({SDLK_RETURN});
    PushTextInput("xyz");
    app->RunUntilIdle();
    EXPECT_EQ(library->grid->ItemCount(), 0);
    EXPECT_FALSE(library->grid->visible);
    EXPECT_TRUE(library->noMatch->visible);
    EXPECT_EQ(library->noMatch->text, "No game has \"xyz\" in its title");
    Keys({SDLK_DOWN});  // ends the editing; nothing below to move to
    EXPECT_FALSE(library->search->Editing());
    EXPECT_TRUE(library->search->focused) << "no cover to go to: the focus stays on the field";
    EXPECT_EQ(library->search->Text(), "xyz");
    Keys({SDLK_RETURN, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_DOWN});
    EXPECT_EQ(library->grid->ItemCount(), menu::LibraryScreen::kCovers);
    EXPECT_TRUE(library->grid->visible);
    EXPECT_FALSE(library->noMatch->visible);
    EXPECT_TRUE(library->grid->ItemAt(0)->focused) << "with the covers back, Down reaches them";
}

// Covers that go while one of them has the focus hand it to the search field.
TEST_P(MenuScreens, AFilterThatEmptiesTheFocusedGridMovesTheFocusToTheField)
{
    menu::LibraryScreen* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    Actions({sdl::Action::Right, sdl::Action::Down});
    library->Filter("nothing like it");
    app->RunUntilIdle();
    EXPECT_TRUE(library->search->focused);
    library->search->SetText("game 2");  // SetText tells no onChanged: the program filters itself
    library->Filter("game 2");
    app->RunUntilIdle();
    EXPECT_EQ(library->grid->ItemCount(), 11);
    EXPECT_TRUE(library->search->focused) << "the field keeps the focus it was given";
    EXPECT_TRUE(ScreenMatchesGolden(*app, Golden("library-filtered")));
}

// A cover's Menu opens Play, Details and Remove from list over the library; each says what it
// did in a toast, Remove takes the cover out of the grid (and out of later filters), and the
// focus comes back to the covers.
TEST_P(MenuScreens, ACoversMenuActsOnItAndSaysSoInAToast)
{
    menu::LibraryScreen* library = OpenLibrary();
    ASSERT_NE(library, nullptr);
    Actions({sdl::Action::Right, sdl::Action::Menu});  // on "Game 2"
    auto* menu = dynamic_cast<sdl::ContextMenuWidget*>(stack->Top());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemCount(), 3);
    Actions({sdl::Action::Select});  // Play
    EXPECT_EQ(stack->Top(), library);
    ASSERT_NE(stack->GetToast(), nullptr);
    EXPECT_TRUE(stack->GetToast()->Shown());
    EXPECT_EQ(library->grid->ItemCount(), menu::LibraryScreen::kCovers);

    Actions({sdl::Action::Menu, sdl::Action::Down, sdl::Action::Down, sdl::Action::Select});  // Remove from list
    EXPECT_EQ(stack->Top(), library);
    EXPECT_EQ(library->grid->ItemCount(), menu::LibraryScreen::kCovers - 1);
    EXPECT_EQ(stack->GetToast()->Waiting(), 1) << "the removal's notice waits behind Play's";
    const std::vector<int>& shown = library->Shown();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), 1), shown.end()) << "Game 2 is gone";
    EXPECT_NE(sdl::FocusedLeaf(*library->grid), nullptr) << "the focus is back on the covers";
    library->Filter("game 2");
    EXPECT_EQ(library->grid->ItemCount(), 10) << "Game 2 stays out of a filter that would match it";
}

// The name entry: typed from a pad with the on-screen keyboard open, kept after Done (and
// when the screen opens again), put back by Back, cut at its maximum length.
TEST_P(MenuScreens, TheNameEntryKeepsItsTextAfterSubmitAndRestoresOnBack)
{
    menu::OptionsScreen* options = OpenOptions();
    ASSERT_NE(options, nullptr);
    Actions({sdl::Action::Down, sdl::Action::Down, sdl::Action::Down, sdl::Action::Down});
    ASSERT_TRUE(options->playerName->focused);
    Actions({sdl::Action::Select});
    sdl::OnScreenKeyboardWidget* keys = options->playerName->Keyboard();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->Suggestions().empty()) << "no word list: no suggestions";
    PressKey(*keys, "a");
    PressKey(*keys, "d");
    PressKey(*keys, "a");
    Actions({sdl::Action::Submit});
    EXPECT_EQ(options->playerName->Text(), "ada");
    EXPECT_EQ(menu::PlayerName(), "ada");
    EXPECT_EQ(options->playerName->Keyboard(), nullptr);
    EXPECT_TRUE(options->playerName->focused);

    Actions({sdl::Action::Select, sdl::Action::Alternate});
    app->SendText("Lovelace");
    app->RunUntilIdle();
    EXPECT_EQ(options->playerName->Text(), "ada Lovelace");
    Actions({sdl::Action::Back});
    EXPECT_EQ(options->playerName->Text(), "ada");
    EXPECT_EQ(menu::PlayerName(), "ada");
    EXPECT_EQ(stack->Depth(), 2) << "Back closed the keyboard, not the options";

    Actions({sdl::Action::Back, sdl::Action::Select});  // the main menu, Options again
    options = dynamic_cast<menu::OptionsScreen*>(stack->Top());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->playerName->Text(), "ada") << "the name is kept while the program runs";

    Actions({sdl::Action::Down, sdl::Action::Down, sdl::Action::Down, sdl::Action::Down, sdl::Action::Select});
    app->SendText(" Augusta King, Countess");
    app->RunUntilIdle();
    EXPECT_EQ(options->playerName->Text(), "ada Augusta King");
    EXPECT_EQ(sdl::TextEditBuffer::CountCodePoints(options->playerName->Text()), menu::OptionsScreen::kNameLength);
}

int CountQuits(void* quits, SDL_Event* event)
{
    if (event->type == SDL_QUIT) {
        ++*static_cast<int*>(quits);
    }
    return 1;
}

// The last entry asks the loop to end, as closing the window does.
TEST_P(MenuScreens, TheQuitEntryEndsTheProgram)
{
    int quits = 0;
    SDL_AddEventWatch(CountQuits, &quits);
    for (int i = 0; i < 5; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    app->RunUntilIdle();
    EXPECT_EQ(quits, 0);
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(quits, 1);
    SDL_DelEventWatch(CountQuits, &quits);
}

// Every texture the toolkit holds, spoiled as a lost device leaves them (drawn black here).
int SpoilTextures(sdl::Widget& widget)
{
    int spoiled = 0;
    for (const sdl::CachedTexture& entry : widget.cachedTextures) {
        entry.texture->SetColor(0xFF000000);
        ++spoiled;
    }
    if (auto* container = dynamic_cast<sdl::Container*>(&widget)) {
        for (sdl::Widget* child : container->children) {
            spoiled += SpoilTextures(*child);
        }
    }
    return spoiled;
}

void Push(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    SDL_PushEvent(&event);
}

// A reset of the renderer's targets or device loses every texture: the toolkit makes them all
// again and draws the next frame at once, and the picture is whole again to the pixel.
TEST_P(MenuScreens, ARenderResetBringsTheWholePictureBack)
{
    const sdl::testing::GoldenOptions exact{0, 0};
    for (const Uint32 reset : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        const sdl::SurfaceHandle before = app->Capture();
        ASSERT_GT(SpoilTextures(app->Root()), 5);
        for (const auto& cached : ImageTextureCache.textures) {
            cached.second->SetColor(0xFF000000);
        }
        Push(sdl::RedrawEvent);
        app->RunUntilIdle();
        const sdl::SurfaceHandle spoiled = app->Capture();
        ASSERT_FALSE(sdl::testing::CompareImages(*spoiled, *before, exact).matched) << "the spoiling does not show";

        Push(reset);
        app->RunUntilIdle();
        const sdl::SurfaceHandle after = app->Capture();
        const auto result = sdl::testing::CompareImages(*after, *before, exact);
        EXPECT_TRUE(result.matched) << (reset == SDL_RENDER_TARGETS_RESET ? "targets" : "device")
                                    << " reset: " << result.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, MenuScreens, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName());

}  // namespace
