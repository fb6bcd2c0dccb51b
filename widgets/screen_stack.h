#pragma once
// A stack of full-window screens; only the top one shows and takes actions. Pushing a screen
// shows it and gives it the focus; Back that nothing on the top screen uses pops it (with the
// Cancel feedback event) and the focus is back where it was below. Back on the first screen
// calls onBackAtRoot (by default nothing happens; a program may quit there).
// A screen popped from inside its own action (a "Back" button) goes once that action is done.

#include <functional>
#include <memory>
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
    std::int32_t Depth() const { return static_cast<std::int32_t>(children.size() - popping.size()); }

    bool HandleAction(Action action) override;
    bool OnAction(Action action) override;

    std::function<void()> onBackAtRoot;

private:
    void Remove(ScreenWidget& screen);

    bool dispatching = false;
    std::vector<ScreenWidget*> popping;  // popped during an action, removed once it is done
};

}  // namespace sdl
