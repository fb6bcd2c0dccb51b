// SPDX-License-Identifier: Zlib
// Narration on a walk through the menu example, every screen and every kind of widget in it,
// with the recording back end: exactly what is said after each step, and which utterance cuts
// in on what was being said. Then the Back + Start hold that turns narration on and off, and
// narration turned on at start by the program or by the environment. Last, the language the
// voice speaks: the menu's Language row makes its choice the program's, and narration follows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/settings.h"
#include "examples/menu/menu_screens.h"
#include "narration/narration_settings.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

namespace {

using sdl::testing::HeadlessApp;

// One utterance as the test expects it: the text, and whether it cuts in.
struct Said {
    std::string text;
    bool interrupts;
    bool operator==(const Said& other) const { return text == other.text && interrupts == other.interrupts; }
};

std::ostream& operator<<(std::ostream& out, const Said& said)
{
    return out << '"' << said.text << '"' << (said.interrupts ? " (cuts in)" : " (queued)");
}

struct Step {
    const char* what;
    SDL_Keycode key;
    std::vector<Said> said;
};

class MenuNarration : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu::ForgetChoices();  // every test opens the options as a fresh run does
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
        narrator = app->GetApplication().GetNarrator();
        ASSERT_NE(narrator, nullptr);
        auto recording = std::make_unique<sdl::RecordingSpeech>();
        speech = recording.get();
        narrator->SetSpeech(std::move(recording));
        stack = &app->Root().Add<sdl::ScreenStack>();
    }
    void TearDown() override
    {
        app.reset();
        menu::ForgetChoices();
    }

    // What was said since the last call.
    std::vector<Said> NewlySaid()
    {
        std::vector<Said> said;
        for (std::size_t i = taken; i < speech->utterances.size(); ++i) {
            said.push_back(Said{speech->utterances[i].text, speech->utterances[i].interrupts});
        }
        taken = speech->utterances.size();
        return said;
    }

    padui_test::CapturedStdout quiet;  // the missing sounds are reported; not what is tested
    std::unique_ptr<HeadlessApp> app;
    sdl::Narrator* narrator = nullptr;
    sdl::RecordingSpeech* speech = nullptr;
    sdl::ScreenStack* stack = nullptr;
    std::size_t taken = 0;
};

TEST_F(MenuNarration, WalkThroughEveryScreen)
{
    narrator->SetEnabled(true, false);
    menu::StartMenu(*stack);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Main menu", true}, {"Continue, button, 1 of 6", false}}));

    const Step steps[] = {
        {"down the list", SDLK_DOWN, {{"New game, button, 2 of 6", true}}},
        {"down again", SDLK_DOWN, {{"Library, button, 3 of 6", true}}},
        {"to Options", SDLK_DOWN, {{"Options, button, 4 of 6", true}}},
        {"open Options", SDLK_RETURN, {{"Options", true}, {"Difficulty, Normal, 2 of 3", false}}},
        {"change the value", SDLK_RIGHT, {{"Hard", true}}},
        {"past the last value", SDLK_RIGHT, {}},
        {"next row", SDLK_DOWN, {{"Music, Quiet, 2 of 3", true}}},
        {"next row again", SDLK_DOWN, {{"Sound, On, 2 of 2", true}}},
        {"sound off", SDLK_LEFT, {{"Off", true}}},
        {"to the Language row", SDLK_DOWN, {{"Language, English, 1 of 4", true}}},
        {"to the name field", SDLK_DOWN, {{"Player name", true}}},
        {"to the Back button", SDLK_DOWN, {{"Back, button", true}}},
        {"nowhere further down", SDLK_DOWN, {}},
        {"close Options", SDLK_RETURN, {{"Main menu", true}, {"Options, button, 4 of 6", false}}},
        {"up to Library", SDLK_UP, {{"Library, button, 3 of 6", true}}},
        {"open the Library", SDLK_RETURN, {{"Library", true}, {"Game 1, 1 of 40", false}}},
        {"next cover", SDLK_RIGHT, {{"Game 2, 2 of 40", true}}},
        {"cover below", SDLK_DOWN, {{"Game 7, 7 of 40", true}}},
        {"back to the menu", SDLK_ESCAPE, {{"Main menu", true}, {"Library, button, 3 of 6", false}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        app->SendKey(step.key);
        app->RunUntilIdle();
        EXPECT_EQ(NewlySaid(), step.said);
    }
}

TEST_F(MenuNarration, SilentWhileOffAndWhatWasSaidIsNotRepeated)
{
    menu::StartMenu(*stack);
    app->RunUntilIdle();
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(speech->utterances.empty());

    narrator->SetEnabled(true, true);  // says where the focus is, after the announcement
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Narration on", true}, {"New game, button, 2 of 6", false}}));
    app->RunUntilIdle();  // nothing moved: nothing more is said
    EXPECT_TRUE(NewlySaid().empty());
}

TEST_F(MenuNarration, HoldingBackAndStartTogglesNarration)
{
    sdl::NarrationSettings.toggleHoldMs = 40;
    menu::StartMenu(*stack);
    stack->onBackAtRoot = nullptr;  // the buttons still act when pressed: Back must not quit here
    app->RunUntilIdle();

    struct Hold {
        const char* what;
        bool releaseEarly;
        std::vector<Said> said;
        bool enabledAfter;
    };
    const Hold holds[] = {
        {"let go too soon", true, {}, false},
        {"held: on", false, {{"Narration on", true}, {"Continue, button, 1 of 6", false}}, true},
        {"held again: off", false, {{"Narration off", true}}, false},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.what);
        app->HoldButton(SDL_CONTROLLER_BUTTON_BACK, true);
        app->HoldButton(SDL_CONTROLLER_BUTTON_START, true);
        app->RunUntilIdle();
        if (hold.releaseEarly) {
            app->HoldButton(SDL_CONTROLLER_BUTTON_START, false);
            app->RunUntilIdle();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        app->RunUntilIdle();
        app->HoldButton(SDL_CONTROLLER_BUTTON_BACK, false);
        app->HoldButton(SDL_CONTROLLER_BUTTON_START, false);
        app->RunUntilIdle();
        EXPECT_EQ(NewlySaid(), hold.said);
        EXPECT_EQ(narrator->Enabled(), hold.enabledAfter);
        EXPECT_EQ(sdl::NarrationSettings.enabled, hold.enabledAfter);
    }
}

// A page of credits: labels only, in an order on screen that is not their order in the tree.
class CreditsScreen : public sdl::ScreenWidget {
public:
    CreditsScreen()
    {
        Line("Credits", 40);
        Line("Thanks for playing", 600);
        Line("Programming: Ada", 200);
        Line("Music: Bo", 260).SetPosition(sdl::Point{700, 260});
        Line("Art: Cy", 260);
    }

private:
    sdl::LabelWidget& Line(const char* text, float y)
    {
        auto& label = Add<sdl::LabelWidget>();
        label.SetText(text);
        label.SetSize(sdl::Size{500, 40});
        label.SetPosition(sdl::Point{100, y});
        return label;
    }
};

// Opens the credits, or a screen that only says it is loading.
class ExtrasScreen : public sdl::ScreenWidget {
public:
    explicit ExtrasScreen(sdl::ScreenStack& stack)
    {
        accessibleName = "Extras";
        Add<sdl::ButtonWidget>("Credits", [&stack] { stack.Push<CreditsScreen>(); }).SetSize(sdl::Size{200, 50});
        auto& loading = Add<sdl::ButtonWidget>("Loading", [&stack] { stack.Push<LoadingScreen>(); });
        loading.SetSize(sdl::Size{200, 50});
        loading.SetPosition(sdl::Point{0, 100});
    }

private:
    class LoadingScreen : public sdl::ScreenWidget {
    public:
        LoadingScreen() { Add<sdl::LabelWidget>().SetText("Loading"); }
    };
};

// Nothing to focus: the title, then the screen's text in reading order, each said once; the
// screen below comes back with its title and focus as ever.
TEST_F(MenuNarration, AScreenWithNothingToFocusIsRead)
{
    narrator->SetEnabled(true, false);
    stack->Push<ExtrasScreen>(*stack);
    app->RunUntilIdle();
    NewlySaid();
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Credits", true},
                                              {"Programming: Ada", false},
                                              {"Art: Cy", false},
                                              {"Music: Bo", false},
                                              {"Thanks for playing", false}}));
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_TRUE(NewlySaid().empty());
    app->SendKey(SDLK_ESCAPE);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Extras", true}, {"Credits, button", false}}));

    // Without a title, the text itself cuts in.
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    NewlySaid();
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Loading", true}}));
}

// Sets an environment variable (or unsets it, for null) and puts the old value back when it goes.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* variable, const char* value) : name(variable)
    {
        if (const char* old = std::getenv(name)) {
            before = old;
        }
        Set(value);
    }
    ~ScopedEnvironment() { Set(before ? before->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const char* value)
    {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    const char* name;
    std::optional<std::string> before;
};

// The system's language here is French, as SDL reads it from the locale variables.
struct FrenchSystem {
    ScopedEnvironment lang{"LANG", "fr_FR.UTF-8"};
    ScopedEnvironment language{"LANGUAGE", nullptr};
    ScopedEnvironment all{"LC_ALL", nullptr};
};

TEST(NarrationLanguage, TheNarrationsOwnThenTheProgramsThenTheSystems)
{
    FrenchSystem french;
    struct Row {
        const char* narration;
        const char* program;
        const char* spoken;
    };
    const Row rows[] = {
        {"", "", "fr-FR"},
        {"", "ja", "ja"},
        {"de-DE", "ja", "de-DE"},
        {"de-DE", "", "de-DE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.narration) + " / " + row.program);
        sdl::NarrationSettingsRecord settings;
        settings.language = row.narration;
        Settings.language = row.program;
        EXPECT_EQ(sdl::NarrationLanguage(settings), row.spoken);
    }
    Settings.language.clear();
}

// The menu's Language row: the system's language until one is chosen, then the chosen one from
// the next utterance on, the chosen name itself included. The back end is told again only
// when the language changed, not before every utterance; a language of narration's own wins.
TEST_F(MenuNarration, TheVoiceFollowsTheLanguageRow)
{
    FrenchSystem french;
    narrator->SetEnabled(true, false);
    menu::StartMenu(*stack);
    app->RunUntilIdle();
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RETURN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN}) {
        app->SendKey(key);
        app->RunUntilIdle();
    }
    ASSERT_FALSE(speech->utterances.empty());
    EXPECT_EQ(speech->utterances.back().text, "Language, English, 1 of 4");
    for (const auto& utterance : speech->utterances) {
        EXPECT_EQ(utterance.language, "fr-FR") << utterance.text;  // no program language: the system's
    }
    NewlySaid();

    struct LanguageStep {
        const char* what;
        SDL_Keycode key;
        const char* said;
        const char* language;
    };
    const LanguageStep steps[] = {
        {"choose Japanese", SDLK_RIGHT, "\u65e5\u672c\u8a9e", "ja"},
        {"the next widget", SDLK_DOWN, "Player name", "ja"},
        {"back to the row", SDLK_UP, "Language, \u65e5\u672c\u8a9e, 2 of 4", "ja"},
        {"Korean", SDLK_RIGHT, "\ud55c\uad6d\uc5b4", "ko"},
        {"Arabic", SDLK_RIGHT, "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", "ar"},
        {"back to Korean", SDLK_LEFT, "\ud55c\uad6d\uc5b4", "ko"},
        {"back to Japanese", SDLK_LEFT, "\u65e5\u672c\u8a9e", "ja"},
        {"back to English", SDLK_LEFT, "English", "en"},
    };
    std::string before = "fr-FR";
    for (const LanguageStep& step : steps) {
        SCOPED_TRACE(step.what);
        const int configuredBefore = speech->configured;
        app->SendKey(step.key);
        app->RunUntilIdle();
        EXPECT_EQ(NewlySaid(), (std::vector<Said>{{step.said, true}}));
        ASSERT_FALSE(speech->utterances.empty());
        EXPECT_EQ(speech->utterances.back().language, step.language);
        EXPECT_EQ(speech->configured - configuredBefore, before == step.language ? 0 : 1);
        before = step.language;
    }

    sdl::NarrationSettings.language = "de-DE";
    app->SendKey(SDLK_DOWN);
    app->RunUntilIdle();
    EXPECT_EQ(NewlySaid(), (std::vector<Said>{{"Player name", true}}));
    EXPECT_EQ(speech->utterances.back().language, "de-DE");
}

// Narration turned on before the program's first screen, by the program's settings or by the
// player's environment: the first screen's title and its focused widget are said.
TEST(NarrationStart, ByTheProgramOrByTheEnvironment)
{
    struct Row {
        const char* what;
        const char* environment;  // PADUI_NARRATION, or null for none
        bool programEnables;
        std::vector<Said> said;
    };
    const std::vector<Said> first = {{"Main menu", true}, {"Continue, button, 1 of 6", false}};
    const Row rows[] = {
        {"neither: off", nullptr, false, {}},
        {"the program's settings", nullptr, true, first},
        {"the environment", "1", false, first},
        {"the environment with another value", "0", false, {}},
    };
    padui_test::TempDir dir;
    // No daemon for the voice made at start: the recording replaces it.
    setenv("SPEECHD_ADDRESS", ("unix_socket:" + dir.Path() + "/none.sock").c_str(), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.environment != nullptr) {
            setenv("PADUI_NARRATION", row.environment, 1);
        }
        padui_test::CapturedStdout quiet;
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::NarrationSettings.enabled = row.programEnables;
        {
            HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
            sdl::Narrator& narrator = *app.GetApplication().GetNarrator();
            EXPECT_EQ(narrator.Enabled(), !row.said.empty());
            auto recording = std::make_unique<sdl::RecordingSpeech>();
            sdl::RecordingSpeech& speech = *recording;
            narrator.SetSpeech(std::move(recording));
            menu::StartMenu(app.Root().Add<sdl::ScreenStack>());
            app.RunUntilIdle();
            std::vector<Said> said;
            for (const auto& utterance : speech.utterances) {
                said.push_back(Said{utterance.text, utterance.interrupts});
            }
            EXPECT_EQ(said, row.said);
        }
        unsetenv("PADUI_NARRATION");
    }
    unsetenv("SPEECHD_ADDRESS");
}

}  // namespace
