// SPDX-License-Identifier: Zlib
#include "events/event_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "events/joystick_handlers.h"
#include "events/key_map.h"
#include "events/loop_services.h"
#include "tests/support/recording_renderer.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"
#include "widgets/container.h"

namespace {

using padui_test::ProbeWidget;
using padui_test::RecordingRenderer;
using sdl::Action;

// Drives the event loop with made-up SDL events and checks the frames it draws, the actions it
// offers to widgets and when it ends. The helpers build events and queue them;
// ScriptedEventManager adds the next batch whenever the loop runs dry and at last a quit, so that
// Run returns. The fixture makes a recording renderer the current one, and its "Present" calls are
// the frame count. Some tests call Dispatch directly, without a running loop, to look at one step.
// The current renderer, the redraw flag, the controller handlers and SDL's queue are global, so
// each must be in a known state before a test relies on it.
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

// For an ActionEvent `code` is the number of the action: 5 arrives as PageUp and 8 as Back. Other
// kinds of event leave it at 0 and set their own fields afterwards.
SDL_Event TypedEvent(Uint32 type, Sint32 code = 0)
{
    SDL_Event event{};
    event.type = type;
    event.user.code = code;
    return event;
}

// Returns nothing because ASSERT_EQ needs a void function; a failed push leaves this helper only,
// and the calling test goes on. SDL_PushEvent answers 1 for a queued event, 0 for a filtered one
// and a negative number for an error.
void PushAll(const std::vector<SDL_Event>& events)
{
    for (SDL_Event event : events) {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
}

// With no buffer to fill, SDL_PeepEvents only counts the matching events and leaves them in the
// queue.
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
        // Looked at after the base class has handled the event, since that may itself queue events
        // or ask for a redraw. A batch pushed while a redraw is pending would share that frame and
        // spoil the counts. After a quit nothing more is pushed, so no batch or second quit is
        // left behind in the queue.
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
        // SDL is already running here, as the session is a member built before SetUp. An event
        // still queued would become the loop's first event and shift the frame counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The renderer is a member of the fixture and goes with it, so the global pointer must not
    // outlive the test.
    void TearDown() override { sdl::CurrentRenderer = nullptr; }

    // Runs the loop on the widget: `first` is queued before it starts, the rest come as the loop idles.
    bool RunScript(sdl::Widget& widget, const std::vector<SDL_Event>& first,
                   std::deque<std::vector<SDL_Event>> later = {})
    {
        PushAll(first);
        // A new manager for each call, so that a test running several rows starts each one without
        // the exit request or batches of the row before.
        scripted = std::make_unique<ScriptedEventManager>(std::move(later));
        return scripted->Run(widget);
    }

    // Includes the frame drawn at start. A test that runs several scripts clears `renderer.calls`
    // between them to count from zero.
    int Frames() const { return renderer.Count("Present"); }

    padui_test::SdlSession sdlSession{SDL_INIT_EVENTS | SDL_INIT_VIDEO};
    RecordingRenderer renderer;
    std::unique_ptr<ScriptedEventManager> scripted;
};

// The quit is queued before the loop starts, so the single Clear and Present are the start's frame
// and the quit adds none. The empty RunningWidgets shows that Run takes its widget off the list
// before it returns.
TEST_F(EventLoopTest, DrawsOneFrameAtStartAndQuitsWithTrue)
{
    ProbeWidget widget;
    EXPECT_TRUE(RunScript(widget, {TypedEvent(SDL_QUIT)}));
    EXPECT_EQ(renderer.Ops(), (std::vector<std::string>{"Clear", "Present"}));
    EXPECT_EQ(widget.draws, 1);
    EXPECT_TRUE(sdl::RunningWidgets.empty());
}

SDL_Event WindowEvent(Uint8 what)
{
    SDL_Event window = TypedEvent(SDL_WINDOWEVENT);
    // Written after TypedEvent has set `user.code`, because the two fields share bytes in SDL's
    // event union; the other way round the code would wipe out the kind of window event.
    window.window.event = what;
    return window;
}

TEST_F(EventLoopTest, FirstEventIsFollowedByOneFrameThenOnlyRequestsDraw)
{
    ProbeWidget widget;
    const SDL_Event focus = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunScript(widget, {focus},
              {{KeyEvent(SDL_KEYDOWN, SDLK_a)}, {TypedEvent(SDL_MOUSEMOTION)}, {focus}, {TypedEvent(SDL_TEXTINPUT)}});
    // One frame at start and one after the first event. The four later batches add none: the `a`
    // key offers no action, and the motion, the focus change and the text input ask for no redraw.
    EXPECT_EQ(Frames(), 2);
    EXPECT_TRUE(widget.offered.empty());
}

// Uncovered, shown, restored or resized: the picture is gone and one frame brings it back,
// however many such events arrive together. Other window events draw nothing.
TEST_F(EventLoopTest, WindowEventsThatLoseThePictureDrawOneFrame)
{
    const struct {
        const char* name;
        std::vector<SDL_Event> batch;
        int frames;
    } rows[] = {
        {"Exposed", {WindowEvent(SDL_WINDOWEVENT_EXPOSED)}, 1},
        {"Shown", {WindowEvent(SDL_WINDOWEVENT_SHOWN)}, 1},
        {"Restored", {WindowEvent(SDL_WINDOWEVENT_RESTORED)}, 1},
        {"SizeChanged", {WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)}, 1},
        {"ManyAtOnce",
         {WindowEvent(SDL_WINDOWEVENT_SHOWN), WindowEvent(SDL_WINDOWEVENT_EXPOSED),
          WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowEvent(SDL_WINDOWEVENT_EXPOSED)},
         1},
        {"FocusAndMotionOnly", {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_MOVED)}, 0},
    };
    for (const auto& row : rows) {
        renderer.calls.clear();
        ProbeWidget widget;
        // The first event and its follow-up frame come first, so that only the batch is counted.
        RunScript(widget, {TypedEvent(SDL_MOUSEMOTION)}, {row.batch});
        // Two frames belong to the start and the mouse motion. For ManyAtOnce the four events come
        // as one batch, so the count is 3 and 3 - 2 = 1.
        EXPECT_EQ(Frames() - 2, row.frames) << row.name;
    }
}

// While the window is hidden or minimised nothing is drawn, however often a frame is asked
// for; the event that shows it again draws one frame.
TEST_F(EventLoopTest, HiddenWindowDrawsNothingUntilShownThenOneFrame)
{
    const struct {
        const char* name;
        Uint8 hide;
        Uint8 show;
    } rows[] = {
        {"HiddenThenShown", SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
        {"MinimizedThenRestored", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {"MinimizedThenMaximized", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
    };
    for (const auto& row : rows) {
        renderer.calls.clear();
        sdl::Container root;
        ProbeWidget taker(true);
        root.AddChild(&taker, false);
        // While the window is hidden the script tries several causes of a frame: a handled action,
        // an exposed window with another action, and a RedrawEvent. The motion at the end gives
        // the loop one more turn, in which a held-back extra frame would show up in the count.
        RunScript(root, {TypedEvent(SDL_MOUSEMOTION)},
                  {{WindowEvent(row.hide)},
                   {TypedEvent(sdl::ActionEvent, 2)},
                   {WindowEvent(SDL_WINDOWEVENT_EXPOSED), TypedEvent(sdl::ActionEvent, 3)},
                   {TypedEvent(sdl::RedrawEvent)},
                   {WindowEvent(row.show)},
                   {TypedEvent(SDL_MOUSEMOTION)}});
        // The start's frame and the first event's, none while hidden, one for showing.
        EXPECT_EQ(Frames(), 3) << row.name;
        EXPECT_EQ(taker.offered.size(), 2u) << row.name << ": actions still reach the widget";
        // WindowHidden is static and belongs to no single manager, so a row that ended hidden
        // could keep the next row from drawing.
        EXPECT_FALSE(sdl::EventManager::WindowHidden()) << row.name;
    }
}

TEST_F(EventLoopTest, BurstOfHandledActionsQueuesOneRedraw)
{
    sdl::Container root;
    ProbeWidget taker(true);
    root.AddChild(&taker, false);
    RunScript(root, {KeyEvent(SDL_KEYDOWN, SDLK_DOWN), KeyEvent(SDL_KEYDOWN, SDLK_DOWN, 1),
                     KeyEvent(SDL_KEYDOWN, SDLK_DOWN, 1), TypedEvent(sdl::ActionEvent, 5)});
    EXPECT_EQ(taker.offered, (std::vector<Action>{Action::Down, Action::Down, Action::Down, Action::PageUp}));
    // One frame at start and one for all four actions together; a redraw for each action would
    // make five.
    EXPECT_EQ(Frames(), 2);
}

TEST_F(EventLoopTest, ActionEventWithCodeZeroDeliversNothing)
{
    ProbeWidget widget(true);
    RunScript(widget, {TypedEvent(sdl::ActionEvent, 0), TypedEvent(sdl::ActionEvent, 8)});
    // Back comes from the second event, so the loop went on past the code 0 rather than stopping
    // there.
    EXPECT_EQ(widget.offered, (std::vector<Action>{Action::Back}));
}

// A release stops the key's auto-repeat at once: the repeated presses still queued go,
// whether or not the released key has an entry; presses typed ahead stay, in order.
TEST_F(EventLoopTest, KeyUpDropsQueuedAutoRepeatOnly)
{
    ProbeWidget widget;
    // No loop runs in this test: Dispatch is called by hand so that the queue can be examined
    // right after the release.
    sdl::EventManager manager;
    PushAll({KeyEvent(SDL_KEYDOWN, SDLK_DOWN, 1), KeyEvent(SDL_KEYDOWN, SDLK_UP), KeyEvent(SDL_KEYDOWN, SDLK_UP, 1),
             KeyEvent(SDL_KEYUP, SDLK_UP), TypedEvent(SDL_MOUSEMOTION), KeyEvent(SDL_KEYDOWN, SDLK_RETURN)});
    // The released key is `a`, yet the repeats of Down and Up both go: the queued repeats are
    // dropped whichever key was released.
    manager.Dispatch(KeyEvent(SDL_KEYUP, SDLK_a), widget);
    EXPECT_TRUE(widget.offered.empty());
    SDL_Event left[8];
    // SDL_GETEVENT takes the events out, so the queue is empty for the Dispatch below. Six were
    // pushed and two were repeats, so four remain and the buffer of eight is large enough.
    const int count = SDL_PeepEvents(left, 8, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::vector<std::pair<Uint32, SDL_Keycode>> kept;
    for (int i = 0; i < count; ++i) {
        // A motion event has no key, so 0 is noted instead of reading the key field of another
        // kind of event.
        kept.emplace_back(left[i].type, left[i].type == SDL_MOUSEMOTION ? 0 : left[i].key.keysym.sym);
        EXPECT_TRUE(left[i].type != SDL_KEYDOWN || left[i].key.repeat == 0) << i;
    }
    EXPECT_EQ(kept,
              (std::vector<std::pair<Uint32, SDL_Keycode>>{
                  {SDL_KEYDOWN, SDLK_UP}, {SDL_KEYUP, SDLK_UP}, {SDL_MOUSEMOTION, 0}, {SDL_KEYDOWN, SDLK_RETURN}}));
    // Return selects when it is released, so this event alone, with no press before it, offers
    // Select.
    manager.Dispatch(KeyEvent(SDL_KEYUP, SDLK_RETURN), widget);
    EXPECT_EQ(widget.offered, (std::vector<Action>{Action::Select}));
}

// Keys typed while the loop was busy all arrive: "Up Up" moves twice, "Down Return" selects.
TEST_F(EventLoopTest, TypedAheadPressesAreAllDelivered)
{
    ProbeWidget widget(true);
    RunScript(widget, {KeyEvent(SDL_KEYDOWN, SDLK_UP), KeyEvent(SDL_KEYUP, SDLK_UP), KeyEvent(SDL_KEYDOWN, SDLK_UP),
                       KeyEvent(SDL_KEYUP, SDLK_UP), KeyEvent(SDL_KEYDOWN, SDLK_DOWN), KeyEvent(SDL_KEYUP, SDLK_DOWN),
                       KeyEvent(SDL_KEYDOWN, SDLK_RETURN), KeyEvent(SDL_KEYUP, SDLK_RETURN)});
    // Eight events make four actions: the arrows act on the press and Return on the release. The
    // releases in between remove none of the later presses, as those are not repeats.
    EXPECT_EQ(widget.offered, (std::vector<Action>{Action::Up, Action::Up, Action::Down, Action::Select}));
}

TEST_F(EventLoopTest, RunWithoutRendererSaysSoAndReturnsFalse)
{
    // SetUp made a renderer current; it is taken away again to reach the refusal.
    sdl::CurrentRenderer = nullptr;
    ProbeWidget widget;
    padui_test::CapturedStdout out;
    sdl::EventManager manager;
    EXPECT_FALSE(manager.Run(widget));
    EXPECT_EQ(out.Text(), "EventManager::Run: no current renderer - nothing can be drawn, the loop does not start\n");
    EXPECT_TRUE(sdl::RunningWidgets.empty());
}

TEST_F(EventLoopTest, QuitSetsResultTrueAndRequestsExit)
{
    ProbeWidget widget;
    sdl::EventManager manager;
    // Set to false first, so that the true checked below can only come from the quit.
    manager.result = false;
    manager.Dispatch(TypedEvent(SDL_QUIT), widget);
    EXPECT_TRUE(manager.exitRequested);
    EXPECT_TRUE(manager.result);
    EXPECT_FALSE(sdl::redrawRequested);
}

// Keeps the hat positions in order of arrival. Movement of an axis ends up here too, already
// turned into a hat position.
class RecordingHatHandler : public sdl::IJoystickHatEventHandler {
public:
    void OnHatEvent(const SDL_JoyHatEvent& event) override { values.push_back(event.value); }
    std::vector<int> values;
};

// Notes the button number for presses and releases alike, so the list does not tell one from the
// other.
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
    // Axis 0 at -9000 is far enough to the left to count as a direction: the hat handler receives
    // it as SDL_HAT_LEFT.
    axis.jaxis.value = -9000;
    SDL_Event button = TypedEvent(SDL_JOYBUTTONDOWN);
    button.jbutton.button = 3;
    SDL_Event release = TypedEvent(SDL_JOYBUTTONUP);
    release.jbutton.button = 4;

    // The first round runs with no handlers: the same four events must pass without effect and
    // offer the widget nothing.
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
    // The hat's own event gives UP and the axis gives LEFT. The widget, though it would take
    // actions, is offered none, as acting on the controller is left to the handlers.
    EXPECT_EQ(hats.values, (std::vector<int>{SDL_HAT_UP, SDL_HAT_LEFT}));
    EXPECT_EQ(buttons.buttons, (std::vector<int>{3, 4}));
    EXPECT_TRUE(widget.offered.empty());
    // Both handlers are local to this test, so the global pointers are cleared before they go.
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
            // This event type is the test's own signal; the flag keeps a second one from opening
            // another loop.
            if (event.type == SDL_USEREVENT + 100 && !nested) {
                nested = true;
                // Both events are queued before the inner loop starts, so they are its whole
                // input: Left for the inner widget, then the quit.
                PushAll({KeyEvent(SDL_KEYDOWN, SDLK_LEFT), TypedEvent(SDL_QUIT)});
                // Run is entered again on the same object while the outer Run is still in
                // progress, so both loops share one exit request and one result.
                Run(innerWidget);
                // The signal has done its work and is not passed on to the base class, which would
                // also check for an idle loop and might push a further quit.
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
    // The handled Left would ask for another frame, but the quit right behind it ends the loop
    // before one is drawn.
    EXPECT_EQ(inner.draws, 1);
    EXPECT_TRUE(sdl::RunningWidgets.empty());
}

// Strips spaces and backticks from both ends, so a cell written as code compares as plain text. A
// cell of nothing else gives "", as calling substr from npos would throw.
std::string Trimmed(const std::string& cell)
{
    const auto first = cell.find_first_not_of(" `");
    const auto last = cell.find_last_not_of(" `");
    return first == std::string::npos ? "" : cell.substr(first, last - first + 1);
}

// The text before the leading separator counts as an empty first cell, while getline adds none
// after the closing one: "| `Up` | Up | press |" gives "", "Up", "Up" and "press".
std::vector<std::string> Cells(const std::string& row, char separator)
{
    std::vector<std::string> cells;
    std::stringstream stream(row);
    for (std::string cell; std::getline(stream, cell, separator);) {
        cells.push_back(Trimmed(cell));
    }
    return cells;
}

// Reads the keyboard section of the docs into the same form as the loop's key map, so that the two
// can be compared whole. Bad rows are reported as failures and reading goes on. If the file cannot
// be opened the table stays empty, and the comparison fails.
std::map<sdl::KeyMapKey, Action> DocumentedKeyTable()
{
    const std::map<std::string, Action> actions = {
        {"Up", Action::Up},         {"Down", Action::Down},     {"Left", Action::Left},
        {"Right", Action::Right},   {"PageUp", Action::PageUp}, {"PageDown", Action::PageDown},
        {"Select", Action::Select}, {"Back", Action::Back},     {"Delete", Action::Delete},
    };
    const std::map<std::string, sdl::KeyState> moments = {
        {"press", sdl::KeyState::KeyDown},
        {"repeat", sdl::KeyState::KeyDownRepeat},
        {"release", sdl::KeyState::KeyUp},
    };
    std::ifstream docs(PADUI_DOCS_DIR "/controllers.md");
    std::map<sdl::KeyMapKey, Action> table;
    bool inSection = false;
    for (std::string line; std::getline(docs, line);) {
        // Searching back from position 0 makes rfind a test of how the line starts. Each "## "
        // heading switches the section on or off; a "### " line does not match and leaves it as it
        // is.
        if (line.rfind("## ", 0) == 0) {
            inSection = line == "## The keyboard";
        }
        // Skips the table's title row as well as other text. A separator row written as "|---|"
        // has no space after its bar and is passed over too.
        if (!inSection || line.rfind("| ", 0) != 0 || line.rfind("| Key |", 0) == 0) {
            continue;
        }
        const std::vector<std::string> cells = Cells(line, '|');  // "", key, action, moments
        EXPECT_EQ(cells.size(), 4u) << line;
        // EXPECT_EQ only reports, so the row must be left here before cells 1 to 3 are read.
        if (cells.size() != 4) {
            continue;
        }
        const SDL_Keycode key = SDL_GetKeyFromName(cells[1].c_str());
        EXPECT_NE(key, SDLK_UNKNOWN) << line;
        EXPECT_EQ(actions.count(cells[2]), 1u) << line;
        for (const std::string& moment : Cells(cells[3], ',')) {
            EXPECT_EQ(moments.count(moment), 1u) << line;
            // Checked again because at() throws for an unknown name: the row is then left out and
            // the test fails with the line printed, instead of stopping on an exception.
            if (actions.count(cells[2]) == 1 && moments.count(moment) == 1) {
                // Each moment is an entry of its own: a row with "press, repeat" gives two, both
                // with the same action.
                table[sdl::KeyMapKey{key, static_cast<std::int32_t>(moments.at(moment))}] = actions.at(cells[2]);
            }
        }
    }
    return table;
}

// Work the loop does between events (a timed service) may ask for a frame: the frame comes
// at once, not with whatever event wakes the loop next. A guard ends a loop that sleeps on.
TEST(EventLoopServices, RedrawAskedForByAServiceDrawsOneFrameAtOnce)
{
    // The timer subsystem is needed for the guard below. This test stands outside the fixture, so
    // it also sets and clears the current renderer itself.
    padui_test::SdlSession session{SDL_INIT_EVENTS | SDL_INIT_VIDEO | SDL_INIT_TIMER};
    RecordingRenderer renderer;
    sdl::CurrentRenderer = &renderer;
    class QuitAtThirdFrame : public ProbeWidget {
    public:
        void Draw(sdl::IRenderer& target) override
        {
            ProbeWidget::Draw(target);
            // The frames in order are the start's, the first event's and the one the service asks
            // for; the quit at the third ends the loop.
            if (draws == 3) {
                PushAll({TypedEvent(SDL_QUIT)});
            }
        }
    } widget;
    class RedrawOnce : public sdl::ILoopService {
    public:
        sdl::LoopClock::time_point NextServiceTime(sdl::LoopClock::time_point /*now*/) const override { return due; }
        void Service(sdl::LoopClock::time_point /*now*/) override
        {
            // Moves the due time out of reach so that the service runs once; left in the past, it
            // would be due again on every turn of the loop.
            due = sdl::LoopClock::time_point::max();
            // Only the flag is set and no event is pushed, so the loop has to look at the flag
            // itself after running its services.
            sdl::redrawRequested = true;
        }
        sdl::LoopClock::time_point due = sdl::LoopClock::now() + std::chrono::milliseconds(30);
    } service;
    sdl::AddLoopService(service);
    const SDL_TimerID guard = SDL_AddTimer(
        2000,
        [](Uint32, void*) -> Uint32 {
            // The quit is queued from the timer's callback after two seconds, and returning 0
            // keeps the timer from firing again.
            PushAll({TypedEvent(SDL_QUIT)});
            return 0;
        },
        nullptr);
    PushAll({TypedEvent(SDL_WINDOWEVENT)});  // the first event and its frame come before the service is due
    const Uint32 start = SDL_GetTicks();
    sdl::EventManager().Run(widget);
    // A guard still running would push its quit into the queue of a later test. The service is
    // local, so it must leave the loop's list before it goes.
    SDL_RemoveTimer(guard);
    sdl::RemoveLoopService(service);
    sdl::CurrentRenderer = nullptr;
    EXPECT_EQ(widget.draws, 3);
    // The service is due after about 30 ms and the guard after 2000, so a limit of 1000 tells a
    // prompt frame from one that only the guard's quit set free.
    EXPECT_LT(SDL_GetTicks() - start, 1000u) << "the frame waited for the guard";
    // Only Service sets `due` to the maximum, so this separates a service that did not run from a
    // frame that did not come.
    EXPECT_EQ(service.due, sdl::LoopClock::time_point::max()) << "the service never ran";
}

// The keyboard table in docs/controllers.md is the one the loop uses: every row there is in
// the key map, and nothing else is.
TEST(KeyTableDocs, TheDocumentedTableIsTheKeyMap)
{
    padui_test::SdlSession session;  // key names need the keyboard's key map
    EXPECT_EQ(DocumentedKeyTable(), sdl::KeyMap);
}

}  // namespace
