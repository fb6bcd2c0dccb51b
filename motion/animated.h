// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A value that moves to its target over a duration along an easing curve, read on the
/// animation clock (motion/animation_clock.h). What the program sees changes at once (the
/// target); only what is drawn (the value) catches up.
///
/// A new target while the value moves does not restart the motion: each move is kept as its own
/// eased step from the old target to the new, and the value is the target plus what each step
/// still has to go. So a move mid-way goes on from where the value is, with no jump, and keeps
/// its speed; a direction held at a key's repeat rate moves the value on steadily instead of
/// stopping and starting at every repeat. A step that has ended is dropped.
///
/// With reduced motion (MotionReduced) nothing moves: the value is the target at once.
///
/// @code
///   sdl::Animated<float> x{0.0f};
///   x.AnimateTo(100.0f, std::chrono::milliseconds(150));  // x.Target() is 100 now
///   float drawnAt = x.Value();                             // 0 now, 100 after 150 ms
/// @endcode

#include <array>
#include <chrono>
#include <cstddef>
#include <vector>

#include "../render/render_types.h"
#include "animation_clock.h"
#include "cubic_bezier.h"
#include "motion_settings.h"

namespace sdl {

/// How a type that can move is seen as numbers: its size and the way to and from an array.
template <typename T>
struct MotionTraits;

/// A single number.
template <>
struct MotionTraits<float> {
    static constexpr std::size_t kSize = 1;  ///< numbers in the value
    /// The value as numbers.
    static std::array<double, kSize> ToArray(float value) { return {value}; }
    /// The numbers as a value.
    static float FromArray(const std::array<double, kSize>& a) { return static_cast<float>(a[0]); }
};

/// A single number in double precision.
template <>
struct MotionTraits<double> {
    static constexpr std::size_t kSize = 1;  ///< numbers in the value
    /// The value as numbers.
    static std::array<double, kSize> ToArray(double value) { return {value}; }
    /// The numbers as a value.
    static double FromArray(const std::array<double, kSize>& a) { return a[0]; }
};

/// A position.
template <>
struct MotionTraits<Point> {
    static constexpr std::size_t kSize = 2;  ///< numbers in the value
    /// The value as numbers.
    static std::array<double, kSize> ToArray(const Point& p) { return {p.x, p.y}; }
    /// The numbers as a value.
    static Point FromArray(const std::array<double, kSize>& a)
    {
        return Point{static_cast<float>(a[0]), static_cast<float>(a[1])};
    }
};

/// A rectangle: place and size move together.
template <>
struct MotionTraits<Rect> {
    static constexpr std::size_t kSize = 4;  ///< numbers in the value
    /// The value as numbers.
    static std::array<double, kSize> ToArray(const Rect& r) { return {r.x, r.y, r.w, r.h}; }
    /// The numbers as a value.
    static Rect FromArray(const std::array<double, kSize>& a)
    {
        return Rect{static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]),
                    static_cast<float>(a[3])};
    }
};

/// A value of type T that moves to its target on the animation clock (see the file comment).
template <typename T>
class Animated {
public:
    /// How long a move takes.
    using Duration = LoopClock::duration;

    Animated() = default;
    /// Resting at `value`.
    explicit Animated(const T& value) : target(value) {}

    /// The value is `value` at once; moves under way are dropped.
    void Set(const T& value)
    {
        target = value;
        steps.clear();
    }
    /// Moves from where the value is now to `value`, over `duration` along `curve`. The same
    /// target again changes nothing; with reduced motion, or no duration, this is Set.
    void AnimateTo(const T& value, Duration duration, const CubicBezier& curve = MotionSettings.easing)
    {
        const Numbers from = Traits::ToArray(target);
        const Numbers to = Traits::ToArray(value);
        if (from == to) {
            return;
        }
        if (MotionReduced() || duration <= Duration::zero()) {
            Set(value);
            return;
        }
        Numbers step{};
        for (std::size_t i = 0; i < kSize; ++i) {
            step[i] = from[i] - to[i];
        }
        target = value;
        AddStep(step, duration, curve);
    }
    /// The target stays; what is drawn moves by `offset` at once and eases back to it over
    /// `duration`: for a picture that must not jump when the state under it just did (a list
    /// whose scroll changed shows the old place, then glides to the new one). The clock runs
    /// for the duration even when `offset` is nothing. Nothing happens with reduced motion.
    void Displace(const T& offset, Duration duration, const CubicBezier& curve = MotionSettings.easing)
    {
        if (MotionReduced() || duration <= Duration::zero()) {
            return;
        }
        AddStep(Traits::ToArray(offset), duration, curve);
    }

    /// Where the value is now, on the animation clock.
    T Value() const
    {
        const Numbers lag = LagNumbers();
        Numbers value = Traits::ToArray(target);
        for (std::size_t i = 0; i < kSize; ++i) {
            value[i] += lag[i];
        }
        return Traits::FromArray(value);
    }
    /// Where the value is going: what the program set last.
    const T& Target() const { return target; }
    /// How far the value still is from its target now (Value minus Target).
    T Lag() const { return Traits::FromArray(LagNumbers()); }
    /// True while some move has not reached its end on the animation clock.
    bool Running() const
    {
        const LoopClock::time_point now = AnimationClock::Instance().Now();
        for (const Step& step : steps) {
            if (now < step.start + step.duration) {
                return true;
            }
        }
        return false;
    }

private:
    using Traits = MotionTraits<T>;
    static constexpr std::size_t kSize = Traits::kSize;
    using Numbers = std::array<double, kSize>;

    /// One move still under way: what it has left to go at its start, fading to nothing.
    struct Step {
        Numbers offset{};
        LoopClock::time_point start;
        Duration duration{};
        CubicBezier curve;
    };

    void AddStep(const Numbers& offset, Duration duration, const CubicBezier& curve)
    {
        AnimationClock& clock = AnimationClock::Instance();
        const LoopClock::time_point now = clock.Now();
        std::vector<Step> live;
        for (const Step& step : steps) {
            if (now < step.start + step.duration) {
                live.push_back(step);
            }
        }
        live.push_back(Step{offset, now, duration, curve});
        steps.swap(live);
        clock.RunUntil(now + duration);
    }

    Numbers LagNumbers() const
    {
        Numbers lag{};
        if (steps.empty()) {
            return lag;
        }
        const LoopClock::time_point now = AnimationClock::Instance().Now();
        for (const Step& step : steps) {
            const double elapsed = std::chrono::duration<double>(now - step.start).count();
            const double whole = std::chrono::duration<double>(step.duration).count();
            const double left = 1.0 - step.curve.Ease(static_cast<float>(elapsed / whole));
            for (std::size_t i = 0; i < kSize; ++i) {
                lag[i] += step.offset[i] * left;
            }
        }
        return lag;
    }

    T target{};
    std::vector<Step> steps;
};

}  // namespace sdl
