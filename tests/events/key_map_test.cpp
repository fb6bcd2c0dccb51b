// SPDX-License-Identifier: Zlib
#include "events/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "events/event_manager.h"
#include "tests/support/test_widgets.h"

namespace {

using sdl::Action;

// One synthetic keyboard event and the action it must produce. Type and repeat together give the
// key state; sym picks the key.
struct KeyCase {
    // Becomes the gtest case name, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* name;
    Uint32 type;
    SDL_Keycode sym;
    Uint8 repeat;
    Uint16 mod;
    Action expected;  // None: nothing delivered
};

// Return and Escape act on release, arrows on press and on repeat, Page Up, Page Down and Delete
// on the first press only. The Shift and Ctrl rows pin down that modifiers don't change the result
// for Left.
const KeyCase kKeyCases[] = {
    {"ReturnPressDeliversNothing", SDL_KEYDOWN, SDLK_RETURN, 0, 0, Action::None},
    {"ReturnRepeatDeliversNothing", SDL_KEYDOWN, SDLK_RETURN, 1, 0, Action::None},
    {"ReturnReleaseSelects", SDL_KEYUP, SDLK_RETURN, 0, 0, Action::Select},
    {"EscapeReleaseGoesBack", SDL_KEYUP, SDLK_ESCAPE, 0, 0, Action::Back},
    {"EscapePressDeliversNothing", SDL_KEYDOWN, SDLK_ESCAPE, 0, 0, Action::None},
    {"DownPress", SDL_KEYDOWN, SDLK_DOWN, 0, 0, Action::Down},
    {"DownRepeat", SDL_KEYDOWN, SDLK_DOWN, 1, 0, Action::Down},
    {"UpPress", SDL_KEYDOWN, SDLK_UP, 0, 0, Action::Up},
    {"UpRepeat", SDL_KEYDOWN, SDLK_UP, 1, 0, Action::Up},
    {"LeftPress", SDL_KEYDOWN, SDLK_LEFT, 0, 0, Action::Left},
    {"ShiftLeft", SDL_KEYDOWN, SDLK_LEFT, 0, KMOD_LSHIFT, Action::Left},
    {"CtrlLeftRepeat", SDL_KEYDOWN, SDLK_LEFT, 1, KMOD_LCTRL, Action::Left},
    {"RightRepeat", SDL_KEYDOWN, SDLK_RIGHT, 1, 0, Action::Right},
    {"PageDownPress", SDL_KEYDOWN, SDLK_PAGEDOWN, 0, 0, Action::PageDown},
    {"PageDownRepeatDeliversNothing", SDL_KEYDOWN, SDLK_PAGEDOWN, 1, 0, Action::None},
    {"PageUpPress", SDL_KEYDOWN, SDLK_PAGEUP, 0, 0, Action::PageUp},
    {"DeletePress", SDL_KEYDOWN, SDLK_DELETE, 0, 0, Action::Delete},
    {"DeleteRepeatDeliversNothing", SDL_KEYDOWN, SDLK_DELETE, 1, 0, Action::None},
    {"KeypadEnter", SDL_KEYUP, SDLK_KP_ENTER, 0, 0, Action::None},
    {"Backspace", SDL_KEYDOWN, SDLK_BACKSPACE, 0, 0, Action::None},
    {"Tab", SDL_KEYDOWN, SDLK_TAB, 0, 0, Action::None},
    {"Letter", SDL_KEYDOWN, SDLK_x, 0, 0, Action::None},
    {"ReleaseWithRepeatMark", SDL_KEYUP, SDLK_RETURN, 1, 0, Action::None},
    {"ArrowReleaseDeliversNothing", SDL_KEYUP, SDLK_DOWN, 0, 0, Action::None},
};

class KeyDispatch : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyDispatch, DeliversTheTableAction)
{
    const KeyCase& c = GetParam();
    SDL_Event event{};
    event.type = c.type;
    event.key.keysym.sym = c.sym;
    event.key.keysym.mod = c.mod;
    event.key.repeat = c.repeat;
    // Widget and manager are new for each row, so nothing delivered by one case can show up in
    // another.
    padui_test::ProbeWidget widget;
    sdl::EventManager manager;
    manager.Dispatch(event, widget);
    // For None the widget must not be called at all: a list holding one Action::None would fail
    // here.
    if (c.expected == Action::None) {
        EXPECT_TRUE(widget.offered.empty());
    } else {
        // Comparing the whole list also catches a double delivery: DownRepeat must give exactly
        // {Down}, not {Down, Down}.
        EXPECT_EQ(widget.offered, std::vector<Action>{c.expected});
    }
}

INSTANTIATE_TEST_SUITE_P(KeyMap, KeyDispatch, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& row) { return std::string(row.param.name); });

TEST(KeyMapTable, HasThirteenRowsAndNoReleaseRepeatRow)
{
    // The cases above with an action reach twelve distinct key and state pairs (ShiftLeft repeats
    // LeftPress), so the count also notices rows they don't exercise.
    EXPECT_EQ(sdl::KeyMap.size(), 13u);
    for (const auto& row : sdl::KeyMap) {
        EXPECT_NE(row.first.second, static_cast<std::int32_t>(sdl::KeyState::KeyUpRepeat));
    }
    EXPECT_EQ(sdl::LookUpKey(SDLK_DOWN, sdl::KeyState::KeyDownRepeat), Action::Down);
    // Same key, other state: a lookup with no matching row yields None.
    EXPECT_EQ(sdl::LookUpKey(SDLK_DOWN, sdl::KeyState::KeyUp), Action::None);
}

}  // namespace
