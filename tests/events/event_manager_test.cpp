#include "events/event_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "events/joystick_handlers.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/container.h"

namespace {

using padui_test::ProbeWidget;
using padui_test::RecordingRenderer;
using sdl::Action;

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0, Uint16 mod = KMOD_NONE)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event TypedEvent(Uint32 type, Sint32 code = 0)
{
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    return event;
}

void PushAll(const std::vector<SDL_Event>& events)
{
    for (SDL_Event event : events) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
}

int Queued(Uint32 first, Uint32 last)
{
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first, last);
}

// Feeds the loop one batch of events each time it falls idle (nothing queued and no redraw
// about to be queued), and a quit once the batches are used up: the loop's behaviour is
// then a pure function of the script.
class ScriptedEventManager : public sdl::EventManager {
public:
    explicit ScriptedEventManager(std::deque<std::vector<SDL_Event>> script) : batches(std::move(script)) {}

    void Dispatch(const SDL_Event& event, sdl::Widget& widget) override
    {
        dispatched.push_back(event.type);
        sdl::EventManager::Dispatch(event, widget);
        if (Queued(SDL_FIRSTEVENT, SDL_LASTEVENT) == 0 && !sdl::redrawRequested && event.type != SDL_QUIT) {
            if (batches.empty()) {
                PushAll({TypedEvent(SDL_QUIT)});
            } else {
                PushAll(batches.front());
                batches.pop_front();
            }
        }
    }

    std::deque<std::vector<SDL_Event>> batches;
    std::vector<Uint32> dispatched;
};

class EventLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sdl::CurrentRenderer = &renderer;
        sdl::redrawRequested = false;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { sdl::CurrentRenderer = nullptr; }

    // Runs the loop on the widget: `first` is queued before it starts, the rest come as the loop idles.
    bool RunScript(sdl::Widget& widget, const std::vector<SDL_Event>& first,
                   std::deque<std::vector<SDL_Event>> later = {})
    {
        PushAll(first);
        scripted = std::make_unique<ScriptedEventManager>(std::move(later));
        return scripted->Run(widget);
    }

    int Frames() const { return renderer.Count("Present"); }

    padui_test::SdlSession sdlSession{SDL_INIT_EVENTS | SDL_INIT_VIDEO};
    RecordingRenderer renderer;
    std::unique_ptr<ScriptedEventManager> scripted;
};

TEST_F(EventLoopTest, DrawsOneFrameAtStartAndQuitsWithTrue)
{
    ProbeWidget widget;
    EXPECT_TRUE(RunScript(widget, {TypedEvent(SDL_QUIT)}));
    EXPECT_EQ(renderer.Ops(), (std::vector<std::string>{"Clear", "Present"}));
    EXPECT_EQ(widget.draws, 1);
    EXPECT_TRUE(sdl::RunningWidgets.empty());
}

TEST_F(EventLoopTest, FirstEventIsFollowedByOneFrameThenOnlyRequestsDraw)
{
    ProbeWidget widget;
    SDL_Event window = TypedEvent(SDL_WINDOWEVENT);
    window.window.event = SDL_WINDOWEVENT_EXPOSED;
    RunScript(widget, {window},
              {{KeyEvent(SDL_KEYDOWN, SDLK_a)}, {TypedEvent(SDL_MOUSEMOTION)}, {window}, {TypedEvent(SDL_TEXTINPUT)}});
    EXPECT_EQ(Frames(), 2);
    EXPECT_TRUE(widget.offered.empty());
}

TEST_F(EventLoopTest, BurstOfHandledActionsQueuesOneRedraw)
{
    sdl::Container root;
    ProbeWidget taker(true);
    root.AddChild(&taker, false);
    RunScript(root, {KeyEvent(SDL_KEYDOWN, SDLK_DOWN), KeyEvent(SDL_KEYDOWN, SDLK_DOWN, 1),
                     KeyEvent(SDL_KEYDOWN, SDLK_DOWN, 1), TypedEvent(sdl::ActionEvent, 5)});
    EXPECT_EQ(taker.offered, (std::vector<Action>{Action::Down, Action::Down, Action::Down, Action::PageUp}));
    EXPECT_EQ(Frames(), 2);
    root.RemoveAllChildren();
}

TEST_F(EventLoopTest, ActionEventWithCodeZeroDeliversNothing)
{
    ProbeWidget widget(true);
    RunScript(widget, {TypedEvent(sdl::ActionEvent, 0), TypedEvent(sdl::ActionEvent, 8)});
    EXPECT_EQ(widget.offered, (std::vector<Action>{Action::Back}));
}

TEST_F(EventLoopTest, KeyUpFlushesQueuedKeyEventsEvenWithoutEntry)
{
    ProbeWidget widget;
    sdl::EventManager manager;
    PushAll({KeyEvent(SDL_KEYDOWN, SDLK_DOWN), KeyEvent(SDL_KEYUP, SDLK_DOWN), KeyEvent(SDL_KEYDOWN, SDLK_UP),
             TypedEvent(SDL_MOUSEMOTION)});
    manager.Dispatch(KeyEvent(SDL_KEYUP, SDLK_a), widget);
    EXPECT_EQ(Queued(SDL_KEYDOWN, SDL_KEYUP), 0);
    EXPECT_EQ(Queued(SDL_MOUSEMOTION, SDL_MOUSEMOTION), 1);
    EXPECT_TRUE(widget.offered.empty());
    manager.Dispatch(KeyEvent(SDL_KEYUP, SDLK_RETURN), widget);
    EXPECT_EQ(widget.offered, (std::vector<Action>{Action::Select}));
}

TEST_F(EventLoopTest, QuitSetsResultTrueAndRequestsExit)
{
    ProbeWidget widget;
    sdl::EventManager manager;
    manager.result = false;
    manager.Dispatch(TypedEvent(SDL_QUIT), widget);
    EXPECT_TRUE(manager.exitRequested);
    EXPECT_TRUE(manager.result);
    EXPECT_FALSE(sdl::redrawRequested);
}

class RecordingHatHandler : public sdl::IJoystickHatEventHandler {
public:
    void OnHatEvent(const SDL_JoyHatEvent& event) override { values.push_back(event.value); }
    std::vector<int> values;
};

class RecordingButtonHandler final : public sdl::IJoystickButtonEventHandler {
public:
    void OnButtonEvent(const SDL_JoyButtonEvent& event) override { buttons.push_back(event.button); }
    std::vector<int> buttons;
};

TEST_F(EventLoopTest, ControllerEventsGoToTheHandlersOnlyWhenSet)
{
    ProbeWidget widget(true);
    sdl::EventManager manager;
    SDL_Event hat = TypedEvent(SDL_JOYHATMOTION);
    hat.jhat.value = SDL_HAT_UP;
    SDL_Event axis = TypedEvent(SDL_JOYAXISMOTION);
    axis.jaxis.axis = 0;
    axis.jaxis.value = -9000;
    SDL_Event button = TypedEvent(SDL_JOYBUTTONDOWN);
    button.jbutton.button = 3;
    SDL_Event release = TypedEvent(SDL_JOYBUTTONUP);
    release.jbutton.button = 4;

    sdl::CurrentHatHandler = nullptr;
    sdl::CurrentButtonHandler = nullptr;
    for (const SDL_Event& event : {hat, axis, button, release}) {
        manager.Dispatch(event, widget);
    }
    EXPECT_TRUE(widget.offered.empty());

    RecordingHatHandler hats;
    RecordingButtonHandler buttons;
    sdl::CurrentHatHandler = &hats;
    sdl::CurrentButtonHandler = &buttons;
    for (const SDL_Event& event : {hat, axis, button, release}) {
        manager.Dispatch(event, widget);
    }
    EXPECT_EQ(hats.values, (std::vector<int>{SDL_HAT_UP, SDL_HAT_LEFT}));
    EXPECT_EQ(buttons.buttons, (std::vector<int>{3, 4}));
    EXPECT_TRUE(widget.offered.empty());
    sdl::CurrentHatHandler = nullptr;
    sdl::CurrentButtonHandler = nullptr;
}

TEST_F(EventLoopTest, NestedLoopDrawsOnTopAndTakesTheActions)
{
    ProbeWidget outer(true);
    ProbeWidget inner(true);
    // The outer loop's first dispatch opens an inner loop on another widget.
    class NestingManager : public ScriptedEventManager {
    public:
        explicit NestingManager(sdl::Widget& other) : ScriptedEventManager({}), innerWidget(other) {}
        void Dispatch(const SDL_Event& event, sdl::Widget& widget) override
        {
            if (event.type == SDL_USEREVENT + 100 && !nested) {
                nested = true;
                PushAll({KeyEvent(SDL_KEYDOWN, SDLK_LEFT), TypedEvent(SDL_QUIT)});
                Run(innerWidget);
                return;
            }
            ScriptedEventManager::Dispatch(event, widget);
        }
        sdl::Widget& innerWidget;
        bool nested = false;
    };
    PushAll({TypedEvent(SDL_USEREVENT + 100)});
    NestingManager nesting(inner);
    EXPECT_TRUE(nesting.Run(outer));
    EXPECT_EQ(inner.offered, (std::vector<Action>{Action::Left}));
    EXPECT_TRUE(outer.offered.empty());
    // The inner loop's first frame draws both, outer first; the quit also ends the outer loop.
    EXPECT_EQ(outer.draws, 2);
    EXPECT_EQ(inner.draws, 1);
    EXPECT_TRUE(sdl::RunningWidgets.empty());
}

}  // namespace
