// SPDX-License-Identifier: Zlib
// Easing curves and eased values on an injected clock: where a value is at a given time after
// the moves a program made, that a new target mid-way moves on without a jump, and that
// reduced motion shows every change at once.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "events/event_manager.h"
#include "motion/animated.h"
#include "motion/animation_clock.h"
#include "motion/cubic_bezier.h"
#include "motion/motion_settings.h"

namespace {

using sdl::Animated;
using sdl::AnimationClock;
using sdl::CubicBezier;
using sdl::LoopClock;

// A point of the curve from its parameter, computed apart from the code under test.
double BezierCoordinate(double t, double c1, double c2)
{
    const double u = 1.0 - t;
    return 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t;
}

// The curve sampled by its parameter: Ease must find y for each x, on the standard curve and
// on curves that stall (control points on the axes) or overshoot in progress.
TEST(CubicBezier, EaseFindsThePointOfTheCurveAtEachTime)
{
    const CubicBezier curves[] = {sdl::kStandardEasing,
                                  sdl::kLinearEasing,
                                  {0.0f, 0.0f, 1.0f, 0.0f},
                                  {0.05f, 0.7f, 0.1f, 1.0f},
                                  {0.3f, -0.2f, 0.7f, 1.3f}};
    for (const CubicBezier& curve : curves) {
        for (int i = 0; i <= 100; ++i) {
            const double t = i / 100.0;
            const double x = BezierCoordinate(t, curve.x1, curve.x2);
            const double y = BezierCoordinate(t, curve.y1, curve.y2);
            EXPECT_NEAR(curve.Ease(static_cast<float>(x)), y, 2e-4) << curve.x1 << "," << curve.y1 << " t=" << t;
        }
        EXPECT_EQ(curve.Ease(0.0f), 0.0f);
        EXPECT_EQ(curve.Ease(1.0f), 1.0f);
        EXPECT_EQ(curve.Ease(-0.5f), 0.0f);
        EXPECT_EQ(curve.Ease(7.0f), 1.0f);
    }
    // The standard curve decelerates: most of the way is done by half the time.
    EXPECT_NEAR(sdl::kStandardEasing.Ease(0.5f), 0.8778, 1e-3);
}

// The animation clock reads this test's time.
class AnimatedValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("PADUI_REDUCED_MOTION");
        AnimationClock::Instance().SetTimeSource([this] { return start + std::chrono::milliseconds(now); });
    }
    void TearDown() override
    {
        AnimationClock::Instance().SetTimeSource({});
        sdl::ResetMotionSettings();
    }
    LoopClock::time_point start = LoopClock::now();
    long now = 0;
};

enum class Op { AnimateTo, Displace, Set };

struct Change {
    long at;  // ms
    Op op;
    float value;
};

struct Probe {
    long at;  // ms
    float expected;
};

struct ValueCase {
    const char* name;
    std::vector<Change> changes;
    std::vector<Probe> probes;  // taken after the changes made at the same time
    float target;               // Target() at the end
};

constexpr std::chrono::milliseconds kMove{150};
const float kHalf = sdl::kStandardEasing.Ease(0.5f);  // progress at 75 of 150 ms

const ValueCase kValueCases[] = {
    {"StartsWhereItIsAndArrivesOnTime",
     {{0, Op::AnimateTo, 100.0f}},
     {{0, 0.0f}, {75, 100.0f * kHalf}, {149, 100.0f * sdl::kStandardEasing.Ease(149.0f / 150)}, {150, 100.0f}},
     100.0f},
    {"RetargetMidWayGoesOnFromWhereItIs",
     {{0, Op::AnimateTo, 100.0f}, {75, Op::AnimateTo, 200.0f}},
     {{75, 100.0f * kHalf}, {150, 100.0f + 100.0f * kHalf}, {225, 200.0f}},
     200.0f},
    {"ReverseGoesBackFromWhereItIs",
     {{0, Op::AnimateTo, 100.0f}, {75, Op::AnimateTo, 0.0f}},
     {{75, 100.0f * kHalf}, {225, 0.0f}},
     0.0f},
    {"DisplaceShowsTheOldPlaceThenEasesToTheTarget",
     {{0, Op::Set, 40.0f}, {10, Op::Displace, -30.0f}},
     {{10, 10.0f}, {85, 40.0f - 30.0f * (1.0f - kHalf)}, {160, 40.0f}},
     40.0f},
    {"SetStopsAtOnce", {{0, Op::AnimateTo, 100.0f}, {50, Op::Set, 30.0f}}, {{50, 30.0f}, {100, 30.0f}}, 30.0f},
};

class AnimatedValueCases : public AnimatedValues, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(AnimatedValueCases, AreWhereTheirMovesPutThem)
{
    const ValueCase& c = GetParam();
    Animated<float> value{0.0f};
    auto change = c.changes.begin();
    auto probe = c.probes.begin();
    for (now = 0; now <= 400; ++now) {
        for (; change != c.changes.end() && change->at == now; ++change) {
            const float before = value.Value();
            if (change->op == Op::AnimateTo) {
                value.AnimateTo(change->value, kMove);
                EXPECT_FLOAT_EQ(value.Value(), before) << "a new target made the value jump at " << now;
            } else if (change->op == Op::Displace) {
                value.Displace(change->value, kMove);
            } else {
                value.Set(change->value);
            }
        }
        for (; probe != c.probes.end() && probe->at == now; ++probe) {
            EXPECT_NEAR(value.Value(), probe->expected, 1e-3) << "at " << now;
        }
    }
    EXPECT_EQ(probe, c.probes.end());
    EXPECT_FALSE(value.Running());
    EXPECT_EQ(value.Target(), c.target);
    EXPECT_EQ(value.Value(), c.target);
}

INSTANTIATE_TEST_SUITE_P(Motion, AnimatedValueCases, ::testing::ValuesIn(kValueCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Reduced motion, by the setting or by the environment: the value is the target at once and
// the clock is not asked for a frame.
TEST_F(AnimatedValues, ReducedMotionShowsEveryChangeAtOnce)
{
    for (const bool bySetting : {true, false}) {
        sdl::ResetMotionSettings();
        if (bySetting) {
            sdl::MotionSettings.reducedMotion = true;
        } else {
            setenv("PADUI_REDUCED_MOTION", "1", 1);
        }
        EXPECT_TRUE(sdl::MotionReduced());
        Animated<sdl::Rect> rect{sdl::Rect{0, 0, 10, 10}};
        rect.AnimateTo(sdl::Rect{50, 60, 20, 30}, kMove);
        rect.Displace(sdl::Rect{5, 5, 0, 0}, kMove);
        EXPECT_EQ(rect.Value().x, 50.0f);
        EXPECT_EQ(rect.Value().h, 30.0f);
        EXPECT_FALSE(rect.Running());
        EXPECT_FALSE(AnimationClock::Instance().Running());
        unsetenv("PADUI_REDUCED_MOTION");
    }
    setenv("PADUI_REDUCED_MOTION", "0", 1);  // only "1" asks for it
    sdl::ResetMotionSettings();
    EXPECT_FALSE(sdl::MotionReduced());
}

// Wakes and runs taken back: a wake asks for one frame at its time and none before; a run
// taken back stops the frames only when no other runs; a frame drawn at or after a wake's
// time is the one it wanted.
TEST_F(AnimatedValues, ClockWakesAndRunsTakenBack)
{
    AnimationClock& clock = AnimationClock::Instance();
    const LoopClock::time_point loopNow = LoopClock::now();
    auto at = [this](long ms) { return start + std::chrono::milliseconds(ms); };
    auto frameAt = [this, &clock](long ms) {
        now = ms;
        SDL_Event redraw{};
        redraw.type = sdl::RedrawEvent;
        clock.Observe(redraw);
    };
    clock.WakeAt(at(1000));
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.NextServiceTime(loopNow), loopNow + std::chrono::milliseconds(1000));
    clock.CancelWake(at(1000));
    EXPECT_EQ(clock.NextServiceTime(loopNow), LoopClock::time_point::max());

    clock.WakeAt(at(1000));
    frameAt(999);  // too early: still wanted
    EXPECT_NE(clock.NextServiceTime(loopNow), LoopClock::time_point::max());
    frameAt(1000);
    EXPECT_EQ(clock.NextServiceTime(loopNow), LoopClock::time_point::max());

    clock.RunUntil(at(1500));
    clock.RunUntil(at(2000));
    clock.CancelRun(at(2000));
    EXPECT_TRUE(clock.Running()) << "the other run goes on";
    frameAt(1500);
    EXPECT_FALSE(clock.Running());
    clock.RunUntil(at(3000));
    clock.CancelRun(at(3000));
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.NextServiceTime(loopNow), LoopClock::time_point::max());
}

}  // namespace
