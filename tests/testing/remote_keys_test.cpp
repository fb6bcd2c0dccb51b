// SPDX-License-Identifier: Zlib
// The keys of TV remotes, media keyboards and arcade panels through padui::testing's SendKey,
// with each table switched on or off, and Backspace still deleting in a text field being edited
// while it also means Back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "events/key_map.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;

// Sends keys through a headless app, or straight to the key lookup, and checks which Action comes
// out as the switches in the global sdl::KeySettings change. Each row of the case table pairs a
// key with switch values and the action a probe widget should be offered. Another test parses the
// table in controllers.md and holds the lookup to it, and the last group follows Backspace and
// keypad Enter through a text field on a screen stack. Because the switches are global, tests set
// them after creating the app, and expect the defaults again once it is destroyed.
struct Tables {
    bool remote = true;
    bool editing = false;
    bool arcade = false;
};

constexpr Tables kDefaults{};
// The initializers are positional bools in the order remote, editing, arcade, so reordering the
// fields of Tables would change these presets without a compile error.
constexpr Tables kNoRemote{false, false, false};
constexpr Tables kEditing{true, true, false};
constexpr Tables kArcade{true, false, true};

struct RemoteKeyCase {
    // Becomes the suffix of the gtest name, so it must be unique in the table and hold only
    // characters gtest accepts there.
    const char* name;
    Tables tables;
    SDL_Keycode key;
    Action expected;  // None: nothing delivered
};

// Several keys appear under two presets to show that the switch makes the difference: SDLK_5 gives
// None by default and Menu with kArcade. The Escape rows show the opposite, a key that stays Back
// whatever the remote or arcade switch says.
const RemoteKeyCase kRemoteKeyCases[] = {
    {"AcBack", kDefaults, SDLK_AC_BACK, Action::Back},
    {"Menu", kDefaults, SDLK_MENU, Action::Menu},
    {"Application", kDefaults, SDLK_APPLICATION, Action::Menu},
    {"SelectKey", kDefaults, SDLK_SELECT, Action::Select},
    {"PlayPause", kDefaults, SDLK_AUDIOPLAY, Action::PlayPause},
    {"Stop", kDefaults, SDLK_AUDIOSTOP, Action::MediaStop},
    {"Next", kDefaults, SDLK_AUDIONEXT, Action::MediaNext},
    {"Previous", kDefaults, SDLK_AUDIOPREV, Action::MediaPrevious},
    {"FastForward", kDefaults, SDLK_AUDIOFASTFORWARD, Action::FastForward},
    {"Rewind", kDefaults, SDLK_AUDIOREWIND, Action::Rewind},
    {"PageDownAsTheTableHasIt", kDefaults, SDLK_PAGEDOWN, Action::PageDown},
    {"ReturnAsTheTableHasIt", kDefaults, SDLK_RETURN, Action::Select},
    // As the table has them: these give nothing unless switched on.
    {"BackspaceByDefault", kDefaults, SDLK_BACKSPACE, Action::None},
    {"KeypadEnterByDefault", kDefaults, SDLK_KP_ENTER, Action::None},
    {"LeftCtrlByDefault", kDefaults, SDLK_LCTRL, Action::None},
    {"SpaceByDefault", kDefaults, SDLK_SPACE, Action::None},
    {"CoinByDefault", kDefaults, SDLK_5, Action::None},
    {"AcBackSwitchedOff", kNoRemote, SDLK_AC_BACK, Action::None},
    {"MenuSwitchedOff", kNoRemote, SDLK_MENU, Action::None},
    {"PlayPauseSwitchedOff", kNoRemote, SDLK_AUDIOPLAY, Action::None},
    {"EscapeWithRemoteOff", kNoRemote, SDLK_ESCAPE, Action::Back},
    {"Backspace", kEditing, SDLK_BACKSPACE, Action::Back},
    {"KeypadEnter", kEditing, SDLK_KP_ENTER, Action::Select},
    {"ArcadeLeftCtrl", kArcade, SDLK_LCTRL, Action::Select},
    {"ArcadeLeftAlt", kArcade, SDLK_LALT, Action::Back},
    {"ArcadeSpace", kArcade, SDLK_SPACE, Action::Alternate},
    {"ArcadeStart", kArcade, SDLK_1, Action::Submit},
    {"ArcadeCoin", kArcade, SDLK_5, Action::Menu},
    {"ArcadeEscape", kArcade, SDLK_ESCAPE, Action::Back},
    {"ArcadeArrow", kArcade, SDLK_LEFT, Action::Left},
    {"ArcadeReturn", kArcade, SDLK_RETURN, Action::Select},
    {"ArcadeOtherDigit", kArcade, SDLK_2, Action::None},
};

class RemoteKeys : public ::testing::TestWithParam<RemoteKeyCase> {};

TEST_P(RemoteKeys, AKeyGivesItsTablesAction)
{
    const RemoteKeyCase& c = GetParam();
    padui_test::CapturedStdout quiet;
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "remote keys"});
    // All three switches are written for every case, so no row depends on values left by another.
    sdl::KeySettings.remoteKeys = c.tables.remote;
    sdl::KeySettings.backspaceAndKeypadEnter = c.tables.editing;
    sdl::KeySettings.arcadeKeys = c.tables.arcade;
    auto& probe = app.Root().Add<padui_test::ProbeWidget>(true, true);
    app.RunUntilIdle();
    // Drops whatever the probe was offered while the app settled, leaving only what the key
    // causes.
    probe.offered.clear();
    app.SendKey(c.key);
    app.RunUntilIdle();
    // None turns into an empty list, not a list holding None. The whole list is compared, so a key
    // that delivers its action twice fails as well.
    const std::vector<Action> expected =
        c.expected == Action::None ? std::vector<Action>{} : std::vector<Action>{c.expected};
    EXPECT_EQ(probe.offered, expected);
}

INSTANTIATE_TEST_SUITE_P(KeyToAction, RemoteKeys, ::testing::ValuesIn(kRemoteKeyCases),
                         [](const ::testing::TestParamInfo<RemoteKeyCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(RemoteKeySettings, TheApplicationPutsThemBack)
{
    {
        padui_test::CapturedStdout quiet;
        HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "remote keys"});
        // Each switch gets the opposite of its default, so one that is not put back shows up
        // below. The inner block ends the app before the checks run.
        sdl::KeySettings.remoteKeys = false;
        sdl::KeySettings.backspaceAndKeypadEnter = true;
        sdl::KeySettings.arcadeKeys = true;
    }
    EXPECT_TRUE(sdl::KeySettings.remoteKeys);
    EXPECT_FALSE(sdl::KeySettings.backspaceAndKeypadEnter);
    EXPECT_FALSE(sdl::KeySettings.arcadeKeys);
    EXPECT_EQ(sdl::KeyMap.size(), 13u) << "the table itself never changes";
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" `");
    const auto last = text.find_last_not_of(" `");
    // For " `AC Back` " first is 2 and last is 8, giving the seven characters "AC Back"; the inner
    // space stays. Text of only spaces and backticks has no first character to keep, and substr
    // would throw on npos.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "a, b (note)" -> {"a", "b"}
std::vector<std::string> Items(const std::string& cell)
{
    std::vector<std::string> items;
    // Cutting at the first " (" also drops commas inside the note, which would otherwise split
    // into extra items. With no note, find gives npos and substr keeps the whole cell.
    std::stringstream stream(cell.substr(0, cell.find(" (")));
    for (std::string item; std::getline(stream, item, ',');) {
        items.push_back(Trimmed(item));
    }
    return items;
}

// The page's table is what the key tables do: each row's keys give its actions at its moment
// with its table switched on, and nothing with it off.
TEST(RemoteKeySettings, TheDocumentedTableIsWhatTheKeysDo)
{
    const std::map<std::string, Action> actions = {
        {"Back", Action::Back},
        {"Menu", Action::Menu},
        {"Select", Action::Select},
        {"PlayPause", Action::PlayPause},
        {"MediaStop", Action::MediaStop},
        {"MediaNext", Action::MediaNext},
        {"MediaPrevious", Action::MediaPrevious},
        {"FastForward", Action::FastForward},
        {"Rewind", Action::Rewind},
        {"Alternate", Action::Alternate},
        {"Submit", Action::Submit},
    };
    // Pointers to members let the word in a row's last cell pick which switch to flip.
    const std::map<std::string, bool sdl::KeySettingsRecord::*> tables = {
        {"remote", &sdl::KeySettingsRecord::remoteKeys},
        {"editing", &sdl::KeySettingsRecord::backspaceAndKeypadEnter},
        {"arcade", &sdl::KeySettingsRecord::arcadeKeys},
    };
    std::ifstream docs(PADUI_DOCS_DIR "/controllers.md");
    ASSERT_TRUE(docs.good());
    int rows = 0;
    bool inSection = false;
    for (std::string line; std::getline(docs, line);) {
        // Every "## " heading opens or closes the section. A "### " heading does not match the
        // prefix, so it leaves the section open.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## Remotes and arcade panels";
        }
        // A separator line starting "|-" fails the "| " prefix test and is skipped along with
        // prose.
        if (!inSection || line.rfind("| ", 0) != 0 || line.rfind("| Key |", 0) == 0) {
            continue;
        }
        std::vector<std::string> cells;
        // Without the leading bar, "| a | b | c | d |" splits into exactly four cells, since
        // getline yields nothing after the closing bar.
        std::stringstream stream(line.substr(1));
        for (std::string cell; std::getline(stream, cell, '|');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 4u) << line;
        const std::vector<std::string> keys = Items(cells[0]);
        std::vector<std::string> named = Items(cells[1]);
        // A single action applies to every key in the row; otherwise keys and actions pair up by
        // position and their counts must match.
        if (named.size() == 1) {
            named.resize(keys.size(), named[0]);
        }
        ASSERT_EQ(named.size(), keys.size()) << line;
        const sdl::KeyState state = Trimmed(cells[2]) == "release" ? sdl::KeyState::KeyUp : sdl::KeyState::KeyDown;
        const std::string tableCell = Trimmed(cells[3]);
        const std::string table = tableCell.substr(0, tableCell.find(' '));
        ASSERT_EQ(tables.count(table), 1u) << line;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const SDL_Keycode key = SDL_GetKeyFromName(keys[i].c_str());
            ASSERT_NE(key, SDLK_UNKNOWN) << keys[i];
            ASSERT_EQ(actions.count(named[i]), 1u) << line;
            // Starts from the defaults for each key, so a switch set for the previous one cannot
            // help this one. For an arcade or editing key the remote table stays on during the
            // second lookup, so None also shows that the remote table does not claim it.
            sdl::KeySettings = sdl::KeySettingsRecord{};
            sdl::KeySettings.*tables.at(table) = true;
            EXPECT_EQ(sdl::LookUpKey(key, state), actions.at(named[i])) << line;
            sdl::KeySettings.*tables.at(table) = false;
            EXPECT_EQ(sdl::LookUpKey(key, state), Action::None) << line;
            ++rows;
        }
    }
    // No app exists in this test to restore the global switches.
    sdl::ResetKeySettings();
    // Counts keys, not lines of the page: a line listing two keys adds two. It also catches a
    // renamed heading, which would leave the loop with nothing to check.
    EXPECT_EQ(rows, 17);  // every row of the three tables
}

class BackspaceInAField : public ::testing::TestWithParam<std::string> {};

// Backspace means Back, yet a field being edited still deletes with it; once the field stops
// editing, Backspace leaves the screen.
TEST_P(BackspaceInAField, DeletesWhileEditingAndGoesBackOtherwise)
{
    padui_test::CapturedStdout quiet;
    FontSearchPaths.push_back(padui_test::FontDir());
    {
        HeadlessApp app(sdl::testing::HeadlessOptions{GetParam(), "backspace"});
        sdl::KeySettings.backspaceAndKeypadEnter = true;
        auto& stack = app.Root().Add<sdl::ScreenStack>();
        // A screen underneath gives Back somewhere to go: the depth falls from 2 to 1.
        stack.Push<sdl::ScreenWidget>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        auto& field = screen.Add<sdl::TextFieldWidget>("Search");
        field.SetPosition(sdl::Point{40.0f, 40.0f});
        field.SetSize(sdl::Size{400.0f, 40.0f});
        std::vector<std::string> submitted;
        field.onSubmit = [&submitted](const std::string& text) { submitted.push_back(text); };
        screen.FocusFirst();
        app.RunUntilIdle();

        app.SendKey(SDLK_KP_ENTER);  // Select: the field starts editing
        app.SendText("abc");
        app.SendKey(SDLK_BACKSPACE);
        app.RunUntilIdle();
        EXPECT_TRUE(field.Editing());
        EXPECT_EQ(field.Text(), "ab");
        EXPECT_EQ(stack.Depth(), 2) << "the field took Backspace";
        // The same key that began editing now submits, because the field is being edited.
        app.SendKey(SDLK_KP_ENTER);
        app.RunUntilIdle();
        EXPECT_EQ(submitted, std::vector<std::string>{"ab"});
        EXPECT_FALSE(field.Editing()) << "keypad Enter submitted, and its release started nothing";

        // Going back destroys the top screen, so the screen and field references must not be used
        // after this.
        app.SendKey(SDLK_BACKSPACE);
        app.RunUntilIdle();
        EXPECT_EQ(stack.Depth(), 1) << "not editing, Backspace is Back";  // the field went with its screen
    }
    // Undoes the push_back above, since the font search paths outlive the app.
    ResetSearchPaths(FontSearchPaths);
}

INSTANTIATE_TEST_SUITE_P(Backends, BackspaceInAField, ::testing::Values("SDL2", "SDLGPU"), padui_test::BackendName{});

}  // namespace
