// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Where a long list is while it moves fast: "128 of 2,000" on a panel over the list. It shows
/// (and posts its words for narration) at each fast move, stays while the moves go on, and
/// after restMs without one fades out over fadeMs (at once with reduced motion). Idle: while it
/// rests it asks the loop for the one moment the rest ends, and frames only while it fades.

#include <cstdint>
#include <string>

#include "../events/loop_services.h"
#include "../motion/animated.h"
#include "label_widget.h"

namespace sdl {

/// "128 of 2,000" over a list while it moves fast, fading after a rest.
class PositionIndicatorWidget : public LabelWidget, public ILoopService {
public:
    /// Hidden until the first Show.
    PositionIndicatorWidget();
    /// Leaves the loop.
    ~PositionIndicatorWidget() override;
    PositionIndicatorWidget(const PositionIndicatorWidget&) = delete;
    PositionIndicatorWidget& operator=(const PositionIndicatorWidget&) = delete;

    /// Shows the item's place (`index` counts from 0) and posts it for narration, after
    /// `spokenPrefix` when there is one ("E, 128 of 2,000").
    void Show(std::int32_t index, std::int32_t count, const std::string& spokenPrefix = "");
    /// True from Show until it has faded out.
    bool Shown() const { return visible; }
    /// The panel, then the text, both by the fade's opacity.
    void Draw(IRenderer& renderer) override;

    /// The end of the rest while shown and resting; none otherwise.
    LoopClock::time_point NextServiceTime(LoopClock::time_point now) const override;
    /// The rest is over: the fade starts.
    void Service(LoopClock::time_point now) override;

    /// "128 of 2,000": the place from 1, with a comma between thousands whatever the locale.
    static std::string PositionText(std::int32_t index, std::int32_t count);
    /// 2000 as "2,000".
    static std::string WithThousands(std::int64_t value);

    std::int32_t restMs = 800;      ///< shown this long after the last fast move
    std::int32_t fadeMs = 250;      ///< then fading out over this
    Color panelColor = 0xC0101010;  ///< behind the text, with its alpha

private:
    void Leave();

    Animated<float> opacity{0.0f};
    LoopClock::time_point restEnds = LoopClock::time_point::max();
    bool inLoop = false;
};

}  // namespace sdl
