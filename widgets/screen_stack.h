#pragma once
// A stack of full-window screens; only the top one shows and takes actions. Pushing a screen
// shows it and gives it the focus; Back that nothing on the top screen uses pops it (with the
// Cancel feedback event) and the focus is back where it was below. Back on the first screen
// calls onBackAtRoot (by default nothing happens; a program may quit there).
//
// A screen popped while an action runs (a "Back" button, or an action that hands Back to the
// stack itself, however deeply nested) leaves the top at once, but is destroyed only when the
// outermost action given to the stack is done, since its own code may still be running.
//
// Only screens are children: Add<T> of a widget that is not a ScreenWidget does not compile,
// and AddChild of one is refused with a logged line.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "widgets/screen_widget.h"

namespace sdl {

class ScreenStack : public FocusContainer {
public:
    ScreenStack();

    template <typename T, typename... Args>
    T& Push(Args&&... args)
    {
        auto screen = std::make_unique<T>(std::forward<Args>(args)...);
        T& pushed = *screen;
        Push(std::unique_ptr<ScreenWidget>(std::move(screen)));
        return pushed;
    }
    ScreenWidget& Push(std::unique_ptr<ScreenWidget> screen);
    void Pop();
    ScreenWidget* Top() const;
    std::int32_t Depth() const;

    // Hide the container's: a child of a stack is a screen, pushed.
    template <typename T, typename... Args>
    T& Add(Args&&... args)
    {
        static_assert(std::is_base_of<ScreenWidget, T>::value,
                      "only screens are children of a ScreenStack (ScreenWidget and its subclasses)");
        return Push<T>(std::forward<Args>(args)...);
    }
    Widget* AddChild(std::unique_ptr<Widget> child);
    void AddChild(Widget* child, bool childOwnedByParent);

    bool HandleAction(Action action) override;
    bool OnAction(Action action) override;

    std::function<void()> onBackAtRoot;

private:
    bool IsLive(const Widget* child) const;
    bool Accepts(const Widget* child) const;
    void ShowTop();
    ScreenWidget& Show(ScreenWidget& pushed);

    std::int32_t dispatchDepth = 0;      // actions given to the stack still running
    std::vector<ScreenWidget*> popping;  // popped during an action, destroyed once it is done
};

}  // namespace sdl
