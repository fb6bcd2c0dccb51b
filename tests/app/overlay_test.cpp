// SPDX-License-Identifier: Zlib
// The toolkit inside a program that owns its loop, window and renderer: a small game's loop
// (SDL_PollEvent, each event handed to the overlay first) with a pause menu. What the overlay
// starts and leaves alone, input that belongs to the game and must not leak into the menu
// (real SDL events and a virtual game controller), the game reading its pad while an overlay
// exists, the picture drawn into the game's renderer (pixels), and the renderer destroyed
// before or after the overlay.

#include "app/overlay.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/allocation_limit.h"
#include "app/settings.h"
#include "events/long_press.h"
#include "events/loop_services.h"
#include "feedback/audio_settings.h"
#include "feedback/mixer_sounds.h"
#include "resources/file_search.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/dialog_widget.h"
#include "widgets/focus.h"
#include "widgets/key_binding_screen.h"
#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

void Push(const std::vector<SDL_Event>& events)
{
    for (SDL_Event event : events) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
}

// 0xRRGGBB of one pixel of the window's renderer.
std::uint32_t PixelOf(SDL_Renderer* renderer, int x, int y)
{
    std::uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return pixel & 0xFFFFFF;
}

// The game: its own SDL start, window, renderer and loop. It opens the menu on Escape or
// Start pressed, as many games do, and counts the events the overlay left to it.
class Game {
public:
    explicit Game(Uint32 flags = SDL_INIT_VIDEO)
    {
        // The game's own choice: its hidden window never has the focus, and SDL drops pad
        // presses while a window of the program's is not focused.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_Init(flags);
        window = SDL_CreateWindow("game", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        FontSearchPaths.push_back(padui_test::FontDir());
    }
    ~Game()
    {
        overlay.reset();
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
        ResetSearchPaths(FontSearchPaths);
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The pause menu: a volume row (0 % to 100 % in tens, at 50 %) and three buttons; Back on
    // it resumes the game.
    void MakeMenu(sdl::OverlaySound sound = sdl::OverlaySound::Off)
    {
        overlay = std::make_unique<sdl::Overlay>(window, renderer, sound);
        stack = &overlay->Root().Add<sdl::ScreenStack>();
        stack->onBackAtRoot = [this] { overlay->SetActive(false); };
        auto screen = std::make_unique<sdl::ScreenWidget>();
        auto& column = screen->Add<sdl::BoxWidget>();
        volume = &column.Add<sdl::ChoiceRowWidget>(
            "Volume", std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"});
        volume->SetSelectedIndex(5);
        volume->SetSize(sdl::Size{200, 40});
        for (const char* text : {"Resume", "Options", "Quit to desktop"}) {
            column.Add<sdl::ButtonWidget>(text).SetSize(sdl::Size{200, 40});
        }
        stack->Push(std::move(screen));
        overlay->closeButtons = {SDL_CONTROLLER_BUTTON_START};
    }

    // The game's loop for `ms` milliseconds (at least one pass): every event goes to the
    // overlay first (when there is one), and each frame ends with the overlay's picture (none
    // while hidden).
    void Run(Uint32 ms = 0)
    {
        const Uint32 until = SDL_GetTicks() + ms;
        do {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) {
                if (overlay && overlay->HandleEvent(event)) {
                    continue;
                }
                left.push_back(event.type);
                OwnInput(event);
            }
            if (overlay && renderer != nullptr) {
                SDL_RenderClear(renderer);
                overlay->Draw();
                SDL_RenderPresent(renderer);
            }
            SDL_Delay(1);
        } while (SDL_GetTicks() < until);
    }

    void OwnInput(const SDL_Event& event)
    {
        const bool escape = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0;
        const bool start =
            event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_START;
        if (overlay && (escape || start)) {
            overlay->SetActive(true);
        }
    }

    // A virtual controller with the standard layout, plugged in and opened by the game.
    SDL_Joystick* Pad()
    {
        if (pad == nullptr) {
            const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                        SDL_CONTROLLER_BUTTON_MAX, 0);
            controller = SDL_GameControllerOpen(index);
            pad = SDL_GameControllerGetJoystick(controller);
        }
        return pad;
    }
    void Hold(int button, bool held) { SDL_JoystickSetVirtualButton(Pad(), button, held ? 1 : 0); }
    void Stick(int axis, Sint16 value) { SDL_JoystickSetVirtualAxis(Pad(), axis, value); }

    std::string Focused() const
    {
        const auto* button = dynamic_cast<const sdl::ButtonWidget*>(sdl::FocusedLeaf(*stack));
        return button != nullptr ? button->text : (sdl::FocusedLeaf(*stack) == volume ? "Volume" : "?");
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<sdl::Overlay> overlay;
    sdl::ScreenStack* stack = nullptr;
    sdl::ChoiceRowWidget* volume = nullptr;
    std::vector<Uint32> left;  // event types the overlay did not take
    SDL_GameController* controller = nullptr;
    SDL_Joystick* pad = nullptr;
};

struct LeakCase {
    const char* name;
    std::function<void(Game&)> play;  // plays the case and checks what the menu did
};

const LeakCase kLeaks[] = {
    {"EscapeTapOpensTheMenuAndTheReleaseDoesNotCloseIt",
     [](Game& game) {
         Push({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
         game.Run();
         EXPECT_TRUE(game.overlay->Active());
         // Pressed anew inside the menu, Escape is Back: the game resumes.
         Push({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
         game.Run();
         EXPECT_FALSE(game.overlay->Active());
     }},
    {"ArrowHeldForThePaddleDoesNotWalkTheVolume",
     [](Game& game) {
         Push({Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
         for (int repeat = 0; repeat < 5; ++repeat) {
             Push({Key(SDL_KEYDOWN, SDLK_RIGHT, 1)});
         }
         Push({Key(SDL_KEYUP, SDLK_RIGHT)});
         game.Run();
         EXPECT_TRUE(game.overlay->Active());
         EXPECT_EQ(game.volume->SelectedIndex(), 5);
         Push({Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYUP, SDLK_RIGHT)});  // pressed anew: it counts
         game.Run();
         EXPECT_EQ(game.volume->SelectedIndex(), 6);
     }},
    {"DpadHeldWhenStartClosesTheMenuStopsRepeating",
     [](Game& game) {
         game.Hold(SDL_CONTROLLER_BUTTON_START, true);
         game.Run(20);
         game.Hold(SDL_CONTROLLER_BUTTON_START, false);
         game.Run(20);
         ASSERT_TRUE(game.overlay->Active());
         game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
         game.Run(30);
         EXPECT_EQ(game.Focused(), "Resume");
         game.Hold(SDL_CONTROLLER_BUTTON_START, true);
         game.Run(20);
         game.Hold(SDL_CONTROLLER_BUTTON_START, false);  // the menu's close button, on release
         game.Run(20);
         ASSERT_FALSE(game.overlay->Active());
         game.Run(500);  // the d-pad still held: a repeat would tick three times
         game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
         game.Hold(SDL_CONTROLLER_BUTTON_START, true);
         game.Run(20);
         game.Hold(SDL_CONTROLLER_BUTTON_START, false);
         game.Run(300);
         EXPECT_TRUE(game.overlay->Active());
         EXPECT_EQ(game.Focused(), "Resume") << "the focus wandered by itself";
     }},
    {"StickHeldForThePaddleDoesNotMoveTheMenu",
     [](Game& game) {
         game.Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
         game.Run(20);
         Push({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
         game.Run(20);
         for (const Sint16 jitter : {-29000, -31000, -30500}) {
             game.Stick(SDL_CONTROLLER_AXIS_LEFTX, jitter);
             game.Run(20);
         }
         EXPECT_EQ(game.volume->SelectedIndex(), 5);
         game.Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
         game.Run(20);
         game.Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // pushed anew: it counts
         game.Run(20);
         game.Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
         game.Run(20);
         EXPECT_EQ(game.volume->SelectedIndex(), 5);
         EXPECT_EQ(game.Focused(), "Resume");
     }},
    {"PadWorksInTheMenuWithoutItsAddedEventEverReachingIt",
     [](Game& game) {
         // The game plugged the pad in and took every event before the overlay existed.
         game.overlay.reset();
         game.Pad();
         game.Run();
         game.MakeMenu();
         game.overlay->SetActive(true);
         game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
         game.Run(30);
         game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
         game.Run(20);
         EXPECT_EQ(game.Focused(), "Resume");
     }},
};

class OverlayLeaks : public ::testing::TestWithParam<LeakCase> {};

TEST_P(OverlayLeaks, InputThatBelongsToTheGameStaysOutOfTheMenu)
{
    Game game(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    game.Pad();
    game.MakeMenu();
    game.Run();
    GetParam().play(game);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayLeaks, ::testing::ValuesIn(kLeaks),
                         [](const auto& row) { return std::string(row.param.name); });

// What the program had running keeps running; what the overlay started, it stops; and it
// sets no hint, filter or cursor state of the program's.
// A focusable widget with a context menu that records what it is offered.
class MenuTaker : public padui_test::ProbeWidget {
public:
    MenuTaker() : ProbeWidget(true, true) {}
    bool TakesMenu() const override { return true; }
};

// In the menu, Return held gives Menu at the deadline (the game's frames run the overlay's loop
// work) and its release nothing; a menu hidden while Return is held forgets the press.
TEST(Overlay, AHeldSelectGivesMenuAndAHiddenMenuForgetsIt)
{
    padui_test::CapturedStdout quiet;
    Game game;
    game.overlay = std::make_unique<sdl::Overlay>(game.window, game.renderer, sdl::OverlaySound::Off);
    auto& stack = game.overlay->Root().Add<sdl::ScreenStack>();
    auto& screen = stack.Push<sdl::ScreenWidget>();
    auto& taker = screen.Add<MenuTaker>();
    taker.SetSize(sdl::Size{100, 40});
    screen.FocusFirst();
    std::int64_t clockMs = 0;
    const sdl::LoopClock::time_point start = sdl::LoopClock::now();
    sdl::LongPress::Instance().SetTimeSource([&clockMs, start] { return start + std::chrono::milliseconds(clockMs); });
    game.overlay->SetActive(true);

    Push({Key(SDL_KEYDOWN, SDLK_RETURN)});
    game.Run();
    clockMs += 500;
    game.Run();
    EXPECT_EQ(taker.offered, std::vector<sdl::Action>{sdl::Action::Menu});
    Push({Key(SDL_KEYUP, SDLK_RETURN)});
    game.Run();
    EXPECT_EQ(taker.offered, std::vector<sdl::Action>{sdl::Action::Menu}) << "the release gave nothing";

    Push({Key(SDL_KEYDOWN, SDLK_RETURN)});
    game.Run();
    EXPECT_TRUE(sdl::LongPress::Instance().Holding());
    game.overlay->SetActive(false);
    EXPECT_FALSE(sdl::LongPress::Instance().Holding());
    clockMs += 600;
    game.Run();
    EXPECT_EQ(taker.offered.size(), 1u) << "no Menu into a hidden menu";
    sdl::LongPress::Instance().SetTimeSource({});
}

TEST(Overlay, StartsOnlyWhatIsNotRunningAndStopsOnlyThat)
{
    const Uint32 started = SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
    for (const Uint32 programs : {Uint32{SDL_INIT_VIDEO}, Uint32{SDL_INIT_VIDEO | SDL_INIT_JOYSTICK}}) {
        Game game(programs);
        const bool ttfBefore = TTF_WasInit() != 0;
        const auto programsSettingsStay = [] {
            EXPECT_EQ(SDL_GetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS), nullptr);
            EXPECT_STREQ(SDL_GetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS), "1") << "the game's own";
            EXPECT_EQ(SDL_GetHint(SDL_HINT_GAMECONTROLLERCONFIG_FILE), nullptr);
            EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
            EXPECT_EQ(SDL_JoystickEventState(SDL_QUERY), SDL_ENABLE);
            SDL_EventFilter filter = nullptr;
            void* data = nullptr;
            EXPECT_EQ(SDL_GetEventFilter(&filter, &data), SDL_FALSE);
        };
        {
            padui_test::CapturedStdout quiet;
            game.MakeMenu();
        }
        EXPECT_EQ(SDL_WasInit(started), started);
        EXPECT_NE(TTF_WasInit(), 0);
        programsSettingsStay();
        game.overlay.reset();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), programs | SDL_INIT_EVENTS) << std::hex << programs;
        EXPECT_EQ(TTF_WasInit() != 0, ttfBefore);
        programsSettingsStay();
    }
}

// Pictures and sounds decoded for the overlay's widgets get the ceiling an application's get:
// a file declaring an absurd size fails with a logged line instead of asking for gigabytes.
TEST(Overlay, GivesSdlsAllocationsTheApplicationsCeiling)
{
    Game game;
    {
        padui_test::CapturedStdout quiet;
        game.MakeMenu();
    }
    padui_test::CapturedStdout out;
    void* huge = SDL_malloc(kDefaultAllocationLimit + 1);
    EXPECT_EQ(huge, nullptr);
    SDL_free(huge);
    EXPECT_NE(out.Text().find("Warning: refused an allocation of 1073741825 bytes"), std::string::npos) << out.Text();
}

// The game reads its pad through SDL_PollEvent while the overlay exists: hidden, the overlay
// takes none of it; shown, it takes the pad's input (the game gets it from SDL all the same
// and leaves it alone because it was taken).
TEST(Overlay, GameReadsItsPadWithPollEventWhileAnOverlayExists)
{
    Game game(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    game.Pad();
    game.MakeMenu();
    game.Run();
    game.left.clear();
    game.Hold(SDL_CONTROLLER_BUTTON_A, true);
    game.Run(20);
    game.Hold(SDL_CONTROLLER_BUTTON_A, false);
    game.Stick(SDL_CONTROLLER_AXIS_RIGHTX, 20000);
    game.Run(20);
    for (const Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP, SDL_JOYBUTTONDOWN,
                              SDL_CONTROLLERAXISMOTION, SDL_JOYAXISMOTION}) {
        EXPECT_NE(std::find(game.left.begin(), game.left.end(), type), game.left.end()) << std::hex << type;
    }
    game.overlay->SetActive(true);
    game.Run();  // its first frame
    game.left.clear();
    game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    game.Run(20);
    game.Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    game.Run(20);
    EXPECT_TRUE(game.left.empty()) << std::hex << game.left.front();
    EXPECT_EQ(game.Focused(), "Resume");
}

// The menu's pixels over the game's frame: a dialog with a half-dark backdrop and an opaque
// panel, drawn with no clear and no present; the game's draw colour, blend mode and clip are
// as it left them.
TEST(Overlay, DrawsADialogOverTheGamesFrameWithASeeThroughBackdrop)
{
    Game game;
    game.overlay = std::make_unique<sdl::Overlay>(game.window, game.renderer, sdl::OverlaySound::Off);
    auto& dialog = game.overlay->Root().Add<sdl::ScreenStack>().Push<sdl::DialogWidget>(sdl::Size{100, 60});
    dialog.backdropColor = 0x80000000;
    dialog.panelColor = 0x303030;
    game.overlay->SetActive(true);
    EXPECT_TRUE(game.overlay->NeedsRedraw());

    SDL_SetRenderDrawColor(game.renderer, 0, 0, 200, 255);
    SDL_RenderClear(game.renderer);
    const SDL_Rect clip{0, 0, 10, 10};
    SDL_RenderSetClipRect(game.renderer, &clip);
    SDL_SetRenderDrawColor(game.renderer, 1, 2, 3, 4);
    SDL_SetRenderDrawBlendMode(game.renderer, SDL_BLENDMODE_ADD);
    game.overlay->Draw();
    EXPECT_FALSE(game.overlay->NeedsRedraw());

    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(game.renderer, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{1, 2, 3, 4}));
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(game.renderer, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_ADD);
    SDL_Rect kept{};
    SDL_RenderGetClipRect(game.renderer, &kept);
    EXPECT_EQ(kept.w, 10);
    SDL_RenderSetClipRect(game.renderer, nullptr);

    EXPECT_TRUE(padui_test::Near(PixelOf(game.renderer, 5, 5), 0x000064, 2))
        << std::hex << PixelOf(game.renderer, 5, 5);
    EXPECT_TRUE(padui_test::Near(PixelOf(game.renderer, 109, 120), 0x000064, 2));
    EXPECT_EQ(PixelOf(game.renderer, 110, 90), 0x303030u);
    EXPECT_EQ(PixelOf(game.renderer, 209, 149), 0x303030u);

    game.overlay->SetActive(false);
    EXPECT_TRUE(game.overlay->NeedsRedraw()) << "hidden: the game must draw its frame without the menu";
    SDL_RenderClear(game.renderer);
    game.overlay->Draw();
    EXPECT_EQ(PixelOf(game.renderer, 110, 90), 0x010203u) << "drew while hidden";
}

// Work the loop does between events asks for a frame: a program that draws on demand hears
// of it through its own queue (a RedrawEvent, which the overlay takes) and NeedsRedraw.
TEST(Overlay, RedrawAskedForByALoopServiceReachesTheProgram)
{
    Game game;
    game.MakeMenu();
    game.Run();  // the window's own events
    game.overlay->SetActive(true);
    game.overlay->Draw();
    class RedrawOnce : public sdl::ILoopService {
    public:
        sdl::LoopClock::time_point NextServiceTime(sdl::LoopClock::time_point now) const override
        {
            return done ? sdl::LoopClock::time_point::max() : now;
        }
        void Service(sdl::LoopClock::time_point /*now*/) override
        {
            done = true;
            sdl::redrawRequested = true;
        }
        bool done = false;
    } service;
    sdl::AddLoopService(service);
    SDL_Event event{};
    event.type = SDL_USEREVENT + 50;  // the program's own: woke the program for something else
    EXPECT_FALSE(game.overlay->HandleEvent(event));
    EXPECT_TRUE(service.done);
    game.overlay->Draw();
    EXPECT_FALSE(game.overlay->NeedsRedraw());
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, sdl::RedrawEvent);
    EXPECT_TRUE(game.overlay->HandleEvent(event));
    EXPECT_TRUE(game.overlay->NeedsRedraw());
    sdl::RemoveLoopService(service);
}

// A screen asking for a key in a game's menu takes the key ahead of the menu's own keys, and
// the game sees neither its press nor its release.
TEST(Overlay, AScreenAskingForAKeyTakesItFirst)
{
    Game game;
    game.MakeMenu();
    game.overlay->SetActive(true);
    auto& asking = game.stack->Push<sdl::KeyBindingScreen>(std::vector<sdl::Action>{sdl::Action::Select});
    sdl::KeyBindings handedBack;
    asking.onDone = [&handedBack](const sdl::KeyBindings& bindings) { handedBack = bindings; };
    game.Run();
    game.left.clear();
    Push({Key(SDL_KEYDOWN, SDLK_DOWN), Key(SDL_KEYUP, SDLK_DOWN)});
    game.Run();
    EXPECT_EQ(handedBack.Get(SDLK_DOWN), sdl::Action::Select);
    EXPECT_EQ(std::count(game.left.begin(), game.left.end(), SDL_KEYDOWN) +
                  std::count(game.left.begin(), game.left.end(), SDL_KEYUP),
              0);
    EXPECT_EQ(game.Focused(), "Volume");  // Down moved nothing in the menu below
}

// Whichever way the program started SDL's video (SDL_Init, or SDL_VideoInit as SDL's own test
// programs do, which SDL_WasInit does not count), an overlay on its window and renderer starts
// without an error and draws; only one given nothing to draw into says that video is missing.
TEST(Overlay, VideoStartedAnyWayIsFoundThroughTheWindowAndRenderer)
{
    enum class Start { Init, VideoInit, Nothing };
    for (const Start start : {Start::Init, Start::VideoInit, Start::Nothing}) {
        const int row = static_cast<int>(start);
        if (start == Start::Init) {
            SDL_Init(SDL_INIT_VIDEO);
        } else if (start == Start::VideoInit) {
            ASSERT_EQ(SDL_VideoInit(nullptr), 0) << SDL_GetError();
        }
        SDL_Window* window = start == Start::Nothing ? nullptr : SDL_CreateWindow("game", 0, 0, 64, 48, 0);
        SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        std::uint32_t pixel = 0;
        padui_test::CapturedStdout output;
        {
            sdl::Overlay overlay(window, renderer, sdl::OverlaySound::Off);
            auto& dialog = overlay.Root().Add<sdl::ScreenStack>().Push<sdl::DialogWidget>(sdl::Size{40, 30});
            dialog.panelColor = 0x303030;
            overlay.SetActive(true);
            if (renderer != nullptr) {
                SDL_RenderClear(renderer);
                overlay.Draw();
                pixel = PixelOf(renderer, 32, 24);
            }
        }
        const std::string text = output.Text();
        EXPECT_EQ(padui_test::CountOf(text, "SDL's video is not running"), start == Start::Nothing ? 1 : 0)
            << row << text;
        if (renderer != nullptr) {
            EXPECT_EQ(pixel, 0x303030u) << row;
            SDL_DestroyRenderer(renderer);
            SDL_DestroyWindow(window);
        }
        if (start == Start::VideoInit) {
            SDL_VideoQuit();
        }
        SDL_Quit();
    }
}

// Destroyed in the documented order (overlay, then renderer), the overlay has let go of its
// textures itself; destroyed after the renderer, or even after SDL was shut down, it says so
// once and never touches what SDL freed (SDL would report an invalid texture; the address
// sanitizer builds see any use after free).
enum class Gone { Nothing, Renderer, SDL };

TEST(Overlay, DestroyedBeforeOrAfterTheProgramsRendererOrSDL)
{
    for (const Gone gone : {Gone::Nothing, Gone::Renderer, Gone::SDL}) {
        Game game(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
        game.Pad();
        game.MakeMenu();
        sdl::LabelWidget label;  // the program's, outliving the overlay
        label.SetText("kept by the program");
        label.SetSize(sdl::Size{200, 30});
        game.overlay->Root().AddChild(&label, false);
        game.overlay->SetActive(true);
        game.overlay->Draw();
        ASSERT_FALSE(label.cachedTextures.empty());
        padui_test::CapturedStdout output;
        SDL_ClearError();
        if (gone != Gone::Nothing) {
            SDL_DestroyRenderer(game.renderer);
            game.renderer = nullptr;
            Push({Key(SDL_KEYDOWN, SDLK_RIGHT), Key(SDL_KEYUP, SDLK_RIGHT)});  // the volume row lets go of its text
            game.Run();
            game.overlay->Draw();
        }
        if (gone == Gone::SDL) {
            SDL_Quit();  // the window and the pads go with it
            game.window = nullptr;
        }
        game.overlay.reset();
        const int row = static_cast<int>(gone);
        EXPECT_TRUE(label.cachedTextures.empty()) << row;
        const std::string text = output.Text();
        EXPECT_STREQ(SDL_GetError(), "") << row;
        EXPECT_EQ(padui_test::CountOf(text, "renderer was destroyed before"), gone != Gone::Nothing ? 1 : 0) << text;
        EXPECT_EQ(padui_test::CountOf(text, "SDL was shut down before"), gone == Gone::SDL ? 1 : 0) << text;
    }
}

// The program's mixer plays the menu's sounds as it is: its channels and their volumes stay
// as the program set them. With no mixer of the program's, the overlay's own device comes and
// goes with it, and SDL's audio with it.
TEST(Overlay, SoundsThroughTheProgramsMixerOrItsOwn)
{
    padui_test::TempDir sounds;
    for (const char* name : {"intro", "ok", "cancel", "scrollh", "scrollv", "scrollend"}) {
        padui_test::WriteWav(sounds.File(std::string(name) + ".wav"), 22050, 8000);  // a second long
    }
    SoundSearchPaths.push_back(sounds.Path());
    {
        Game game(SDL_INIT_VIDEO | SDL_INIT_AUDIO);  // the game's own sound, through the mixer
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024), 0) << SDL_GetError();
        Mix_AllocateChannels(4);
        Mix_Volume(-1, 100);
        game.MakeMenu(sdl::OverlaySound::Automatic);
        game.overlay->SetActive(true);
        Push({Key(SDL_KEYDOWN, SDLK_DOWN)});
        game.Run();
        EXPECT_EQ(Mix_AllocateChannels(-1), 4);
        EXPECT_EQ(Mix_Volume(-1, -1), 100);
        EXPECT_NE(Mix_Playing(-1), 0) << "the move to Resume played no sound";
        game.overlay.reset();
        int frequency = 0;
        EXPECT_NE(Mix_QuerySpec(&frequency, nullptr, nullptr), 0) << "the program's mixer was closed";
        EXPECT_EQ(frequency, 44100);
        Mix_CloseAudio();
    }
    {
        Game game;
        game.MakeMenu(sdl::OverlaySound::Automatic);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
        game.overlay.reset();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    }
    ResetSearchPaths(SoundSearchPaths);
}

// The menu hidden while a field of it edits, however it is hidden.
struct HideCase {
    const char* name;
    bool fromPad;  ///< editing began with the pad, so the on-screen keyboard is open
    std::function<void(Game&)> hide;
};

void PressStart(Game& game)
{
    game.Hold(SDL_CONTROLLER_BUTTON_START, true);
    game.Run();
    game.Hold(SDL_CONTROLLER_BUTTON_START, false);  // the menu's close button, on release
    game.Run();
}

const HideCase kHides[] = {
    {"TheProgramHidesIt", false, [](Game& game) { game.overlay->SetActive(false); }},
    {"ACloseButtonHidesIt", false, PressStart},
    {"ACloseButtonHidesItOverTheOnScreenKeyboard", true, PressStart},
};

class OverlayHidden : public ::testing::TestWithParam<HideCase> {};

// The game had SDL's text input off: once the menu is hidden the field no longer edits (its
// text kept), its keyboard is closed, and SDL's text input is off again, so the game's keys
// bring no SDL_TEXTINPUT.
TEST_P(OverlayHidden, WhileAFieldEditsEndsTheEditingAndPutsTextInputBack)
{
    Game game(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
    game.Pad();
    game.MakeMenu();
    auto& screen = game.stack->Push<sdl::ScreenWidget>();
    auto& field = screen.Add<sdl::TextFieldWidget>("Name");
    field.SetSize(sdl::Size{200, 40});
    screen.FocusFirst();
    SDL_StopTextInput();
    game.overlay->SetActive(true);
    game.Run();
    if (GetParam().fromPad) {
        game.Hold(SDL_CONTROLLER_BUTTON_A, true);
        game.Run();
        game.Hold(SDL_CONTROLLER_BUTTON_A, false);
        game.Run();
        ASSERT_NE(field.Keyboard(), nullptr);
    } else {
        Push({Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYUP, SDLK_RETURN)});
        game.Run();
    }
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "abc");
    Push({typed});
    game.Run();
    ASSERT_TRUE(field.Editing());
    ASSERT_EQ(field.Text(), "abc");
    ASSERT_TRUE(SDL_IsTextInputActive());

    GetParam().hide(game);
    EXPECT_FALSE(game.overlay->Active());
    EXPECT_FALSE(field.Editing());
    EXPECT_EQ(field.Text(), "abc");
    EXPECT_EQ(field.Keyboard(), nullptr);
    EXPECT_EQ(game.stack->Top(), &screen);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "as the game had it";
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayHidden, ::testing::ValuesIn(kHides),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
