// SPDX-License-Identifier: Zlib
// A focused button whose text does not fit scrolls it, through the real event loop on an
// injected clock stepped a millisecond at a time: it rests a second, scrolls to its end, rests,
// scrolls back and rests for good. Frames come only while it moves (one wake at the end of each
// rest, none in between), none after the run, none when the focus goes (the text is back at
// once) and none under reduced motion, where the ellipsis stays.

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings.h"
#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "resources/file_search.h"
#include "resources/text_texture.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/marquee.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

using padui_test::Call;
using padui_test::FakeTexture;
using sdl::Action;

const std::string kLong = "The Legend of the Very Long Title That Never Fits in Its Button";

// What one frame showed of the long button's text.
struct Frame {
    long at = 0;            // ms
    bool whole = false;     // the whole text's texture was drawn (scrolled)
    float offset = 0.0f;    // how far it was scrolled left
    bool ellipsis = false;  // the fitted text was drawn
};

class MarqueeLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("PADUI_REDUCED_MOTION");
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::MotionSettings.focusMs = 0;  // the focus moves at once: the marquee's frames alone
        sdl::AnimationClock::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(now); });
        sdl::CurrentRenderer = &renderer;
        renderer.textSizesFromFont = true;
        sdl::RunningWidgets.push_back(&stack);
        auto& screen = stack.Push<sdl::ScreenWidget>();
        auto& first = screen.Add<sdl::ButtonWidget>("Short");
        first.SetPosition(sdl::Point{100, 100});
        first.SetSize(sdl::Size{200, 40});
        longButton = &screen.Add<sdl::ButtonWidget>(kLong);
        longButton->SetPosition(sdl::Point{100, 160});
        longButton->SetSize(sdl::Size{200, 40});
        longButton->textStyle.ellipsis = true;
        screen.FocusFirst();
    }
    void TearDown() override
    {
        sdl::RunningWidgets.clear();
        sdl::CurrentRenderer = nullptr;
        sdl::AnimationClock::Instance().SetTimeSource({});
        sdl::ResetMotionSettings();
        ResetSearchPaths(FontSearchPaths);
    }

    // The text is this much wider than the room the button leaves it.
    float Overflow() const
    {
        return static_cast<float>(MeasureTextWidth(longButton->textStyle.font, kLong)) -
               static_cast<float>(longButton->MaximumTextWidth());
    }

    // Steps the clock to `until` ms, giving each action at its time, and returns the frames.
    std::vector<Frame> RunUntil(long until, const std::vector<std::pair<long, Action>>& inputs)
    {
        std::vector<Frame> frames;
        Frame open;
        std::size_t seen = renderer.calls.size();
        auto input = inputs.begin();
        for (; now <= until; ++now) {
            for (; input != inputs.end() && input->first == now; ++input) {
                SDL_Event event{};
                event.type = sdl::ActionEvent;
                event.user.code = static_cast<Sint32>(input->second);
                SDL_PushEvent(&event);
            }
            while (loop.DispatchPending(stack) > 0) {
            }
            for (; seen < renderer.calls.size(); ++seen) {
                const Call& call = renderer.calls[seen];
                const auto* texture = dynamic_cast<const FakeTexture*>(call.texture);
                if (call.op == "DrawTexture" && texture != nullptr && texture->name == wholeText) {
                    open.whole = true;
                    open.offset = 100.0f - call.rect.x;
                } else if (call.op == "DrawTexture" && texture != nullptr &&
                           texture->name.find("...") != std::string::npos) {
                    open.ellipsis = true;
                } else if (call.op == "Present") {
                    open.at = now;
                    frames.push_back(open);
                    open = Frame{};
                }
            }
        }
        return frames;
    }

    padui_test::SdlSession session{SDL_INIT_EVENTS};
    padui_test::RecordingRenderer renderer;
    sdl::EventManager loop;
    sdl::ScreenStack stack;
    sdl::ButtonWidget* longButton = nullptr;
    std::string wholeText = kLong;  // the text whose whole texture RunUntil looks for
    sdl::LoopClock::time_point start = sdl::LoopClock::now();
    long now = 0;
};

// The first frame at `at` or within the refresh after it (frames come every 17 ms).
const Frame* FrameAt(const std::vector<Frame>& frames, long at, long within)
{
    for (const Frame& frame : frames) {
        if (frame.at >= at && frame.at <= at + within) {
            return &frame;
        }
    }
    return nullptr;
}

// The focus comes at 0 ms. The text is long enough for each way to take the longest, 4 s.
TEST_F(MarqueeLoop, RestsScrollsToItsEndAndBackThenRestsWithFramesOnlyWhileItMoves)
{
    const float overflow = Overflow();
    ASSERT_GT(overflow, 4.0f * sdl::Marquee::kSpeedPerHeight * static_cast<float>(longButton->textStyle.font.height));
    const std::vector<Frame> frames = RunUntil(20000, {{0, Action::Down}});
    ASSERT_TRUE(longButton->focused);

    // Time since the focus -> a frame drawn then, and what it showed.
    const struct {
        long at;
        bool frame;
        bool whole;
        float offset;  // of the whole text, when it is drawn
    } rows[] = {
        {0, true, false, 0.0f},               // the focus moved: the fitted text
        {500, false, false, 0.0f},            // resting: no frame
        {999, false, false, 0.0f},            //
        {1000, true, true, 0.0f},             // the one wake: it starts to scroll
        {3000, true, true, overflow / 2.0f},  // half-way in half the time (an even curve)
        {5000, true, true, overflow},         // at its end
        {5500, false, false, 0.0f},           // resting there: no frame
        {6000, true, true, overflow},         // the wake: back it goes
        {8000, true, true, overflow / 2.0f},  //
        {10000, true, false, 0.0f},           // back at the start: the fitted text again
        {15000, false, false, 0.0f},          // resting for good
    };
    for (const auto& row : rows) {
        const Frame* frame = FrameAt(frames, row.at, row.frame ? 16 : 0);
        ASSERT_EQ(frame != nullptr, row.frame) << row.at << " ms";
        if (frame == nullptr) {
            continue;
        }
        EXPECT_EQ(frame->whole, row.whole) << row.at << " ms";
        EXPECT_EQ(frame->ellipsis, !row.whole) << row.at << " ms";
        if (row.whole) {
            // Within what one refresh moves it at its fastest.
            EXPECT_NEAR(frame->offset, row.offset, 5.0f) << row.at << " ms";
        }
    }
    // Frames only inside the two ways (and at the focus), one per refresh there.
    int moving = 0;
    for (const Frame& frame : frames) {
        const bool inAWay = (frame.at >= 1000 && frame.at <= 5017) || (frame.at >= 6000 && frame.at <= 10017);
        EXPECT_TRUE(frame.at == 0 || inAWay) << "a frame while resting at " << frame.at << " ms";
        moving += inAWay ? 1 : 0;
    }
    EXPECT_NEAR(moving, 2.0 * 4000.0 / 17.0, 8.0);
    // Never moves more than 5 s without a rest, and the clock is idle after the run.
    EXPECT_LE(sdl::Marquee::kLongestWay, std::chrono::seconds(5));
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    EXPECT_EQ(sdl::AnimationClock::Instance().NextServiceTime(sdl::LoopClock::now()),
              sdl::LoopClock::time_point::max());
}

// A tile's caption scrolls as a button's text does; a right-to-left text starts at its right
// end and scrolls to the right.
TEST_F(MarqueeLoop, TileCaptionsAndRightToLeftTextsScroll)
{
    const std::string hebrew =
        "\u05d4\u05db\u05d5\u05ea\u05e8\u05ea \u05d4\u05d0\u05e8\u05d5\u05db\u05d4 "
        "\u05de\u05d0\u05d5\u05d3 \u05e9\u05dc \u05d4\u05de\u05e9\u05d7\u05e7 "
        "\u05e9\u05d0\u05d9\u05e0\u05d4 \u05e0\u05db\u05e0\u05e1\u05ea \u05d1\u05db\u05e4\u05ea\u05d5\u05e8";
    const struct {
        const char* name;
        bool tile;
        std::string text;
        bool rightToLeft;
    } rows[] = {
        {"tile caption", true, kLong, false},
        {"right-to-left button", false, hebrew, true},
    };
    for (const auto& row : rows) {
        sdl::ScreenWidget& screen = *stack.Top();
        longButton->visible = false;
        sdl::Widget* target = nullptr;
        FontSpec font;
        float room = 0.0f;
        if (row.tile) {
            auto& tile = screen.Add<sdl::TileWidget>("", row.text);
            tile.SetPosition(sdl::Point{100, 160});
            tile.SetSize(sdl::Size{200, 120});
            target = &tile;
            font = tile.captionFont;
            room = 200.0f;
        } else {
            auto& button = screen.Add<sdl::ButtonWidget>(row.text);
            button.SetPosition(sdl::Point{100, 160});
            button.SetSize(sdl::Size{200, 40});
            target = &button;
            font = button.textStyle.font;
            room = static_cast<float>(button.MaximumTextWidth());
        }
        wholeText = row.text;
        const float overflow = static_cast<float>(MeasureTextWidth(font, row.text)) - room;
        ASSERT_GT(overflow, 0.0f) << row.name;
        const std::vector<Frame> frames = RunUntil(now + 6000, {{now, Action::Down}});
        ASSERT_TRUE(target->focused) << row.name;
        const long focusAt = frames.front().at;
        const auto way =
            std::chrono::duration_cast<std::chrono::milliseconds>(sdl::Marquee::WayTime(overflow, font.height));
        const Frame* started = FrameAt(frames, focusAt + 1000, 0);
        const Frame* atItsEnd = FrameAt(frames, focusAt + 1000 + static_cast<long>(way.count()), 17);
        ASSERT_NE(started, nullptr) << row.name;
        ASSERT_NE(atItsEnd, nullptr) << row.name;
        EXPECT_TRUE(started->whole) << row.name;
        // The offset measured from the box's left edge: the text's left edge is drawn that far left.
        EXPECT_NEAR(started->offset, row.rightToLeft ? overflow : 0.0f, 1.0f) << row.name;
        EXPECT_NEAR(atItsEnd->offset, row.rightToLeft ? 0.0f : overflow, 1.0f) << row.name;
        // Back to the first button, for the next row.
        RunUntil(now + 100, {{now, Action::Up}});
        target->visible = false;
    }
}

struct StopCase {
    const char* name;
    bool reduced;
    long focusLostAt;  // ms; -1 keeps the focus
    long lastFrame;    // ms: none after it; while it scrolls, the input shows in the next paced frame
};

class MarqueeStops : public MarqueeLoop, public ::testing::WithParamInterface<StopCase> {};

TEST_P(MarqueeStops, NoFramesWhileUnfocusedOrReduced)
{
    const StopCase& c = GetParam();
    sdl::MotionSettings.reducedMotion = c.reduced;
    std::vector<std::pair<long, Action>> inputs{{0, Action::Down}};
    if (c.focusLostAt >= 0) {
        inputs.emplace_back(c.focusLostAt, Action::Up);
    }
    const std::vector<Frame> frames = RunUntil(15000, inputs);
    ASSERT_FALSE(frames.empty());
    EXPECT_GE(frames.back().at, c.lastFrame);
    EXPECT_LE(frames.back().at, c.lastFrame + 17);
    EXPECT_TRUE(frames.back().ellipsis) << "the fitted text, at once";
    EXPECT_FALSE(frames.back().whole);
    for (const Frame& frame : frames) {
        EXPECT_FALSE(c.reduced && frame.whole) << "moved under reduced motion at " << frame.at << " ms";
    }
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    EXPECT_EQ(sdl::AnimationClock::Instance().NextServiceTime(sdl::LoopClock::now()),
              sdl::LoopClock::time_point::max());
}

INSTANTIATE_TEST_SUITE_P(Cases, MarqueeStops,
                         ::testing::Values(StopCase{"FocusLostWhileResting", false, 500, 500},
                                           StopCase{"FocusLostMidScroll", false, 2000, 2000},
                                           StopCase{"FocusLostAtItsEnd", false, 5500, 5500},
                                           StopCase{"ReducedMotion", true, -1, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
