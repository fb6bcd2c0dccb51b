// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A stack of full-window screens; only the top one takes actions, and only the top one shows,
/// unless it lets the screens below show through (a DialogWidget). Pushing a screen
/// shows it and gives it the focus; Back that nothing on the top screen uses pops it (with the
/// Cancel feedback event) and the focus is back where it was below. Back on the first screen
/// calls onBackAtRoot (by default nothing happens; a program may quit there).
///
/// A screen popped while an action runs (a "Back" button, or an action that hands Back to the
/// stack itself, however deeply nested) leaves the top at once, but is destroyed only when the
/// outermost action given to the stack is done, since its own code may still be running. Input
/// that reaches a widget another way (a field's typed text and keys) does so inside an
/// InputScope, which holds the same for every stack around the widget.
///
/// Keyboard input belongs to the top screen: when the top changes, a text field editing on a
/// screen that is no longer in front (covered, or popped) stops, its text kept (see
/// ScreenWidget::HoldsTextInputOf).
///
/// Only screens are children: Add<T> of a widget that is not a ScreenWidget does not compile,
/// and AddChild of one is refused with a logged line.
///
/// Motion (MotionSettings.screenTransition, screenMs): the stack changes at once (Top, Depth,
/// the focus); the picture follows. A pushed screen slides in from the right while the one it
/// covers slides out to the left; on a pop, the screen below slides in from the left while the
/// popped one slides out to the right. A popped screen that the stack owns is kept for that
/// slide, hidden and out of the children, and destroyed when it is over (at once with reduced
/// motion or ScreenTransition::None).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "screen_widget.h"

namespace sdl {

class HintBarWidget;
class ToastWidget;

/// A stack of full-window screens, of which only the top one shows and takes actions.
class ScreenStack : public FocusContainer {
public:
    /// An empty stack; Back at the root does nothing until onBackAtRoot is set.
    ScreenStack();
    /// Destroys the screens and the hint bar.
    ~ScreenStack() override;
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    /// Makes a screen of type T, pushes it and returns it; the stack owns it.
    template <typename T, typename... Args>
    T& Push(Args&&... args)
    {
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        T& pushed = *screen;
        Push(std::unique_ptr<ScreenWidget>(std::move(screen)));
        return pushed;
    }
    /// Takes the screen, hides the one below and gives the new one the whole stack and the focus.
    ScreenWidget& Push(std::unique_ptr<ScreenWidget> screen);
    /// Takes the top screen away (destroyed once no action runs) and shows the one below; no sound.
    void Pop();
    /// Takes every screen away (destroyed once no action runs), leaving the stack empty; no
    /// sound, and onBackAtRoot is not called.
    void Clear();
    /// The screen that shows, or null when the stack is empty.
    ScreenWidget* Top() const;
    /// How many screens are on the stack, not counting those popped and waiting to be destroyed.
    std::int32_t Depth() const;

    /// Hides the container's: a child of a stack is a screen, pushed.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        static_assert(std::is_base_of<ScreenWidget, T>::value,
                      "only screens are children of a ScreenStack (ScreenWidget and its subclasses)");
        return Push<T>(std::forward<Args>(args)...);
    }
    /// Pushes the child when it is a screen; anything else is refused with a logged line (null).
    Widget* AddChild(std::unique_ptr<Widget> child);
    /// The same for a child the caller may keep owning.
    void AddChild(Widget* child, bool childOwnedByParent);

    /// Gives the action to the top screen; screens popped meanwhile are destroyed once it is done.
    bool HandleAction(Action action) override;
    /// Back that the top screen left pops it with the Back feedback event, or calls onBackAtRoot.
    bool OnAction(Action action) override;
    /// Every screen is given the whole stack again and lays itself out (after a resize).
    void Layout() override;
    /// The stack's own look, then, while screens change, the one leaving and the top one where
    /// the slide has them; otherwise the children as any container draws them.
    void Draw(IRenderer& renderer) override;
    /// Also the textures of a popped screen still sliding out.
    void ReleaseCachedTextures() override;
    /// The screens' restyle, the leaving screen's, the hint bar's and the toast's.
    void OnThemeChanged(const Theme& previous) override;
    /// Lets go of a popped screen once its slide is over.
    void PrepareForFrame() override;
    /// Where the top screen is drawn while it slides in.
    Point DrawOffset() const override;

    std::function<void()> onBackAtRoot;  ///< what Back on the first screen does; empty leaves Back unused

    /// Takes `screen` off the stack wherever it stands, as Pop does the top one (destroyed once
    /// no action runs); a screen that is not on the stack is left alone.
    void Remove(ScreenWidget& screen);
    /// Back, when it pops a screen or calls onBackAtRoot.
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// The hint bar shown along the bottom of the action-safe area while the theme asks for
    /// one (Theme::showHintBar; the TV look does), following the focus on the stack; null
    /// otherwise, and before the first frame.
    HintBarWidget* GetHintBar() const;
    /// Shows a notice for `seconds` at the bottom of the action-safe area, centred above the
    /// hint bar when one shows, and posts it for narration; the focus stays where it is. One
    /// that comes while another shows waits behind it (widgets/toast_widget.h).
    void ShowToast(const std::string& text, float seconds = 3.0f);
    /// The toast, made by the first ShowToast; null before it.
    ToastWidget* GetToast() const;

    /// While one exists, a screen popped from any stack around `widget` (the widget itself
    /// included) is destroyed only when the outermost such scope, or action, is over: for input
    /// that reaches a widget outside HandleAction, whose callbacks may pop their own screen. A
    /// stack destroyed meanwhile is skipped.
    class InputScope {
    public:
        /// Holds off destroying popped screens of every stack from `widget` outwards.
        explicit InputScope(Widget& widget);
        /// Destroys what was popped meanwhile, innermost stack first.
        ~InputScope();
        InputScope(const InputScope&) = delete;
        InputScope& operator=(const InputScope&) = delete;

    private:
        std::vector<WidgetRef<ScreenStack>> stacks;  ///< innermost first
    };

private:
    void BeginInput() { ++dispatchDepth; }
    void EndInput();
    void KeepTextInputInFront();
    bool IsLive(const Widget* child) const;
    bool Accepts(const Widget* child) const;
    void ShowTop();
    void ShowFromTop();
    ScreenWidget& Show(ScreenWidget& pushed);
    /// The screen that showed before `coming` (null when none) slides out to `side` (-1 left,
    /// +1 right) while the top slides in from the other side.
    void StartTransition(Widget* leavingScreen, float side);
    /// Takes a popped screen out of the children: destroyed, or kept while it slides out.
    void LetGo(ScreenWidget& popped);
    /// The screen sliding out, while it still exists, or null.
    Widget* Outgoing() const;
    void DrawHintBar(IRenderer& renderer);
    void PlaceHintBar();
    void PlaceToast();

    std::int32_t dispatchDepth = 0;          ///< actions given to the stack still running
    std::vector<ScreenWidget*> popping;      ///< popped during an action, destroyed once it is done
    Animated<float> slide;                   ///< where the top screen is drawn, across; eases to 0
    WidgetRef<Widget> outgoing;              ///< the screen sliding out, while it exists
    float outgoingSide = 0.0f;               ///< -1: out to the left, +1: out to the right
    std::unique_ptr<Widget> leaving;         ///< a popped screen kept while it slides out
    std::unique_ptr<HintBarWidget> hintBar;  ///< while the theme shows one
    std::unique_ptr<ToastWidget> toast;      ///< made by the first ShowToast
};

}  // namespace sdl
