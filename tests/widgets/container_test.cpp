// SPDX-License-Identifier: Zlib
#include "widgets/container.h"

#include <gtest/gtest.h>

#include "events/event_manager.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/application_widget.h"

namespace {

using padui_test::CapturedStdout;
using padui_test::CountOf;
using padui_test::FakeTexture;
using padui_test::ProbeWidget;
using padui_test::RecordingRenderer;
using sdl::Action;
using sdl::Widget;

// Counts its destruction, for the ownership tests.
class CountedWidget : public sdl::Widget {
public:
    // Binds the caller's variable by reference, so the count can still be read after the widget is
    // gone. Declare that int before the widgets that use it, so that it outlives them.
    explicit CountedWidget(int& deaths) : counter(deaths) {}
    ~CountedWidget() override { ++counter; }
    int& counter;
};

// A container that takes some actions itself.
class HandlingContainer : public sdl::Container {
public:
    bool OnAction(Action action) override { return action == Action::Back; }
};

class ContainerTest : public ::testing::Test {
protected:
    // The redraw flag is a global shared by the tests, so a true left by an earlier one would make
    // the checks here meaningless.
    void SetUp() override { sdl::redrawRequested = false; }
};

// The first constructor argument of a probe says whether it takes an action, and its `offered`
// list records what reached it. The lists therefore show how far an action travelled before
// something took it.
TEST_F(ContainerTest, ActionGoesToActiveChildThenOwnHandlerThenChildrenInOrder)
{
    HandlingContainer container;
    ProbeWidget active(false);
    ProbeWidget first(false);
    ProbeWidget second(true);
    ProbeWidget third(true);
    container.activeChild = &active;
    container.AddChild(&first, false);
    container.AddChild(&second, false);
    container.AddChild(&third, false);

    // Up is declined by the active child, by the container's OnAction, which takes Back alone, and
    // by the first child. The second takes it and ends the walk, so the third sees nothing.
    EXPECT_TRUE(container.HandleAction(Action::Up));
    EXPECT_EQ(active.offered.size(), 1u);
    EXPECT_EQ(first.offered.size(), 1u);
    EXPECT_EQ(second.offered.size(), 1u);
    EXPECT_TRUE(third.offered.empty());  // taken by the second child
    EXPECT_TRUE(sdl::redrawRequested);

    // Cleared again so that the next check proves the redraw came from Back and not from Up.
    sdl::redrawRequested = false;
    // The active child is asked before the container here too, but declines. OnAction then takes
    // Back before the list is reached, so the first child stays at one offer.
    EXPECT_TRUE(container.HandleAction(Action::Back));  // the container's own handler
    EXPECT_EQ(first.offered.size(), 1u);
    EXPECT_TRUE(sdl::redrawRequested);
    // The probes are declared after the container and so destroyed before it. This one was never
    // added as a child, so the pointer is cleared by hand rather than left to refer to a dead
    // widget.
    container.activeChild = nullptr;
}

// The walk over the list does not skip the active child. A declining child gets the action once as
// the active one and once by its place in the list, so a handler with side effects must expect
// both calls.
TEST_F(ContainerTest, ActiveChildAlsoInTheListIsOfferedTwice)
{
    sdl::Container container;
    ProbeWidget child(false);
    container.AddChild(&child, false);
    container.activeChild = &child;
    EXPECT_FALSE(container.HandleAction(Action::Left));
    EXPECT_EQ(child.offered.size(), 2u);
    EXPECT_FALSE(sdl::redrawRequested);  // nobody took it: no redraw
    container.activeChild = nullptr;
}

TEST_F(ContainerTest, RootAnswersQuitByQueueingOneQuitEvent)
{
    // The quit request goes into SDL's event queue, so the events subsystem has to be up before
    // the root handles the action.
    padui_test::SdlSession session(SDL_INIT_EVENTS);
    ProbeWidget child(true);
    sdl::ApplicationWidget root;
    root.AddChild(&child, false);
    EXPECT_TRUE(root.HandleAction(Action::Quit));
    // This child would take any action, so an empty list shows that the root answered Quit itself
    // before walking its children.
    EXPECT_TRUE(child.offered.empty());
    EXPECT_TRUE(sdl::redrawRequested);
    // With a null buffer SDL counts the matching events and leaves them in the queue, so 1 means
    // exactly one quit event.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);

    sdl::redrawRequested = false;
    // A root without children has nobody to offer Select to and does not take it itself, so the
    // action is reported as unhandled and no redraw is asked for.
    sdl::ApplicationWidget empty;
    EXPECT_FALSE(empty.HandleAction(Action::Select));
    EXPECT_FALSE(sdl::redrawRequested);
}

// The cleanup is reached through the end of the container's scope, not by a direct call.
TEST_F(ContainerTest, RemoveAllChildrenDeletesOnlyOwnedChildren)
{
    int deaths = 0;
    // Declared outside the inner block so that it outlives the container, as a borrowed child must
    // if its parent link is to be checked afterwards.
    CountedWidget kept(deaths);
    {
        sdl::Container container;
        container.AddChild(new CountedWidget(deaths), true);
        container.AddChild(&kept, false);
        container.AddChild(new CountedWidget(deaths), true);
        EXPECT_EQ(kept.parent, &container);
    }
    // Two of the three children were handed over with `true` and are deleted. The borrowed one
    // dies at the end of the test, after this check.
    EXPECT_EQ(deaths, 2);
    // The parent link has to be cleared, or the surviving widget would point to a destroyed
    // container.
    EXPECT_EQ(kept.parent, nullptr);
}

TEST_F(ContainerTest, RemoveAllChildrenForgetsTheActiveChild)
{
    sdl::Container container;
    container.AddChild(new ProbeWidget(false, true), true);
    container.AddChild(new ProbeWidget(false, true), true);
    // The search moves focusIndex itself but leaves activeChild to the caller. Both are set here,
    // and the two ASSERTs make sure there is something to forget.
    container.activeChild = container.FindNextFocus();
    ASSERT_NE(container.activeChild, nullptr);
    ASSERT_NE(container.focusIndex, -1);
    // Both children are owned and deleted here. An activeChild left in place would be the first
    // thing HandleAction touches, and it would be a dangling pointer.
    container.RemoveAllChildren();
    EXPECT_EQ(container.activeChild, nullptr);
    EXPECT_EQ(container.focusIndex, -1);
    EXPECT_FALSE(container.HandleAction(sdl::Action::Select));  // nothing left to offer it to
}

TEST_F(ContainerTest, InvisibleContainerDrawsNothingAndChildrenAreNotClipped)
{
    sdl::Container container;
    container.SetSize(sdl::Size{10, 10});
    ProbeWidget child;
    child.focused = true;
    // The child lies wholly outside the 10 x 10 container, so any clipping to the parent would be
    // noticed.
    child.SetPosition(sdl::Point{50, 50});
    child.SetSize(sdl::Size{100, 100});
    container.AddChild(&child, false);
    RecordingRenderer renderer;
    container.visible = false;
    container.Draw(renderer);
    EXPECT_TRUE(renderer.calls.empty());
    container.visible = true;
    container.Draw(renderer);
    // A single FillRect and no SetClipRect: a plain container sets no clip around its children.
    ASSERT_EQ(renderer.Ops(), std::vector<std::string>{"FillRect"});
    EXPECT_EQ(renderer.calls[0].rect.w, 100.0f);  // drawn in full beyond the container
}

TEST_F(ContainerTest, SizeChangeEmptiesChildTexturesWithoutResizingThem)
{
    sdl::Container container;
    ProbeWidget child;
    child.SetSize(sdl::Size{5, 5});
    child.AddCachedTexture(new FakeTexture(1, 1), sdl::Point{});
    container.AddChild(&child, false);
    // The child has to be added and hold its texture before this call, since the change passes
    // from the container to the children it has at that moment. It drops their textures but leaves
    // their size at 5 x 5.
    container.SetSize(sdl::Size{300, 300});
    EXPECT_TRUE(child.cachedTextures.empty());
    EXPECT_EQ(child.size.w, 5.0f);
}

TEST_F(ContainerTest, LayoutFillsWithASingleChildOnly)
{
    sdl::Container container;
    container.SetSize(sdl::Size{120, 80});
    ProbeWidget only;
    only.SetPosition(sdl::Point{4, 4});
    container.AddChild(&only, false);
    // With one child, Layout overrides its own geometry: it moves from (4,4) to the origin and
    // takes the container's 120 x 80.
    container.Layout();
    EXPECT_EQ(only.size.w, 120.0f);
    EXPECT_EQ(only.size.h, 80.0f);
    EXPECT_EQ(only.position.x, 0.0f);

    ProbeWidget second;
    second.SetPosition(sdl::Point{9, 9});
    container.AddChild(&second, false);
    // With two children Layout leaves positions and sizes alone, so the second stays at (9,9) with
    // the zero size it was made with.
    container.Layout();
    EXPECT_EQ(second.position.x, 9.0f);
    EXPECT_EQ(second.size.w, 0.0f);
}

// Focus search over small trees. Containers with a parent stop at their end; the root
// wraps and gives up after two passes. The widgets outlive the containers that refer to them.
class FocusSearchTest : public ContainerTest {
protected:
    // The second constructor argument makes a probe focusable; the first makes it decline actions.
    // The default-made plain probes are passed over by the search.
    ProbeWidget focusable1{false, true};
    ProbeWidget focusable2{false, true};
    ProbeWidget focusable3{false, true};
    ProbeWidget plain1;
    ProbeWidget plain2;
    // Members are destroyed in reverse order, so root goes first, then nested, then the probes.
    // Keep the containers below the widgets they borrow.
    sdl::Container nested;
    sdl::Container root;
};

TEST_F(FocusSearchTest, EmptyContainers)
{
    EXPECT_EQ(root.FindNextFocus(), nullptr);
    // An empty search leaves the index at the starting end of its direction: 0 going forward, -1
    // going backward. The backward case uses a fresh container so as not to start from root's 0.
    EXPECT_EQ(root.focusIndex, 0);
    sdl::Container other;
    EXPECT_EQ(other.FindPreviousFocus(), nullptr);
    EXPECT_EQ(other.focusIndex, -1);
}

TEST_F(FocusSearchTest, FindsTheOneFocusableChildThenSkipsItOnceFocused)
{
    root.AddChild(&plain1, false);
    root.AddChild(&plain2, false);
    root.AddChild(&focusable1, false);
    EXPECT_EQ(root.FindNextFocus(), &focusable1);
    EXPECT_EQ(root.focusIndex, 2);
    // The search finds a candidate but does not mark it focused; the caller does. A focused widget
    // is no longer a candidate, so both directions then come back empty.
    focusable1.focused = true;
    EXPECT_EQ(root.FindNextFocus(), nullptr);
    EXPECT_EQ(root.FindPreviousFocus(), nullptr);
}

TEST_F(FocusSearchTest, NestedContainerHandsBackAtItsEndAndRestarts)
{
    nested.AddChild(&focusable1, false);
    nested.AddChild(&focusable2, false);
    root.AddChild(&nested, false);
    root.AddChild(&focusable3, false);

    EXPECT_EQ(root.FindNextFocus(), &focusable1);
    focusable1.focused = true;
    EXPECT_EQ(root.FindNextFocus(), &focusable2);
    focusable2.focused = true;
    EXPECT_EQ(root.FindNextFocus(), &focusable3);  // nested ran off its end
    // Two children at 0 and 1, so 2 is one past the last: the mark of a nested container that
    // handed the search back to its parent.
    EXPECT_EQ(nested.focusIndex, 2);
    focusable3.focused = true;
    // Focused widgets are skipped, and all three are focused by now. Releasing this one gives the
    // wrapped search something to find.
    focusable1.focused = false;
    // The root wraps; the nested container starts again from its first child.
    EXPECT_EQ(root.FindNextFocus(), &focusable1);
}

TEST_F(FocusSearchTest, BackwardSearchMirrorsTheForwardOne)
{
    root.AddChild(&focusable1, false);
    nested.AddChild(&focusable2, false);
    root.AddChild(&nested, false);
    root.AddChild(&plain1, false);
    // Going backward from the end, plain1 is passed over and the nested container is entered from
    // its last child.
    EXPECT_EQ(root.FindPreviousFocus(), &focusable2);
    focusable2.focused = true;
    EXPECT_EQ(root.FindPreviousFocus(), &focusable1);
    // One before the first child, the mirror of the index past the end in a forward search.
    EXPECT_EQ(nested.focusIndex, -1);
    focusable1.focused = true;
    EXPECT_EQ(root.FindPreviousFocus(), nullptr);
}

// Children owned by type: made in place or handed over, destroyed with the container.
TEST_F(ContainerTest, OwnedChildrenAreMadeInPlaceOrHandedOverAndGoWithTheContainer)
{
    int deaths = 0;
    {
        sdl::Container container;
        CountedWidget& made = container.Add<CountedWidget>(deaths);
        // The container takes over the pointer and returns a plain one for the caller to use while
        // the container lives.
        Widget* handed = container.AddChild(std::make_unique<CountedWidget>(deaths));
        EXPECT_EQ(made.parent, &container);
        EXPECT_TRUE(made.ownedByParent);
        ASSERT_NE(handed, nullptr);
        EXPECT_EQ(container.children, (std::vector<Widget*>{&made, handed}));
    }
    EXPECT_EQ(deaths, 2);
}

TEST_F(ContainerTest, RemoveChildGivesBackOwnedChildrenOnly)
{
    int deaths = 0;
    sdl::Container container;
    ProbeWidget borrowed(false, true);
    CountedWidget& owned = container.Add<CountedWidget>(deaths);
    container.AddChild(&borrowed, false);
    container.activeChild = &borrowed;
    // Set by hand to match the borrowed child, which sits at index 1 behind the owned one.
    container.focusIndex = 1;

    // Removing index 0 moves the borrowed child from 1 to 0, and focusIndex has to follow. The
    // parent link and ownership flag are cleared too, so that the returned pointer is the one
    // owner.
    std::unique_ptr<Widget> back = container.RemoveChild(owned);
    ASSERT_EQ(back.get(), &owned);
    EXPECT_EQ(owned.parent, nullptr);
    EXPECT_FALSE(owned.ownedByParent);
    EXPECT_EQ(container.focusIndex, 0);  // still the borrowed child, now first
    // Null does not mean that nothing happened: the borrowed child is removed, but there is no
    // ownership to give back. A widget that is not a child gives the same null below.
    EXPECT_EQ(container.RemoveChild(borrowed), nullptr);
    EXPECT_EQ(container.activeChild, nullptr);
    EXPECT_EQ(container.focusIndex, -1);
    EXPECT_TRUE(container.children.empty());
    EXPECT_EQ(container.RemoveChild(*back), nullptr);  // not a child (any more)
    EXPECT_EQ(deaths, 0);
    back.reset();
    EXPECT_EQ(deaths, 1);
}

// A child destroyed while still in its container leaves it: no dangling pointer is left in the
// list, as the active child or in the focus position.
TEST_F(ContainerTest, DestroyedChildLeavesItsContainer)
{
    sdl::Container container;
    ProbeWidget first(false, true);
    ProbeWidget last(true, true);
    container.AddChild(&first, false);
    {
        ProbeWidget doomed(false, true);
        container.AddChild(&doomed, false);
        container.AddChild(&last, false);
        container.activeChild = &doomed;
        // The doomed child is at index 1, between two that stay, so both the active child and the
        // focus position refer to it when the block ends.
        container.focusIndex = 1;
    }
    EXPECT_EQ(container.children, (std::vector<Widget*>{&first, &last}));
    EXPECT_EQ(container.activeChild, nullptr);
    EXPECT_EQ(container.focusIndex, -1);
    // With the active child forgotten, Up goes to the list: the first child declines and the last
    // takes it.
    EXPECT_TRUE(container.HandleAction(Action::Up));
    EXPECT_EQ(last.offered, std::vector<Action>{Action::Up});
}

TEST_F(ContainerTest, AddingAWidgetThatCannotBeAdoptedIsRefused)
{
    sdl::Container container;
    sdl::Container other;
    ProbeWidget child;
    child.name = "child";
    other.name = "other";
    other.AddChild(&child, false);
    CapturedStdout out;
    container.AddChild(&child, false);
    container.AddChild(nullptr, true);
    // Adopting itself would make the container its own parent and child, a loop for any walk over
    // the tree.
    container.AddChild(&container, false);
    auto owned = std::make_unique<ProbeWidget>();
    ProbeWidget* raw = owned.get();
    other.AddChild(raw, false);
    // The refusal still consumes the pointer: the widget is destroyed inside the call, and its
    // destructor takes it out of `other`. From here on `raw` must not be used.
    EXPECT_EQ(container.AddChild(std::move(owned)), nullptr);
    EXPECT_TRUE(container.children.empty());
    EXPECT_EQ(child.parent, &other);
    EXPECT_EQ(other.children, std::vector<Widget*>{&child});  // the refused one was destroyed and left
    EXPECT_EQ(CountOf(out.Text(), "Container::AddChild: refused widget=child, it already has a parent (other)\n"), 1)
        << out.Text();
    EXPECT_EQ(CountOf(out.Text(), "Container::AddChild: refused a null child, container=\n"), 1);
    EXPECT_EQ(CountOf(out.Text(), "Container::AddChild: refused the container itself, container=\n"), 1);
    // Two such refusals: the named child and the widget handed over by pointer.
    EXPECT_EQ(CountOf(out.Text(), "it already has a parent"), 2);
}

}  // namespace
