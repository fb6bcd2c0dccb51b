// SPDX-License-Identifier: Zlib
// Mappings added while the program runs, through a virtual pad whose ids no mapping knows:
// a good file makes it a game controller that gives actions, a missing and a corrupt file
// each log one line and change nothing, the environment is read at the call, and a pad
// already open takes a changed mapping.

#include "events/controller_mappings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "events/controller_settings.h"
#include "events/event_manager.h"
#include "events/game_controllers.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/widget.h"

namespace {

using padui_test::CapturedStdout;
using sdl::Action;

// Stands in for the widget that has the focus. HandleAction returns true for each action, so the
// vector holds what the event manager delivered, in order.
class ActionRecorder : public sdl::Widget {
public:
    bool HandleAction(Action action) override
    {
        received.push_back(action);
        return true;
    }
    std::vector<Action> received;
};

class ControllerMappingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Zeroed first, so the callbacks stay null and the type stays unknown.
        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version differs from the one it was built with.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.naxes = 6;
        desc.nbuttons = 12;
        desc.nhats = 1;
        desc.vendor_id = 0x1234;  // no mapping knows these: SDL leaves the pad a raw joystick
        desc.product_id = 0x5678;
        desc.name = "Odd pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The precondition of the fixture's tests: if SDL knew the pad already, it would give
        // actions before any mapping was added.
        ASSERT_EQ(SDL_IsGameController(index), SDL_FALSE);
        joystick = SDL_JoystickOpen(index);
        // 32 hex digits and the terminating null.
        char text[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
        guid = text;
        guid.replace(4, 4, "0000");  // the database's GUIDs carry no name checksum
        // Set before the first Pump, so that the events of the attach are dispatched with the
        // handler in place.
        sdl::CurrentControllerHandler = &controllers;
        Pump();
    }
    void TearDown() override
    {
        controllers.CloseAll();
        // The instance id is taken while the joystick is still open. It stays the same for the
        // device's life, whereas device indexes shift as devices come and go, so the index to
        // detach is looked up again.
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        SDL_JoystickClose(joystick);
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) {
                SDL_JoystickDetachVirtual(index);
            }
        }
        // The handler points into this fixture, which is destroyed next, so the global must not
        // keep it.
        sdl::CurrentControllerHandler = nullptr;
        sdl::ResetControllerSettings();
    }

    // Builds one mapping line for this pad, as "a:b3" gives "<guid>,Odd pad,a:b3,platform:Linux,"
    // on Linux. The platform is the running one because SDL passes over lines for others when it
    // loads a file.
    std::string Mapping(const std::string& elements) const
    {
        return guid + ",Odd pad," + elements + ",platform:" + SDL_GetPlatform() + ",";
    }

    // Press and release each get their own Pump: setting a virtual button only stores its state,
    // and SDL reports changes at the next update. Both set before one update would cancel out and
    // give no event.
    void Press(int button)
    {
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        Pump();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        Pump();
    }

    // Turns the stored virtual state into events, then dispatches until the queue is empty. It
    // does not wait for later events.
    void Pump()
    {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            manager.Dispatch(event, widget);
        }
    }

    // Declared first, so SDL starts before the other members are made and shuts down after they
    // are destroyed.
    padui_test::SdlSession session{SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK | SDL_INIT_EVENTS | SDL_INIT_TIMER};
    sdl::GameControllers controllers;
    sdl::EventManager manager;
    ActionRecorder widget;
    SDL_Joystick* joystick = nullptr;
    std::string guid;
};

TEST_F(ControllerMappingsTest, AGoodFileMakesAnOpenPadAGameControllerThatGivesActions)
{
    padui_test::TempDir dir;
    // A comment, a blank line and another platform's mapping surround the one line that counts,
    // hence the result 1 below.
    padui_test::WriteFile(
        dir.File("pads.txt"),
        "# my pads\n" + Mapping("a:b3,b:b2") + "\n\n03000000aabb0000ccdd000000010000,Other,a:b0,platform:Windows,\n");
    // The same button before the mapping gives nothing, so the Select further down comes from the
    // file.
    Press(3);
    EXPECT_TRUE(widget.received.empty());
    CapturedStdout out;
    EXPECT_EQ(sdl::ControllerMappings::AddFromFile(dir.File("pads.txt")), 1);
    const std::string text = out.Text();
    EXPECT_NE(text.find("GameControllers: 1 controller mapping(s) added from " + dir.File("pads.txt") + "\n"),
              std::string::npos)
        << text;
    // Nothing was pumped since the call, so the pad is opened by the time AddFromFile returns.
    EXPECT_EQ(controllers.OpenedCount(), 1);
    Press(3);
    Press(2);
    // Button 3 is bound to a, which gives Select, and button 2 to b, which gives Back.
    EXPECT_EQ(widget.received, (std::vector<Action>{Action::Select, Action::Back}));

    // A changed mapping reaches the pad that is open already.
    {
        CapturedStdout quiet;
        // The result counts new mappings only; this one replaces a mapping of the same GUID, so it
        // is 0.
        EXPECT_EQ(sdl::ControllerMappings::AddFromText(Mapping("a:b5"), "the program"), 0);
    }
    widget.received.clear();
    Press(3);
    Press(5);
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Select});
}

TEST_F(ControllerMappingsTest, AMissingOrCorruptFileLogsOneLineAndAddsNothing)
{
    padui_test::TempDir dir;
    // Three lines, each rejected: the last has the shape of a mapping, but its GUID is too short.
    padui_test::WriteFile(dir.File("corrupt.txt"), "not a mapping\n\x01\x02\x03,\xff\n12345,short,a:b0\n");
    padui_test::WriteFile(dir.File("empty.txt"), "");
    const struct {
        const char* name;
        std::string path;
        std::string line;
    } rows[] = {
        {"missing", dir.File("none.txt"),
         "GameControllers: cannot read controller mappings from " + dir.File("none.txt") +
             ": No such file or directory - nothing added\n"},
        {"corrupt", dir.File("corrupt.txt"),
         "GameControllers: no controller mapping in " + dir.File("corrupt.txt") +
             " (3 line(s) not understood) - nothing added\n"},
        {"empty", dir.File("empty.txt"),
         "GameControllers: no controller mapping in " + dir.File("empty.txt") +
             " (0 line(s) not understood) - nothing added\n"},
        {"a folder", dir.Path(),
         "GameControllers: cannot read controller mappings from " + dir.Path() + ": Is a directory - nothing added\n"},
    };
    for (const auto& row : rows) {
        CapturedStdout out;
        // A file that yields no mapping gives -1, which keeps it apart from 0, where mappings were
        // only updated.
        EXPECT_EQ(sdl::ControllerMappings::AddFromFile(row.path), -1) << row.name;
        const std::string text = out.Text();
        // The whole output is compared, so a second log line would fail too.
        EXPECT_EQ(text, row.line) << row.name;
    }
    EXPECT_EQ(controllers.OpenedCount(), 0);
    Press(0);
    EXPECT_TRUE(widget.received.empty());
}

TEST_F(ControllerMappingsTest, TheEnvironmentIsReadWhenTheProgramAsks)
{
    padui_test::TempDir dir;
    padui_test::WriteFile(dir.File("env.txt"), Mapping("b:b1"));
    const std::string lines = "junk line\n" + Mapping("a:b0");
    // The session has already started SDL, so what SDL reads from the environment at its own start
    // cannot account for the result.
    setenv("SDL_GAMECONTROLLERCONFIG", lines.c_str(), 1);
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", dir.File("env.txt").c_str(), 1);
    CapturedStdout out;
    EXPECT_EQ(sdl::ControllerMappings::AddFromEnvironment(), 1);  // the file's updates the variable's
    // Unset before the checks, since a failing ASSERT leaves the test early and the variables
    // would reach later tests.
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    const std::string text = out.Text();
    EXPECT_EQ(padui_test::CountOf(text,
                                  "GameControllers: 1 controller mapping(s) added from SDL_GAMECONTROLLERCONFIG, "
                                  "1 line(s) not understood\n"),
              1)
        << text;
    EXPECT_EQ(
        padui_test::CountOf(text, "GameControllers: 0 controller mapping(s) added from " + dir.File("env.txt") + "\n"),
        1)
        << text;
    ASSERT_EQ(controllers.OpenedCount(), 1);
    Press(0);
    Press(1);
    // The file's line replaces the variable's whole mapping instead of joining it: button 0 has
    // lost its a and gives nothing, button 1 is b and gives Back.
    EXPECT_EQ(widget.received, std::vector<Action>{Action::Back});

    CapturedStdout none;
    // With both variables gone the call finds nothing to do: it returns 0, not -1, and logs
    // nothing.
    EXPECT_EQ(sdl::ControllerMappings::AddFromEnvironment(), 0);
    EXPECT_EQ(none.Text(), "");
}

// A file named in the environment is the one SDL reads at start, in place of the one the
// search list finds: the start-up line names it.
TEST(ControllerMappingsAtStart, TheEnvironmentsFileIsTheOneNamed)
{
    padui_test::TempDir dir;
    // A file the search would find, so that the environment's has something to take precedence
    // over.
    padui_test::WriteFile(dir.File("gamecontrollerdb.txt"), "");
    sdl::ControllerSettings.mappingSearchPaths = {dir.Path()};
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", "/elsewhere/pads.txt", 1);
    CapturedStdout out;
    sdl::GameControllers::UseMappingsFile();
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    EXPECT_EQ(out.Text(), "SDL: game controller mappings from /elsewhere/pads.txt (SDL_GAMECONTROLLERCONFIG_FILE)\n");
    // There is no fixture here to put the global settings back.
    sdl::ResetControllerSettings();
}

}  // namespace
