// SPDX-License-Identifier: Zlib
// Motion through the real event loop on an injected clock stepped a millisecond at a time: a
// list in a screen on a screen stack, moved by actions as a player moves it. Each case checks
// that frames come at the times the animation clock promises (a frame at each input, then one
// per refresh while something moves) and stop with the last animation, that the state changed
// at once while only the picture caught up, and how the picture moved: without jumps, steadily
// for a held direction, and ending exactly where the state says.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/list_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"

namespace {

using padui_test::Call;
using padui_test::RecordingRenderer;
using sdl::Action;

sdl::Color ColourOf(int index)
{
    return 0x200000 + static_cast<sdl::Color>(index);
}

// A focusable item that paints itself in a colour of its own, so that a frame tells where
// each item was drawn.
class Swatch : public sdl::Widget {
public:
    explicit Swatch(int itemIndex) : index(itemIndex) {}
    bool IsFocusable() override { return true; }
    void Draw(sdl::IRenderer& renderer) override
    {
        if (visible) {
            renderer.FillRect(GetAbsoluteRect(), ColourOf(index));
        }
        sdl::Widget::Draw(renderer);
    }
    int index;
};

constexpr int kOnTheNewScreen = 5000;  // the colour index of the pushed screen's one item

struct Frame {
    long at = 0;  // ms
    std::vector<Call> calls;

    // The rectangle of the first fill in the colour, or a rectangle of width -1.
    sdl::Rect Fill(sdl::Color color) const
    {
        for (const Call& call : calls) {
            if (call.op == "FillRect" && call.color == color) {
                return call.rect;
            }
        }
        return sdl::Rect{0, 0, -1, 0};
    }
    sdl::Rect Highlight() const { return Fill(Settings.theme.focusColor); }
};

struct Input {
    long at;  // ms
    Action action;
};

struct MotionCase {
    const char* name;
    bool reduced;
    std::vector<Input> inputs;
    long end;              // ms: when the last animation ends
    float highlightY;      // where the highlight ends, in the window
    int current;           // the list's current item at the end
    bool steadyWhileHeld;  // the list glides on every frame and the highlight stays put
    bool pushesScreen;     // Select pushes a screen
};

// While something moves, one frame per refresh and none besides: an input between two paced
// frames changes the state at once and shows in the next paced frame. With nothing moving an
// input draws at once (the one that starts a move too: its first frame is due at once). The
// loop is stepped by whole milliseconds, so a frame due 16.67 ms after the last one comes
// 17 ms after it. The last one is the first at or after the end of the last animation. With
// reduced motion only the inputs draw.
std::vector<long> ExpectedFrames(const MotionCase& c)
{
    std::vector<long> frames;
    std::size_t next = 0;
    long at = c.inputs.front().at;
    for (;;) {
        frames.push_back(at);
        while (next < c.inputs.size() && c.inputs[next].at <= at) {
            ++next;
        }
        const bool moving = !c.reduced && at < c.end;
        if (!moving && next == c.inputs.size()) {
            return frames;
        }
        at = moving ? at + 17 : c.inputs[next].at;
    }
}

std::vector<Input> Held(Action action, int presses, long every)
{
    std::vector<Input> inputs;
    for (int i = 0; i < presses; ++i) {
        inputs.push_back(Input{i * every, action});
    }
    return inputs;
}

// The list shows 5 items of 20 px at y = 100 and keeps one item beyond the current one.
const MotionCase kMotionCases[] = {
    {"OneMoveDrawsAFramePerRefreshThenStops", false, {{0, Action::Down}}, 150, 120, 1, false, false},
    // A second move 75 ms after the first comes as a repeat would: it glides on from where the
    // picture is, evenly, over those 75 ms.
    {"RetargetMidWayGoesOnWithoutAJump", false, {{0, Action::Down}, {75, Action::Down}}, 150, 140, 2, false, false},
    {"ReverseGoesBackFromWhereItIs", false, {{0, Action::Down}, {75, Action::Up}}, 150, 100, 0, false, false},
    // Repeats every 50 ms: each move glides evenly until the next comes, the last one too.
    {"HeldDirectionScrollsOnSteadily", false, Held(Action::Down, 30, 50), 29 * 50 + 50, 160, 30, true, false},
    {"ScreenPushDuringAScroll", false, {{0, Action::PageDown}, {100, Action::Select}}, 100 + 250, -1, 5, false, true},
    {"ReducedMotionDrawsOneFramePerInput", true, {{0, Action::Down}, {75, Action::Down}}, 75, 140, 2, false, false},
    // A key held at a repeat rate near the refresh: still one frame per refresh, none besides.
    {"KeyRepeatsJoinThePacedFrames", false, Held(Action::Down, 20, 40), 19 * 40 + 40, 160, 20, true, false},
};

class MotionLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("PADUI_REDUCED_MOTION");
        sdl::AnimationClock::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(now); });
        sdl::CurrentRenderer = &renderer;
        sdl::RunningWidgets.push_back(&stack);
        auto& screen = stack.Push<sdl::ScreenWidget>();
        listScreen = &screen;
        list = &screen.Add<sdl::ListWidget>();
        list->SetPosition(sdl::Point{100, 100});
        list->SetSize(sdl::Size{200, 100});
        list->itemSize = sdl::Size{200, 20};
        list->SetDataSource(1000, [](std::int32_t index) { return std::make_unique<Swatch>(index); });
        list->onSelect = [this](std::int32_t /*index*/) {
            auto& next = stack.Push<sdl::ScreenWidget>();
            next.Add<Swatch>(kOnTheNewScreen).SetSize(sdl::Size{50, 50});
            next.FocusFirst();
            pushedAtOnce = stack.Depth() == 2 && stack.Top() == &next;
        };
        screen.FocusFirst();
    }
    void TearDown() override
    {
        sdl::RunningWidgets.clear();
        sdl::CurrentRenderer = nullptr;
        sdl::AnimationClock::Instance().SetTimeSource({});
        sdl::ResetMotionSettings();
    }

    // Steps the clock to `until`, giving each input at its time, and returns the frames drawn.
    std::vector<Frame> RunUntil(long until, const std::vector<Input>& inputs)
    {
        std::vector<Frame> frames;
        Frame open;
        std::size_t seen = renderer.calls.size();
        auto input = inputs.begin();
        for (; now <= until; ++now) {
            for (; input != inputs.end() && input->at == now; ++input) {
                SDL_Event event{};
                event.type = sdl::ActionEvent;
                event.user.code = static_cast<Sint32>(input->action);
                SDL_PushEvent(&event);
            }
            // Events pushed while dispatching wait for the next pass (SDL's poll cycle).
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

    padui_test::SdlSession session{SDL_INIT_EVENTS};
    RecordingRenderer renderer;
    sdl::EventManager loop;
    sdl::ScreenStack stack;
    sdl::ScreenWidget* listScreen = nullptr;
    sdl::ListWidget* list = nullptr;
    bool pushedAtOnce = false;
    sdl::LoopClock::time_point start = sdl::LoopClock::now();
    long now = 0;
};

class MotionThroughTheLoop : public MotionLoop, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MotionThroughTheLoop, FramesComeOnTimeAndStopAndThePictureCatchesUp)
{
    const MotionCase& c = GetParam();
    sdl::MotionSettings.reducedMotion = c.reduced;
    const std::vector<Frame> frames = RunUntil(c.end + 3000, c.inputs);

    // Frames at the expected times, and none in the 3 s after the last animation ended.
    std::vector<long> times;
    for (const Frame& frame : frames) {
        times.push_back(frame.at);
    }
    EXPECT_EQ(times, ExpectedFrames(c));
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    EXPECT_EQ(list->CurrentIndex(), c.current);
    ASSERT_FALSE(frames.empty());

    if (c.pushesScreen) {
        EXPECT_TRUE(pushedAtOnce) << "the stack changed only when the picture did";
        const Frame& last = frames.back();
        EXPECT_EQ(last.Fill(ColourOf(kOnTheNewScreen)).x, 0.0f);  // slid in all the way
        EXPECT_EQ(last.Fill(ColourOf(c.current)).w, -1.0f);       // the list's screen slid out
        // Half-way through the push both screens show, the new one to the right of the old.
        const auto mid = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.at >= 200; });
        ASSERT_NE(mid, frames.end());
        EXPECT_GT(mid->Fill(ColourOf(kOnTheNewScreen)).x, 0.0f);
        EXPECT_LT(mid->Fill(ColourOf(kOnTheNewScreen)).x, 800.0f);
        EXPECT_LT(mid->Fill(ColourOf(c.current)).x, 100.0f);
        return;
    }

    // The highlight moves without jumps and ends where the state says.
    for (std::size_t i = 1; i < frames.size() && !c.reduced; ++i) {
        const float step = std::fabs(frames[i].Highlight().y - frames[i - 1].Highlight().y);
        EXPECT_LT(step, 12.0f) << "the highlight jumped at " << frames[i].at;
    }
    EXPECT_EQ(frames.back().Highlight().y, c.highlightY);
    EXPECT_EQ(frames.back().Highlight().h, 20.0f);
    EXPECT_EQ(frames.back().Fill(ColourOf(c.current)).y, c.highlightY);

    if (c.steadyWhileHeld) {
        // From the first repeat that scrolls the list to the last repeat, the list moves on in
        // every frame, at an even pace, while the highlight stays on its line.
        auto drawnTop = [](const Frame& frame) {  // the content's top, from any item drawn
            for (const Call& call : frame.calls) {
                if (call.op == "FillRect" && call.color >= ColourOf(0) && call.color < ColourOf(1000)) {
                    return call.rect.y - static_cast<float>(call.color - ColourOf(0)) * 20.0f;
                }
            }
            return 0.0f;
        };
        std::vector<float> steps;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].at > 300 && frames[i].at <= c.inputs.back().at) {
                steps.push_back(drawnTop(frames[i - 1]) - drawnTop(frames[i]));
                EXPECT_NEAR(frames[i].Highlight().y, c.highlightY, 1.0f) << "at " << frames[i].at;
            }
        }
        ASSERT_FALSE(steps.empty());
        const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
        EXPECT_GT(*least, 0.0f) << "the list stopped between repeats";
        EXPECT_LT(*most, 2.0f * *least) << "the list pulsed between repeats";
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, MotionThroughTheLoop, ::testing::ValuesIn(kMotionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Once the last animation has ended, an input draws at once again, and its move is paced.
TEST_F(MotionLoop, InputAfterTheLastAnimationDrawsAtOnce)
{
    const auto frames = RunUntil(1000, {{0, Action::Down}, {400, Action::Down}});
    std::vector<long> afterTheFirstMove;
    for (const Frame& frame : frames) {
        if (frame.at > 153) {
            afterTheFirstMove.push_back(frame.at);
        }
    }
    const std::vector<long> expected{400, 417, 434, 451, 468, 485, 502, 519, 536, 553};
    EXPECT_EQ(afterTheFirstMove, expected);
}

// The frame count the benchmark quotes for one focus move: ceil(150 ms / refresh period) + 1,
// at 60 Hz when the renderer knows no refresh rate.
TEST_F(MotionLoop, OneFocusMoveCostsAFramePerRefreshOfItsTime)
{
    const auto frames = RunUntil(1000, {{0, Action::Down}});
    const double period =
        std::chrono::duration<double, std::milli>(sdl::AnimationClock::Instance().FramePeriod()).count();
    EXPECT_NEAR(period, 1000.0 / 60.0, 1e-3);
    EXPECT_EQ(static_cast<double>(frames.size()), std::ceil(150.0 / period) + 1);
}

// One focus, one highlight: moving into the list, out to a widget beside it and back within the
// slides' time, each frame draws the focus look once, and it ends on the item.
TEST_F(MotionLoop, OneHighlightMovesWhicheverContainerMovedItLast)
{
    constexpr int kBeside = 6000;
    listScreen->Add<Swatch>(kBeside).SetSize(sdl::Size{100, 60});
    listScreen->children.back()->SetPosition(sdl::Point{400, 100});
    const auto frames = RunUntil(1000, {{0, Action::Down}, {20, Action::Right}, {40, Action::Left}});
    ASSERT_FALSE(frames.empty());
    for (const Frame& frame : frames) {
        EXPECT_EQ(std::count_if(frame.calls.begin(), frame.calls.end(),
                                [](const Call& call) {
                                    return call.op == "FillRect" && call.color == Settings.theme.focusColor;
                                }),
                  1)
            << "at " << frame.at;
    }
    EXPECT_EQ(frames.back().Highlight().y, 120.0f);
    EXPECT_EQ(list->CurrentIndex(), 1);
}

// A screen that says when it is destroyed.
class WatchedScreen : public sdl::ScreenWidget {
public:
    ~WatchedScreen() override { *gone = true; }
    bool* gone = nullptr;
};

// A pop leaves the stack at once, whether Back pops the screen or the program does (outside
// any action); the popped screen slides out to the right, drawn until the slide ends, and is
// destroyed then; the screen below takes the actions at once.
class PoppedScreens : public MotionLoop, public ::testing::WithParamInterface<bool> {};

TEST_P(PoppedScreens, SlideOutThenGo)
{
    const bool byBack = GetParam();
    bool gone = false;
    auto& top = stack.Push<WatchedScreen>();
    top.gone = &gone;
    top.Add<Swatch>(kOnTheNewScreen).SetSize(sdl::Size{50, 50});
    top.FocusFirst();
    RunUntil(399, {});  // the push is over
    if (!byBack) {
        stack.Pop();
    }
    std::vector<Frame> frames = RunUntil(450, byBack ? std::vector<Input>{{400, Action::Back}} : std::vector<Input>{});
    EXPECT_EQ(stack.Depth(), 1);
    EXPECT_FALSE(gone);
    const std::vector<Frame> rest = RunUntil(699, {});
    frames.insert(frames.end(), rest.begin(), rest.end());
    EXPECT_TRUE(gone);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames.front().at, 400);
    EXPECT_EQ(frames.front().Fill(ColourOf(kOnTheNewScreen)).x, 0.0f);
    for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
        EXPECT_GT(frames[i].Fill(ColourOf(kOnTheNewScreen)).x, frames[i - 1].Fill(ColourOf(kOnTheNewScreen)).x);
    }
    EXPECT_GE(frames.back().at, 650);
    EXPECT_EQ(frames.back().Fill(ColourOf(kOnTheNewScreen)).w, -1.0f);  // not drawn any more
    EXPECT_EQ(frames.back().Fill(ColourOf(0)).x, 100.0f);               // the list's screen is back in place
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    RunUntil(1000, {{700, Action::Down}});
    EXPECT_EQ(list->CurrentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motion, PoppedScreens, ::testing::Values(true, false),
                         [](const auto& row) { return std::string(row.param ? "ByBack" : "ByTheProgram"); });

}  // namespace
