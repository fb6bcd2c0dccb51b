// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Base of the menu containers (boxes, lists, grids, screens): an action goes to the child that
/// holds the focus (the active child) and then to the container itself, never to the other
/// children, so a button that is not focused never sees Select. The active child stays set when
/// the focus leaves the container: it is the container's memory of where the focus was.

#include "../motion/animated.h"
#include "container.h"

namespace sdl {

/// Base of the menu containers: an action goes to the focused child, then to the container.
class FocusContainer : public Container {
public:
    /// Offers the action to the active child, then to OnAction; never to the other children.
    bool HandleAction(Action action) override;

    /// The leaf that should get the focus when it enters this container: the remembered one,
    /// else the first focusable widget in child order; null when there is none.
    virtual Widget* FocusEntry();
    /// Told when the focus arrives on `child` (or on a widget inside it).
    virtual void OnFocusEntered(Widget& child);
    /// Whether children outside the container's rectangle are hidden (lists and grids).
    virtual bool ClipsChildren() const { return false; }
    /// Whether focus that comes back from outside returns to the remembered child rather than
    /// to the nearest one (lists and grids).
    virtual bool RemembersFocus() const { return false; }
    /// Whether the container moves the focus to the nearest widget on the screen when its
    /// children cannot move it further (screens).
    virtual bool MovesFocusGeometrically() const { return false; }
    /// Whether this container draws the focus look of `widget`, a widget inside it, in place of
    /// the widget's own (a labelled row shows its field's focus as its own); no by default.
    virtual bool DrawsFocusLookOf(const Widget& /*widget*/) const { return false; }
    /// How far the children are drawn from where they are laid out at this moment (a list
    /// gliding to its new scroll, a screen sliding in); nothing by default.
    virtual Point DrawOffset() const { return Point{}; }

    /// Its own look, the moving focus highlight's part under the content, the children, then
    /// the highlight's part over them (see focus.h); nothing while hidden.
    void Draw(IRenderer& renderer) override;

    /// True while a focus highlight this container moves is on its way to `widget`.
    bool SlidesFocusTo(const Widget& widget) const;
    /// Where that highlight is now, in window coordinates.
    Rect SlidingFocusRect(const Widget& widget) const;
    /// True while a focus highlight this container moves is on its way from `widget`.
    bool SlidesFocusFrom(const Widget& widget) const;
    /// How far `widget` has grown into its focused look while that highlight moves (0 to 1):
    /// the widget it goes to grows and the one it left shrinks back, in step with it.
    float SlidingFocusGrowth(const Widget& widget) const;

protected:
    /// The focus moved from `previous` (which may be gone by now: it is only compared; the
    /// FocusLookOwner of the widget that had the focus, taken while it was there) to `focusedNow`,
    /// where `from` is where its look showed before the move (ShownFocusRect, taken before
    /// anything moved): the look slides from there to the FocusLookOwner of `focusedNow` over
    /// `duration`.
    void SlideFocus(const Widget* previous, Widget& focusedNow, const Rect& from, LoopClock::duration duration,
                    const CubicBezier& curve = MotionSettings.easing);
    /// Draws one part of the moving highlight while it moves and its widget still has the focus.
    void DrawFocusSlide(IRenderer& renderer, FocusLayer layer);

private:
    /// The slide's progress now along its curve, 0 at its start and 1 at its end.
    float SlideProgress() const;

    const Widget* slideTarget = nullptr;  ///< compared only, never followed: it may be gone
    const Widget* slideSource = nullptr;  ///< the same; null when the focus came from nowhere
    Animated<Rect> slideLag;              ///< the highlight's place minus the target's rectangle
    LoopClock::time_point slideStart;
    LoopClock::time_point slideUntil;
    CubicBezier slideCurve;
    float targetGrowthFrom = 0.0f;  ///< how far the target had grown when the slide started
    float sourceGrowthFrom = 1.0f;  ///< how far the widget it left had
};

}  // namespace sdl
