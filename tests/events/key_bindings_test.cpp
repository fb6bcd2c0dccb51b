// SPDX-License-Identifier: Zlib
// Keys rebound over the fixed key map: what rebound keys deliver through the event loop and
// with which timing, the keys left alone, and the table kept as text and read back.

#include "events/key_bindings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/event_manager.h"
#include "tests/support/sdl_test_env.h"
#include "tests/support/test_widgets.h"

namespace {

using sdl::Action;
using sdl::KeyRebindings;

// Tests keys rebound over the fixed map, through the table KeyRebindings that the whole process
// shares. Setup fills that table before each test and teardown empties it, so no binding reaches a
// later test. One test sends made-up key events through the event manager and looks at what a
// probe widget was offered; the other adds to the same table, writes it as text and parses it
// back.
class KeyBindingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KeyRebindings.Set(SDLK_SPACE, Action::Select);
        KeyRebindings.Set(SDLK_RETURN, Action::Back);
        // Binding to None is an entry of its own: it silences the key, while a key with no entry
        // falls back to the fixed map.
        KeyRebindings.Set(SDLK_ESCAPE, Action::None);
        KeyRebindings.Set(SDLK_j, Action::Down);
        KeyRebindings.Set(SDLK_p, Action::PlayPause);
    }
    void TearDown() override { KeyRebindings.Clear(); }

    std::vector<Action> Deliver(Uint32 type, SDL_Keycode key, Uint8 repeat)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        // A new widget for each call, so the result holds this one event's actions and nothing
        // from earlier calls.
        padui_test::ProbeWidget widget;
        manager.Dispatch(event, widget);
        return widget.offered;
    }

    sdl::EventManager manager;
};

TEST_F(KeyBindingsTest, ReboundKeysDeliverTheirActionsWithTheActionsTiming)
{
    // Timing follows the action, not the key: Select and Back come on release, Down on press and
    // on repeat, PlayPause on the first press only.
    const struct {
        const char* name;
        Uint32 type;
        SDL_Keycode key;
        Uint8 repeat;
        Action expected;  // None: nothing delivered
    } rows[] = {
        {"space press", SDL_KEYDOWN, SDLK_SPACE, 0, Action::None},
        {"space release selects", SDL_KEYUP, SDLK_SPACE, 0, Action::Select},
        {"return release goes back", SDL_KEYUP, SDLK_RETURN, 0, Action::Back},
        {"escape silenced", SDL_KEYUP, SDLK_ESCAPE, 0, Action::None},
        {"j press", SDL_KEYDOWN, SDLK_j, 0, Action::Down},
        {"j repeat", SDL_KEYDOWN, SDLK_j, 1, Action::Down},
        {"j release", SDL_KEYUP, SDLK_j, 0, Action::None},
        {"p press", SDL_KEYDOWN, SDLK_p, 0, Action::PlayPause},
        {"p repeat", SDL_KEYDOWN, SDLK_p, 1, Action::None},
        {"p release", SDL_KEYUP, SDLK_p, 0, Action::None},
        {"down left alone", SDL_KEYDOWN, SDLK_DOWN, 1, Action::Down},
        {"page up left alone", SDL_KEYDOWN, SDLK_PAGEUP, 0, Action::PageUp},
        {"x still nothing", SDL_KEYDOWN, SDLK_x, 0, Action::None},
    };
    for (const auto& row : rows) {
        // A None row demands an empty list, so a widget offered Action::None itself would fail it.
        const std::vector<Action> expected =
            row.expected == Action::None ? std::vector<Action>{} : std::vector<Action>{row.expected};
        EXPECT_EQ(Deliver(row.type, row.key, row.repeat), expected) << row.name;
    }
    // The fixed table itself is untouched, and removing a rebinding gives the key back to it.
    EXPECT_EQ(sdl::KeyMap.at({SDLK_RETURN, static_cast<std::int32_t>(sdl::KeyState::KeyUp)}), Action::Select);
    KeyRebindings.Remove(SDLK_RETURN);
    EXPECT_EQ(Deliver(SDL_KEYUP, SDLK_RETURN, 0), std::vector<Action>{Action::Select});
}

TEST_F(KeyBindingsTest, TheTableIsKeptAsTextAndReadBack)
{
    KeyRebindings.Set(SDLK_KP_ENTER, Action::Select);
    KeyRebindings.Set(SDLK_EQUALS, Action::Menu);
    KeyRebindings.Set(0x40000FFF, Action::Rewind);  // a keycode SDL has no name for
    const std::string text = KeyRebindings.Serialise();
    // Entries come in keycode order, not the order they were set: Return is 13, Escape 27, Space
    // 32. In "==Menu" the key's own name is "=", so splitting at the first "=" would leave no key.
    EXPECT_EQ(text,
              "Return=Back\nEscape=None\nSpace=Select\n==Menu\nJ=Down\nP=PlayPause\nKeypad Enter=Select\n"
              "0x40000FFF=Rewind\n");
    {
        padui_test::CapturedStdout quiet;
        EXPECT_EQ(sdl::KeyBindings::Parse(text), KeyRebindings);
        EXPECT_EQ(quiet.Text(), "");
    }

    padui_test::CapturedStdout out;
    // Spaces and the carriage return around names are dropped, and the blank second line is
    // skipped but still counted, so the first bad line is reported as 3. F5 is read although bad
    // lines come before it.
    const sdl::KeyBindings read =
        sdl::KeyBindings::Parse("  PageDown = PageUp \r\n\nNo such key=Select\nSpace=Jump\nTab\nF5=Quit\n");
    EXPECT_EQ(out.Text(),
              "KeyBindings: line 3 (\"No such key=Select\") names no key and action - left out\n"
              "KeyBindings: line 4 (\"Space=Jump\") names no key and action - left out\n"
              "KeyBindings: line 5 (\"Tab\") names no key and action - left out\n");
    sdl::KeyBindings expected;
    expected.Set(SDLK_PAGEDOWN, Action::PageUp);
    expected.Set(SDLK_F5, Action::Quit);
    EXPECT_EQ(read, expected);
}

}  // namespace
