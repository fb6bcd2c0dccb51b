// SPDX-License-Identifier: Zlib
// The details panel over a grid, driven through the real event loop by key presses on a test
// clock, drawn by the recording renderer: it follows the grid's current item, makes a text's
// texture again only when the item changes (and only the texts that differ), and draws frames
// for its backdrop's cross-fade only while it fades.

#include "widgets/details_panel_widget.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "resources/file_search.h"
#include "resources/image_texture_cache.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/grid_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using padui_test::Call;
using padui_test::RecordingRenderer;

struct Frame {
    long at = 0;  // ms
    std::vector<Call> calls;

    // Textures made in the frame: texts by their words, pictures by their files.
    std::vector<std::string> Made() const
    {
        std::vector<std::string> made;
        for (const Call& call : calls) {
            if (call.op == "RenderTextToTexture" || call.op == "CreateTextureFromFile" || call.op == "CreateTexture") {
                made.push_back(call.text);
            }
        }
        return made;
    }
    // The alpha of each backdrop picture drawn, in order.
    std::vector<int> BackdropAlphas() const
    {
        std::vector<int> alphas;
        for (const Call& call : calls) {
            if (call.op == "DrawTextureModulated") {
                alphas.push_back(static_cast<int>(call.color >> 24));
            }
        }
        return alphas;
    }
};

// Items 0 and 1 share their details line, 0 to 3 their backdrop two by two.
sdl::ItemDetails DetailsOf(std::int32_t index)
{
    const std::string number = std::to_string(index + 1);
    return sdl::ItemDetails{"Game " + number, index < 2 ? "2019 · Puzzle" : "2020 · Racing", "About game " + number,
                            index / 2 == 0 ? "first.png" : "second.png"};
}

class DetailsPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("PADUI_REDUCED_MOTION");
        FontSearchPaths.push_back(padui_test::FontDir());
        ImageSearchPaths.push_back(dir.Path());
        padui_test::WriteFile(dir.File("first.png"), "decoded by no one");
        padui_test::WriteFile(dir.File("second.png"), "decoded by no one");
        renderer.fileTextureSize = sdl::Size{160, 90};
        sdl::AnimationClock::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(now); });
        sdl::CurrentRenderer = &renderer;
        sdl::RunningWidgets.push_back(&stack);
        auto& screen = stack.Push<sdl::ScreenWidget>();
        screen.SetSize(sdl::Size{800, 600});
        panel = &screen.Add<sdl::DetailsPanelWidget>();
        panel->SetSize(sdl::Size{800, 200});
        grid = &screen.Add<sdl::GridWidget>(4);
        grid->SetPosition(sdl::Point{0, 220});
        grid->SetSize(sdl::Size{800, 380});
        grid->itemSize = sdl::Size{180, 100};
        // Tiles that draw nothing of their own: the textures made are the panel's.
        grid->SetDataSource(40, [](std::int32_t) { return std::make_unique<sdl::TileWidget>("", ""); });
        panel->Follow(*grid, DetailsOf);
        screen.FocusFirst();
    }
    void TearDown() override
    {
        sdl::RunningWidgets.clear();
        sdl::CurrentRenderer = nullptr;
        sdl::AnimationClock::Instance().SetTimeSource({});
        sdl::ResetMotionSettings();
        ClearImageTextureCache();
        ResetSearchPaths(FontSearchPaths);
        ResetSearchPaths(ImageSearchPaths);
    }

    // A key pressed and released at `at` ms; SDLK_UNKNOWN asks for a frame without input.
    struct Key {
        long at;
        SDL_Keycode key;
    };
    // Steps the clock to `until`, giving each key at its time, and returns the frames drawn.
    std::vector<Frame> RunUntil(long until, const std::vector<Key>& keys)
    {
        std::vector<Frame> frames;
        Frame open;
        std::size_t seen = renderer.calls.size();
        auto key = keys.begin();
        for (; now <= until; ++now) {
            for (; key != keys.end() && key->at == now; ++key) {
                if (key->key == SDLK_UNKNOWN) {
                    sdl::redrawRequested = true;
                    sdl::EventManager::QueueRedrawIfRequested();
                    continue;
                }
                for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                    SDL_Event event{};
                    event.type = type;
                    event.key.keysym.sym = key->key;
                    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                    SDL_PushEvent(&event);
                }
            }
            while (loop.DispatchPending(stack) > 0) {
            }
            for (; seen < renderer.calls.size(); ++seen) {
                open.calls.push_back(renderer.calls[seen]);
                if (renderer.calls[seen].op == "Present") {
                    open.at = now;
                    frames.push_back(open);
                    open = Frame{};
                }
            }
        }
        return frames;
    }

    padui_test::SdlSession session;
    padui_test::TempDir dir;
    RecordingRenderer renderer;
    sdl::EventManager loop;
    sdl::ScreenStack stack;
    sdl::DetailsPanelWidget* panel = nullptr;
    sdl::GridWidget* grid = nullptr;
    sdl::LoopClock::time_point start = sdl::LoopClock::now();
    long now = 0;
};

// With reduced motion each key draws one frame: the textures each frame makes are those of the
// texts (and the picture) whose item changed, none in a frame where nothing did.
TEST_F(DetailsPanel, FollowsTheFocusAndMakesTexturesOnlyForWhatChanged)
{
    sdl::MotionSettings.reducedMotion = true;
    struct Step {
        const char* name;
        SDL_Keycode key;
        const char* title;
        std::vector<std::string> made;
    };
    const std::string first = dir.File("first.png");
    const std::string second = dir.File("second.png");
    const std::vector<Step> steps{
        {"first frame", SDLK_UNKNOWN, "Game 1", {"Game 1", "2019 · Puzzle", "About game 1", first}},
        {"same details line and backdrop", SDLK_RIGHT, "Game 2", {"Game 2", "About game 2"}},
        {"nothing changed", SDLK_UNKNOWN, "Game 2", {}},
        {"new details line and backdrop", SDLK_RIGHT, "Game 3", {"Game 3", "2020 · Racing", "About game 3", second}},
        {"down a row", SDLK_DOWN, "Game 7", {"Game 7", "About game 7"}},
        {"back up", SDLK_UP, "Game 3", {"Game 3", "About game 3"}},
        {"Up at the edge moves nothing", SDLK_UP, "Game 3", {}},
    };
    long at = 0;
    for (const Step& step : steps) {
        const std::vector<Frame> frames = RunUntil(at + 10, {{at, step.key}});
        ASSERT_EQ(frames.size(), 1u) << step.name;
        EXPECT_EQ(panel->title.text, step.title) << step.name;
        EXPECT_EQ(panel->Shown().title, DetailsOf(grid->CurrentIndex()).title) << step.name;
        std::vector<std::string> made = frames[0].Made();
        std::vector<std::string> expected = step.made;
        std::sort(made.begin(), made.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(made, expected) << step.name;
        at += 20;
    }
}

// A new backdrop fades in over 200 ms on the clock, the old one under it: frames come while it
// fades, at a rising alpha, and stop at its end; a move that keeps the backdrop draws only the
// grid's own glide. Reduced motion shows the new picture at once, in one frame.
TEST_F(DetailsPanel, CrossFadeDrawsFramesOnlyWhileItFades)
{
    RunUntil(1000, {{0, SDLK_UNKNOWN}});  // the first picture has faded in
    ASSERT_FALSE(sdl::AnimationClock::Instance().Running());

    const std::vector<Frame> keeping = RunUntil(2000, {{1100, SDLK_RIGHT}});  // same backdrop
    ASSERT_FALSE(keeping.empty());
    EXPECT_LE(keeping.back().at, 1100 + sdl::MotionSettings.scrollMs + 17);
    for (const Frame& frame : keeping) {
        EXPECT_EQ(frame.BackdropAlphas(), std::vector<int>{255}) << frame.at;
    }

    const std::vector<Frame> fading = RunUntil(3000, {{2100, SDLK_RIGHT}});  // a new backdrop
    ASSERT_GE(fading.size(), 10u);
    EXPECT_GE(fading.back().at, 2300);
    EXPECT_LE(fading.back().at, 2300 + 17);
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    int last = -1;
    for (const Frame& frame : fading) {
        const std::vector<int> alphas = frame.BackdropAlphas();
        if (frame.at < 2300) {
            ASSERT_EQ(alphas.size(), 2u) << frame.at;  // the old picture whole, the new one over it
            EXPECT_EQ(alphas[0], 255) << frame.at;
            EXPECT_GE(alphas[1], last) << frame.at;
            last = alphas[1];
        } else {
            EXPECT_EQ(alphas, std::vector<int>{255}) << frame.at;
        }
    }
    EXPECT_LT(fading.front().BackdropAlphas().back(), 255);

    sdl::MotionSettings.reducedMotion = true;
    const std::vector<Frame> reduced = RunUntil(4000, {{3500, SDLK_LEFT}});  // back to the first backdrop
    ASSERT_EQ(reduced.size(), 1u);
    EXPECT_EQ(reduced[0].BackdropAlphas(), std::vector<int>{255});
    EXPECT_FALSE(panel->Fading());
}

// The panel and the view may go in either order; onCurrentChanged is told as before, beside it.
TEST_F(DetailsPanel, FollowsBesideTheProgramsCallbackAndOutlivesItsView)
{
    std::vector<std::int32_t> told;
    grid->onCurrentChanged = [&told](std::int32_t index) { told.push_back(index); };
    RunUntil(100, {{0, SDLK_UNKNOWN}, {20, SDLK_RIGHT}, {50, SDLK_RIGHT}});
    EXPECT_EQ(told, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(panel->Shown().title, "Game 3");
    {
        sdl::GridWidget other(2);
        other.SetSize(sdl::Size{200, 100});
        other.itemSize = sdl::Size{100, 100};
        other.SetDataSource(4, [](std::int32_t) { return std::make_unique<sdl::TileWidget>("", ""); });
        panel->Follow(other, DetailsOf);
        other.PrepareForFrame();
        EXPECT_EQ(panel->Shown().title, "Game 1");
    }  // the view goes first
    panel->StopFollowing();
    EXPECT_EQ(panel->Shown().title, "Game 1");
    RunUntil(200, {{150, SDLK_RIGHT}});  // the first grid no longer reaches the panel
    EXPECT_EQ(panel->Shown().title, "Game 1");
    EXPECT_EQ(told.back(), 3);
}

}  // namespace
