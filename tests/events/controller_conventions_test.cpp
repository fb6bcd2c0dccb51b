// SPDX-License-Identifier: Zlib
// Where a pad's face buttons sit and which action each gives: by (pad type, SDL's labels hint,
// the confirm setting), the lookup both ways and the words for the positions.

#include "events/controller_conventions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "events/controller_settings.h"

namespace {

using sdl::Action;
using sdl::ConfirmButton;
using sdl::FaceButtonPosition;

struct ConventionCase {
    const char* name;
    SDL_GameControllerType type;
    bool labels;  // SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS
    ConfirmButton confirm;
    Action a, b, x, y;  // what SDL's buttons A, B, X, Y give
    const char* selectWord;
    const char* backWord;
};

constexpr auto kSouth = ConfirmButton::South;
constexpr auto kEast = ConfirmButton::East;
constexpr auto kSel = Action::Select;
constexpr auto kBack = Action::Back;
constexpr auto kDel = Action::Delete;
constexpr auto kAlt = Action::Alternate;

const ConventionCase kConventionCases[] = {
    // Xbox and PlayStation: SDL's A is the bottom button, whatever the hint; the table as it reads.
    {"XboxOne", SDL_CONTROLLER_TYPE_XBOXONE, true, kSouth, kSel, kBack, kDel, kAlt, "south", "east"},
    {"Xbox360LabelsOff", SDL_CONTROLLER_TYPE_XBOX360, false, kSouth, kSel, kBack, kDel, kAlt, "south", "east"},
    {"Ps5", SDL_CONTROLLER_TYPE_PS5, true, kSouth, kSel, kBack, kDel, kAlt, "south", "east"},
    {"Ps4ConfirmEast", SDL_CONTROLLER_TYPE_PS4, true, kEast, kBack, kSel, kDel, kAlt, "east", "south"},
    {"VirtualConfirmEast", SDL_CONTROLLER_TYPE_VIRTUAL, true, kEast, kBack, kSel, kDel, kAlt, "east", "south"},
    {"Unknown", SDL_CONTROLLER_TYPE_UNKNOWN, true, kSouth, kSel, kBack, kDel, kAlt, "south", "east"},
    // Nintendo, labels on: A is the right button, B the bottom, X the top, Y the left.
    {"SwitchPro", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, true, kSouth, kBack, kSel, kAlt, kDel, "south", "east"},
    {"SwitchProConfirmEast", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, true, kEast, kSel, kBack, kAlt, kDel, "east",
     "south"},
    {"JoyConPair", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, true, kSouth, kBack, kSel, kAlt, kDel, "south",
     "east"},
    // Nintendo, labels off: SDL names the buttons by position, as on an Xbox pad.
    {"SwitchProLabelsOff", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, false, kSouth, kSel, kBack, kDel, kAlt, "south",
     "east"},
    {"SwitchProLabelsOffConfirmEast", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, false, kEast, kBack, kSel, kDel, kAlt,
     "east", "south"},
    // A single Joy-Con held sideways is named by position.
    {"JoyConRight", SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, true, kSouth, kSel, kBack, kDel, kAlt, "south",
     "east"},
};

class Conventions : public ::testing::TestWithParam<ConventionCase> {
protected:
    void TearDown() override
    {
        SDL_ResetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS);
        sdl::ResetControllerSettings();
    }
};

TEST_P(Conventions, FaceButtonsGiveTheActionsOfTheirPlace)
{
    const ConventionCase& c = GetParam();
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, c.labels ? "1" : "0");
    sdl::ControllerSettings.confirm = c.confirm;

    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_A, c.type), c.a);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_B, c.type), c.b);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_X, c.type), c.x);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_Y, c.type), c.y);
    // The rest of the table does not move.
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, c.type), Action::PageUp);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_START, c.type), Action::Submit);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_GUIDE, c.type), Action::None);

    // The prompts' lookup is the dispatch's inverse, and names the place the player presses.
    for (const Action action : {kSel, kBack, kDel, kAlt, Action::PageDown, Action::Submit, Action::Up}) {
        const SDL_GameControllerButton button = sdl::ButtonForAction(action, c.type);
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << static_cast<int>(action);
        EXPECT_EQ(sdl::ActionForButton(button, c.type), action) << static_cast<int>(action);
    }
    EXPECT_STREQ(sdl::FaceButtonPositionWord(sdl::PositionForAction(kSel, c.type)), c.selectWord);
    EXPECT_STREQ(sdl::FaceButtonPositionWord(sdl::PositionForAction(kBack, c.type)), c.backWord);
    EXPECT_EQ(sdl::ButtonForAction(Action::Menu, c.type), SDL_CONTROLLER_BUTTON_INVALID);  // nothing gives it
}

INSTANTIATE_TEST_SUITE_P(ByPadHintAndConfirm, Conventions, ::testing::ValuesIn(kConventionCases),
                         [](const ::testing::TestParamInfo<ConventionCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(ConventionLookups, PositionsAndButtonsAreInversesOnEveryPad)
{
    for (const bool labels : {true, false}) {
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, labels ? "1" : "0");
        for (int type = SDL_CONTROLLER_TYPE_UNKNOWN; type <= SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR; ++type) {
            const auto padType = static_cast<SDL_GameControllerType>(type);
            for (const FaceButtonPosition position : {FaceButtonPosition::South, FaceButtonPosition::East,
                                                      FaceButtonPosition::West, FaceButtonPosition::North}) {
                EXPECT_EQ(sdl::PositionOfButton(sdl::ButtonAtPosition(position, padType), padType), position)
                    << type << " " << sdl::FaceButtonPositionWord(position);
            }
            EXPECT_EQ(sdl::PositionOfButton(SDL_CONTROLLER_BUTTON_DPAD_UP, padType), FaceButtonPosition::None);
        }
    }
    SDL_ResetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS);
    EXPECT_TRUE(sdl::UsesNintendoLabels(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO));  // SDL's default: labels on
    EXPECT_EQ(sdl::ButtonAtPosition(FaceButtonPosition::None, SDL_CONTROLLER_TYPE_XBOXONE),
              SDL_CONTROLLER_BUTTON_INVALID);
}

TEST(ConventionLookups, AProgramsOwnTableIsTakenByPlace)
{
    // The program's table names Y (the top button) for Select: on a Nintendo pad with labels
    // that is SDL's X.
    sdl::ControllerSettings.buttons = {{SDL_CONTROLLER_BUTTON_Y, Action::Select},
                                       {SDL_CONTROLLER_BUTTON_A, Action::Back}};
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "1");
    EXPECT_EQ(sdl::ButtonForAction(Action::Select, SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO), SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(sdl::ButtonForAction(Action::Select, SDL_CONTROLLER_TYPE_XBOXONE), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO), Action::Back);
    // Confirming east moves the bottom button's binding to the right one.
    sdl::ControllerSettings.confirm = ConfirmButton::East;
    EXPECT_EQ(sdl::ButtonForAction(Action::Back, SDL_CONTROLLER_TYPE_XBOXONE), SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(sdl::ButtonForAction(Action::Back, SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO), SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(sdl::ActionForButton(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_TYPE_XBOXONE), Action::None);
    SDL_ResetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS);
    sdl::ResetControllerSettings();
}

}  // namespace
