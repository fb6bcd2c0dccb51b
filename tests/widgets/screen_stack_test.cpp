// SPDX-License-Identifier: Zlib
// Screens: push gives the new screen the focus, Back pops it and the focus is back below,
// Back on the first screen goes to the program, a screen may pop itself from its own action
// (however deep the dispatch), and only screens become children of the stack.

#include "widgets/screen_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "feedback/feedback_events.h"
#include "tests/support/recording_feedback.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/button_widget.h"
#include "widgets/dialog_widget.h"
#include "widgets/focus.h"
#include "widgets/list_widget.h"

namespace {

using padui_test::ProbeWidget;
using sdl::Action;

// Tells when it is destroyed, so a test can see whether its screen is still alive.
class Sentinel : public sdl::Widget {
public:
    explicit Sentinel(bool& destroyedFlag) : destroyed(destroyedFlag) {}
    ~Sentinel() override { destroyed = true; }

private:
    bool& destroyed;
};

TEST(ScreenStack, PushBackAndTheProgramsHandler)
{
    sdl::ScreenStack stack;
    int backAtRoot = 0;
    stack.onBackAtRoot = [&] { ++backAtRoot; };
    auto& first = stack.Push<sdl::ScreenWidget>();
    auto& firstItem = first.Add<ProbeWidget>(false, true);
    auto& secondItem = first.Add<ProbeWidget>(false, true);
    firstItem.SetSize(sdl::Size{100, 40});
    secondItem.SetSize(sdl::Size{100, 40});
    secondItem.SetPosition(sdl::Point{0, 50});
    first.FocusFirst();
    first.HandleAction(Action::Down);
    ASSERT_TRUE(secondItem.focused);

    auto& second = stack.Push<sdl::ScreenWidget>();
    auto& other = second.Add<ProbeWidget>(false, true);
    second.FocusFirst();
    EXPECT_EQ(stack.Top(), &second);
    EXPECT_FALSE(first.visible);
    EXPECT_TRUE(other.focused);

    padui_test::RecordingFeedback feedback;
    EXPECT_TRUE(stack.HandleAction(Action::Back));
    EXPECT_EQ(stack.Depth(), 1);
    EXPECT_EQ(stack.Top(), &first);
    EXPECT_TRUE(first.visible);
    EXPECT_TRUE(secondItem.focused);  // where it was before the push
    EXPECT_FALSE(firstItem.focused);
    EXPECT_EQ(sdl::FocusedLeaf(stack), &secondItem);
    EXPECT_EQ(feedback.events, std::vector<sdl::FeedbackEvent>{sdl::kBackEvent});

    EXPECT_TRUE(stack.HandleAction(Action::Back));
    EXPECT_EQ(backAtRoot, 1);
    EXPECT_EQ(stack.Depth(), 1);
    stack.onBackAtRoot = nullptr;
    EXPECT_FALSE(stack.HandleAction(Action::Back));  // nobody wants it
}

TEST(ScreenStack, AScreenPopsItselfFromItsOwnButton)
{
    sdl::ScreenStack stack;
    stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>(false, true);
    auto& dialog = stack.Push<sdl::ScreenWidget>();
    dialog.Add<sdl::ButtonWidget>("Close", [&] { stack.Pop(); });
    dialog.FocusFirst();
    EXPECT_TRUE(stack.HandleAction(Action::Select));  // the button is destroyed only after it returned
    EXPECT_EQ(stack.Depth(), 1);
}

// A button that replaces its screen: the pop waits for the action to end, and the screen
// pushed meanwhile stays.
TEST(ScreenStack, PopThenPushFromOneActionReplacesTheScreen)
{
    sdl::ScreenStack stack;
    stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>(false, true);
    auto& dialog = stack.Push<sdl::ScreenWidget>();
    sdl::ScreenWidget* next = nullptr;
    dialog.Add<sdl::ButtonWidget>("Next", [&] {
        stack.Pop();
        next = &stack.Push<sdl::ScreenWidget>();
    });
    dialog.FocusFirst();
    EXPECT_TRUE(stack.HandleAction(Action::Select));
    EXPECT_EQ(stack.Depth(), 2);
    EXPECT_EQ(stack.Top(), next);
    EXPECT_TRUE(next->visible);
}

// The button's action hands Back to the stack it lives in (a nested dispatch), then goes on:
// its screen, and the action itself, must live until the outermost action is done.
TEST(ScreenStack, NestedBackFreesTheScreenOnlyAfterTheOutermostAction)
{
    sdl::ScreenStack stack;
    auto& first = stack.Push<sdl::ScreenWidget>();
    first.Add<ProbeWidget>(false, true);
    auto& dialog = stack.Push<sdl::ScreenWidget>();
    bool dialogGone = false;
    dialog.Add<Sentinel>(dialogGone);
    bool goneDuringAction = true;
    sdl::ScreenWidget* topDuringAction = nullptr;
    dialog.Add<sdl::ButtonWidget>("Close", [&stack, &dialogGone, &goneDuringAction, &topDuringAction] {
        stack.HandleAction(Action::Back);
        goneDuringAction = dialogGone;
        topDuringAction = stack.Top();
    });
    dialog.FocusFirst();
    EXPECT_TRUE(stack.HandleAction(Action::Select));
    EXPECT_FALSE(goneDuringAction);
    EXPECT_EQ(topDuringAction, &first);  // popped at once; only its destruction waits
    EXPECT_TRUE(dialogGone);
    EXPECT_EQ(stack.Depth(), 1);
    EXPECT_EQ(stack.Top(), &first);
    EXPECT_TRUE(first.visible);
}

// Only screens are children of a stack: any other widget is refused with a logged line and
// counts nowhere. (Add<T> of a widget that is not a screen does not compile; see
// screen_stack_add_non_screen.cpp.)
TEST(ScreenStack, AWidgetThatIsNotAScreenIsRefused)
{
    sdl::ScreenStack stack;
    auto& screen = stack.Push<sdl::ScreenWidget>();
    ProbeWidget borrowed;
    testing::internal::CaptureStdout();
    EXPECT_EQ(stack.AddChild(std::make_unique<ProbeWidget>()), nullptr);
    stack.AddChild(&borrowed, false);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("ScreenStack::AddChild: refused"), std::string::npos) << log;
    EXPECT_EQ(borrowed.parent, nullptr);
    EXPECT_EQ(stack.children, std::vector<sdl::Widget*>{&screen});
    EXPECT_EQ(stack.Top(), &screen);
    EXPECT_EQ(stack.Depth(), 1);

    auto& next = stack.Push<sdl::ScreenWidget>();  // a screen added through AddChild is pushed too
    auto owned = std::make_unique<sdl::ScreenWidget>();
    sdl::Widget* third = owned.get();
    EXPECT_EQ(stack.AddChild(std::move(owned)), third);
    EXPECT_EQ(stack.Top(), third);
    EXPECT_FALSE(next.visible);
    EXPECT_EQ(stack.Depth(), 3);
}

TEST(ScreenStack, OnlyTheTopScreenIsDrawn)
{
    sdl::ScreenStack stack;
    auto& below = stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>();
    auto& above = stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>();
    padui_test::RecordingRenderer renderer;
    stack.Draw(renderer);
    EXPECT_EQ(below.draws, 0);
    EXPECT_EQ(above.draws, 1);
}

// A dialog lets the screens below show, down to the first screen that covers: only the top
// takes actions. Popping it, or pushing a full screen over it, covers them again.
TEST(ScreenStack, ADialogLetsTheScreensBelowShowAndKeepsTheActions)
{
    sdl::ScreenStack stack;
    stack.SetSize(sdl::Size{800, 600});
    auto& hidden = stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>(true, true);
    auto& game = stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>(true, true);
    auto made = std::make_unique<sdl::DialogWidget>(sdl::Size{200, 100});
    auto& inDialog = made->Add<ProbeWidget>(true, true);
    auto& dialog = static_cast<sdl::DialogWidget&>(stack.Push(std::move(made)));
    stack.Push<sdl::DialogWidget>(sdl::Size{100, 50});  // a dialog over a dialog
    padui_test::RecordingRenderer renderer;
    stack.Draw(renderer);
    EXPECT_EQ(hidden.draws, 0);
    EXPECT_EQ(game.draws, 1);
    EXPECT_EQ(inDialog.draws, 1);

    stack.Pop();
    stack.HandleAction(Action::Select);
    EXPECT_EQ(inDialog.offered, std::vector<Action>{Action::Select});
    EXPECT_TRUE(game.offered.empty());
    // Centred, its one child filling the panel inside the padding.
    EXPECT_EQ(dialog.PanelRect().x, 300.0f);
    EXPECT_EQ(dialog.PanelRect().y, 250.0f);
    EXPECT_EQ(inDialog.GetAbsoluteRect().x, 300.0f + dialog.padding);
    EXPECT_EQ(inDialog.size.w, 200.0f - 2 * dialog.padding);

    stack.Push<sdl::ScreenWidget>();
    EXPECT_FALSE(game.parent->visible);
    EXPECT_FALSE(dialog.visible);
}

// Clear empties the stack, even from an action of a screen on it (destroyed afterwards),
// with no sound and without asking the program's handler.
TEST(ScreenStack, ClearTakesEveryScreenAwaySilently)
{
    padui_test::RecordingFeedback feedback;
    sdl::ScreenStack stack;
    int backAtRoot = 0;
    stack.onBackAtRoot = [&backAtRoot] { ++backAtRoot; };
    bool destroyed = false;
    stack.Push<sdl::ScreenWidget>().Add<Sentinel>(destroyed);
    auto& second = stack.Push<sdl::ScreenWidget>();
    second.Add<sdl::ButtonWidget>("Quit", [&stack] { stack.Clear(); });
    second.FocusFirst();
    stack.HandleAction(Action::Select);
    EXPECT_EQ(stack.Depth(), 0);
    EXPECT_EQ(stack.Top(), nullptr);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(stack.children.empty()) << "the screen that ran the action is destroyed once it is done";
    EXPECT_EQ(backAtRoot, 0);
    EXPECT_EQ(feedback.events, std::vector<sdl::FeedbackEvent>{sdl::kSelectEvent});
    EXPECT_FALSE(stack.HandleAction(Action::Down));
}

// A column of two buttons above a list of three items: the program wants the list's current
// item focused first, not the buttons that come first in child order.
class ListFirst : public sdl::ScreenWidget {
public:
    ListFirst()
    {
        for (auto* button : {&Add<ProbeWidget>(false, true), &Add<ProbeWidget>(false, true)}) {
            buttons.push_back(button);
        }
        buttons[1]->SetPosition(sdl::Point{0, 50});
        list = &Add<sdl::ListWidget>();
        list->SetPosition(sdl::Point{0, 100});
        list->SetSize(sdl::Size{100, 300});
        for (int i = 0; i < 3; ++i) {
            list->Add<ProbeWidget>(false, true).SetSize(sdl::Size{100, 40});
        }
        list->SetCurrentIndex(2);
        for (ProbeWidget* button : buttons) {
            button->SetSize(sdl::Size{100, 40});
        }
        SetFirstFocus(*list);
    }
    std::vector<ProbeWidget*> buttons;
    sdl::ListWidget* list = nullptr;
};

// The first focus is where a push puts the focus; what the focus left is remembered over it; a
// hidden first focus, or one that is gone, leaves the first focusable widget; a widget of
// another screen is refused with a line.
TEST(ScreenStack, AScreensFirstFocusIsWhereThePushPutsTheFocus)
{
    sdl::ScreenStack stack;
    auto& screen = stack.Push<ListFirst>();
    EXPECT_TRUE(screen.list->ItemAt(2)->focused) << "the list's current item, not the first button";
    EXPECT_EQ(screen.FocusEntry(), screen.list->ItemAt(2));

    sdl::MoveFocus(screen, *screen.buttons[1]);
    stack.Push<sdl::ScreenWidget>().Add<ProbeWidget>(false, true);
    stack.Pop();
    EXPECT_TRUE(screen.buttons[1]->focused) << "the focus comes back where it was";

    auto& hidden = stack.Push<ListFirst>();
    EXPECT_TRUE(hidden.list->ItemAt(2)->focused);
    hidden.list->visible = false;
    hidden.activeChild = nullptr;  // as a screen that has not had the focus yet
    hidden.FocusFirst();
    EXPECT_TRUE(hidden.buttons[0]->focused) << "a hidden first focus leaves the first focusable";

    auto& gone = stack.Push<ListFirst>();
    gone.activeChild = nullptr;
    gone.RemoveChild(*gone.list);  // destroyed with the returned owner
    EXPECT_EQ(gone.FirstFocus(), nullptr) << "a destroyed first focus is forgotten";
    EXPECT_EQ(gone.FocusEntry(), gone.buttons[0]);

    padui_test::CapturedStdout log;
    gone.SetFirstFocus(*screen.buttons[0]);
    EXPECT_EQ(gone.FirstFocus(), nullptr);
    EXPECT_NE(log.Text().find("ScreenWidget::SetFirstFocus: refused"), std::string::npos);
}

}  // namespace
