// SPDX-License-Identifier: Zlib
#include "app/application.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "app/settings.h"
#include "events/joystick_settings.h"
#include "feedback/audio_settings.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/image_widget.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;

// Exercises the Application from construction to teardown: its start-up report, Init, Run, and the
// process-wide settings it puts back. Many tests capture stdout and check the logged text. Those
// that expect Run to return either queue a quit beforehand or add a widget that quits from Draw,
// since the loop would otherwise keep waiting. Start-up failures end the process, so they are
// checked as death tests in a child process.
TEST(Application, StartupReportListsEveryVideoDriver)
{
    CapturedStdout out;
    {
        // The application is gone before the text is read, so the exact comparison below also
        // covers anything printed during teardown.
        sdl::Application application("test");
    }
    const std::string text = out.Text();
    const std::string header = "SDL, video driver list:\n";
    ASSERT_EQ(text.rfind(header, 0), 0u) << text;
    std::string expected = header;
    // Flags of 0 start no subsystem; the list of built-in video drivers can be read without one.
    SDL_Init(0);
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        expected += "  driver " + std::to_string(i) + ": " + SDL_GetVideoDriver(i) + "\n";
    }
    expected += "SDL: using video driver=dummy\n";
    EXPECT_EQ(text, expected);
    EXPECT_GE(SDL_GetNumVideoDrivers(), 1);
}

TEST(Application, InitReportsNoJoystickAndKeepsGoingWithoutSounds)
{
    CapturedStdout out;
    sdl::Application application("test");
    application.Init();
    const std::string text = out.Text();
    EXPECT_EQ(CountOf(text, "SDL: number of joysticks=0\n"), 1);
    EXPECT_EQ(CountOf(text, "SDL Joystick"), 0);
    EXPECT_EQ(application.Root().name, "ApplicationWidget");
    EXPECT_EQ(application.Root().size.w, 800.0f);
    // The test adds no widget itself, so this one child comes from the application.
    EXPECT_EQ(application.Root().children.size(), 1u);
}

TEST(Application, TeardownPutsProcessRecordsBackButKeepsTheRendererName)
{
    // Set outside the scope below because, unlike the other records, this name has to survive the
    // application.
    rendererName = "SDL2";
    {
        sdl::Application application("test");
        // Each record is moved away from the value expected after the scope, so a check cannot
        // pass merely because nothing was changed.
        Settings.theme.showOutlines = true;
        Settings.windowWidth = 320;
        sdl::AudioSettings.muted = true;
        sdl::AudioSettings.enabledSounds.clear();
        FontSearchPaths.push_back("fonts");
        ImageSearchPaths.push_back("images");
        SoundSearchPaths.push_back("sounds");
        sdl::JoystickSettings.joystickId = 0;
        sdl::JoystickSettings.downMask = SDL_HAT_DOWN;
        sdl::JoystickSettings.buttons.clear();
    }
    EXPECT_EQ(sdl::JoystickSettings.joystickId, -1);
    EXPECT_EQ(sdl::JoystickSettings.downMask, 0);
    // The list was emptied above, so all five entries have to be put back.
    EXPECT_EQ(sdl::JoystickSettings.buttons.size(), 5u);
    EXPECT_FALSE(Settings.theme.showOutlines);
    EXPECT_EQ(Settings.windowWidth, 800);
    EXPECT_FALSE(sdl::AudioSettings.muted);
    EXPECT_EQ(sdl::AudioSettings.enabledSounds, std::vector<std::string>{"all"});
    for (const SearchPathList* list : {&FontSearchPaths, &ImageSearchPaths, &SoundSearchPaths}) {
        EXPECT_EQ(*list, SearchPathList{"."});
    }
    EXPECT_EQ(rendererName, "SDL2");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// The event is zeroed first. `code` shares the union's memory with the fields of other event
// kinds, so its default of 0 leaves those at zero, and callers fill in fields such as the keysym
// afterwards.
SDL_Event Typed(Uint32 type, Sint32 code = 0)
{
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    return event;
}

TEST(Application, RunDropsStartupInputButKeepsAQuitRequest)
{
    rendererName = "SDL2";
    sdl::Application application("test");
    application.Init();
    padui_test::ProbeWidget probe(true);
    application.Root().AddChild(&probe, false);
    SDL_Event key = Typed(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_DOWN;
    SDL_Event release = Typed(SDL_KEYUP);
    release.key.keysym.sym = SDLK_RETURN;
    SDL_Event hat = Typed(SDL_JOYHATMOTION);
    // Keys, an action, and hat, axis and button events are queued before Run, with the quit behind
    // them. If the quit were dropped along with the input, Run would not return and the test would
    // hang.
    for (SDL_Event event : {key, release, Typed(sdl::ActionEvent, 7), hat, Typed(SDL_JOYAXISMOTION),
                            Typed(SDL_JOYBUTTONDOWN), Typed(SDL_JOYBUTTONUP), Typed(SDL_QUIT)}) {
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    CapturedStdout out;
    application.Run();  // returns because the quit stayed queued
    EXPECT_TRUE(probe.offered.empty());
    // One draw shows that the first frame still appears before the quit ends the run.
    EXPECT_EQ(probe.draws, 1);
    EXPECT_EQ(sdl::CurrentRenderer, nullptr);
    EXPECT_NE(out.Text().find("RenderFactory::CreateRenderer, renderer=SDL2, size(800, 600), title=test, "
                              "fullscreen=no\n"),
              std::string::npos);
}

// A widget that asks the application to quit from its first frame, as a "Quit" entry does
// from its action.
class QuitsWhenDrawn : public sdl::ImageWidget {
public:
    // The picture is drawn before quitting, so its texture has been asked for by the time the run
    // ends.
    void Draw(sdl::IRenderer& renderer) override
    {
        sdl::ImageWidget::Draw(renderer);
        sdl::Application::Quit();
    }
};

TEST(Application, QuitEndsTheRunAndEveryImageTextureGoesWithTheRenderer)
{
    padui_test::TempDir dir;
    padui_test::WriteSolidPng(dir.File("logo.png"), 8, 8, 0x00FF00);
    ImageSearchPaths.push_back(dir.Path());
    rendererName = "SDL2";
    {
        sdl::Application application("test");
        application.Init();
        QuitsWhenDrawn picture;
        picture.imageName = "logo.png";
        application.Root().AddChild(&picture, false);
        CapturedStdout out;
        application.Run();
        // Checked while the application is still alive, so the cache must have been emptied by the
        // end of Run and not by the destructor.
        EXPECT_TRUE(ImageTextureCache.textures.empty());
    }
    ResetSearchPaths(ImageSearchPaths);
}

// The loop's two event numbers are taken from SDL, so a program's own registration gets others.
TEST(Application, ReservesTheLoopsEventNumbers)
{
    CapturedStdout out;
    sdl::Application application("test");
    const Uint32 mine = SDL_RegisterEvents(1);
    EXPECT_NE(mine, sdl::RedrawEvent);
    EXPECT_NE(mine, sdl::ActionEvent);
    // SDL_RegisterEvents returns this value when no numbers are left. It would differ from both
    // loop events too, so the two checks above could pass without a real number.
    EXPECT_NE(mine, static_cast<Uint32>(-1));
    EXPECT_EQ(CountOf(out.Text(), "SDL_RegisterEvents"), 0) << out.Text();
}

TEST(Application, SaysSoWhenTheEventNumbersWereTakenBefore)
{
    // Takes 0x8000, the first user event number, so the application's request for two starts at
    // 0x8001 and the warning must appear exactly once.
    SDL_RegisterEvents(1);
    CapturedStdout out;
    sdl::Application application("test");
    EXPECT_EQ(CountOf(out.Text(),
                      "Warning: Application: SDL_RegisterEvents(2) gave 0x8001, not 0x8000 - "
                      "RedrawEvent and ActionEvent may collide with events registered before the "
                      "application started\n"),
              1)
        << out.Text();
}

// SDL drops joystick events while no window of the program has the keyboard focus, unless
// told otherwise; the dummy video driver's window never gets the focus.
TEST(Application, ControllerEventsArriveWithoutKeyboardFocus)
{
    CapturedStdout quiet;
    sdl::Application application("test");
    SDL_Window* window = SDL_CreateWindow("unfocused", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Guards the premise: with keyboard focus the events would arrive anyway, and the test would
    // show nothing.
    ASSERT_EQ(SDL_GetKeyboardFocus(), nullptr);
    // Two axes, four buttons and one hat, so hat 0 and button 0 used below both exist.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    // Attaching and opening the pad can queue events of their own; they are dropped so that the
    // counts below cover just the two changes that follow.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_JoystickSetVirtualHat(pad, 0, SDL_HAT_UP);
    SDL_JoystickSetVirtualButton(pad, 0, SDL_PRESSED);
    SDL_JoystickUpdate();
    // With a null buffer SDL_PeepEvents counts the matching events and leaves them in the queue.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_JOYHATMOTION, SDL_JOYHATMOTION), 1);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_JOYBUTTONDOWN, SDL_JOYBUTTONDOWN), 1);
    SDL_JoystickClose(pad);
    SDL_DestroyWindow(window);
}

TEST(ApplicationDeathTest, SdlInitFailureExitsWithMinusOne)
{
    // The threadsafe style runs the test binary afresh for the child instead of continuing from a
    // plain fork, so the child does not inherit SDL state or threads from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit status -1 reaches the parent as 255, since just the low eight bits are kept.
    // EXPECT_EXIT matches its pattern against stderr, which is why the child redirects its stdout
    // there. The changed driver variable stays in the child.
    EXPECT_EXIT(
        {
            padui_test::RedirectStdoutToStderr();
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            sdl::Application application("test");
        },
        ::testing::ExitedWithCode(255), "SDL_Init failed: .+");
}

TEST(ApplicationDeathTest, UnknownRendererNameExitsWithMinusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Wrong case, a trailing space and an empty name are all refused, so a name has to match
    // exactly.
    for (const char* name : {"sdl2", "SDL2 ", "", "Metal"}) {
        // The exit may come at any step from the constructor to Run; the status and the quoted
        // name in the message are what is checked.
        EXPECT_EXIT(
            {
                padui_test::RedirectStdoutToStderr();
                rendererName = name;
                sdl::Application application("test");
                application.Init();
                application.Run();
            },
            ::testing::ExitedWithCode(255), "no renderer named \"" + std::string(name) + "\" is known")
            << name;
    }
}

}  // namespace
