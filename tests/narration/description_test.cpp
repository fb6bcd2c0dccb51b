// SPDX-License-Identifier: Zlib
// What narration says for each kind of widget, from what it shows or from the program's own
// words, and the title a screen is told by.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "narration/description.h"
#include "widgets/box_widget.h"
#include "widgets/button_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/dialog_widget.h"
#include "widgets/image_widget.h"
#include "widgets/label_widget.h"
#include "widgets/list_widget.h"
#include "widgets/screen_widget.h"
#include "widgets/tile_widget.h"

namespace {

// One row of the table. Rows hold a function rather than a widget, so nothing is built until a
// test runs it, and each test gets a fresh widget in an owner of its own.
struct DescriptionCase {
    const char* name;
    // Builds the widget under test inside `owner` (which keeps it alive) and returns it.
    std::function<sdl::Widget&(sdl::BoxWidget& owner)> make;
    // Compared as a whole, separators included; an empty string means the widget has nothing to
    // say.
    const char* said;
};

// The list belongs to `owner`, so a row may return a reference to one of its children after this
// function has ended.
sdl::ListWidget& ListOfThree(sdl::BoxWidget& owner)
{
    auto& list = owner.Add<sdl::ListWidget>();
    list.Add<sdl::ButtonWidget>("First");
    list.Add<sdl::ButtonWidget>("Second");
    list.Add<sdl::ButtonWidget>("Third");
    return list;
}

const DescriptionCase kCases[] = {
    {"PlainWidgetSaysNothing", [](sdl::BoxWidget& o) -> sdl::Widget& { return o.Add<sdl::BoxWidget>(); }, ""},
    {"LabelSaysItsText",
     [](sdl::BoxWidget& o) -> sdl::Widget& {
         auto& label = o.Add<sdl::LabelWidget>();
         label.SetText("Score 120");
         return label;
     },
     "Score 120"},
    {"ButtonOutsideAListHasNoPlace", [](sdl::BoxWidget& o) -> sdl::Widget& { return o.Add<sdl::ButtonWidget>("Back"); },
     "Back, button"},
    {"ButtonInAListSaysItsPlace", [](sdl::BoxWidget& o) -> sdl::Widget& { return *ListOfThree(o).children[1]; },
     "Second, button, 2 of 3"},
    {"ProgramsNameWinsOverTheText",
     [](sdl::BoxWidget& o) -> sdl::Widget& {
         // Index 2 is the button "Third". The name set below replaces only that word: the role and
         // the place still follow, giving "Leave, button, 3 of 3".
         sdl::Widget& button = *ListOfThree(o).children[2];
         button.accessibleName = "Leave";
         return button;
     },
     "Leave, button, 3 of 3"},
    {"ChoiceRowSaysSettingValueAndItsPlaceAmongValues",
     [](sdl::BoxWidget& o) -> sdl::Widget& {
         auto& row = o.Add<sdl::ChoiceRowWidget>("Sound", std::vector<std::string>{"Off", "On"});
         // The index counts from 0 and the spoken place from 1, so index 1 of {"Off", "On"} is
         // said as "On, 2 of 2".
         row.SetSelectedIndex(1);
         return row;
     },
     "Sound, On, 2 of 2"},
    {"ChoiceRowWithoutValuesSaysItsLabel",
     [](sdl::BoxWidget& o) -> sdl::Widget& { return o.Add<sdl::ChoiceRowWidget>("Empty"); }, "Empty"},
    {"TileSaysItsCaption",
     [](sdl::BoxWidget& o) -> sdl::Widget& { return o.Add<sdl::TileWidget>("cover.png", "Game 4"); }, "Game 4"},
    {"ImageWithoutDescriptionSaysItsRole", [](sdl::BoxWidget& o) -> sdl::Widget& { return o.Add<sdl::ImageWidget>(); },
     "image"},
    {"ImageWithTheProgramsDescription",
     [](sdl::BoxWidget& o) -> sdl::Widget& {
         auto& image = o.Add<sdl::ImageWidget>();
         image.accessibleName = "A red car";
         return image;
     },
     "A red car, image"},
};

class Describe : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Describe, SaysWhatTheWidgetShows)
{
    // A local of the test body, so the widget that `make` returns by reference is still alive
    // while it is described.
    sdl::BoxWidget owner(sdl::Orientation::Vertical);
    EXPECT_EQ(sdl::DescribeWidget(GetParam().make(owner)), GetParam().said);
}

// The row's name becomes part of the test's name, so googletest needs it to be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Widgets, Describe, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DescriptionCase>& row) { return row.param.name; });

TEST(ScreenTitle, FirstPlainLabelBeforeAnythingFocusable)
{
    sdl::ScreenWidget screen;
    auto& column = screen.Add<sdl::BoxWidget>(sdl::Orientation::Vertical);
    column.Add<sdl::LabelWidget>().SetText("Options");
    column.Add<sdl::ButtonWidget>("Back");
    column.Add<sdl::LabelWidget>().SetText("Not a title");
    EXPECT_EQ(screen.GetAccessibleName(), "Options");
    // Set after the title was already asked for once: the program's name must win over the label,
    // and the earlier answer must not stick.
    screen.accessibleName = "Settings";
    EXPECT_EQ(screen.GetAccessibleName(), "Settings");
}

TEST(ScreenTitle, NoneWhenTheFirstWordsComeAfterAButton)
{
    sdl::ScreenWidget screen;
    auto& list = screen.Add<sdl::ListWidget>();
    list.Add<sdl::ButtonWidget>("Play");
    // The button sits one level down, inside the list, while this label is the list's sibling. The
    // nested button still ends the search, so the title is empty.
    screen.Add<sdl::LabelWidget>().SetText("Press Select");
    EXPECT_EQ(screen.GetAccessibleName(), "");
}

TEST(ScreenTitle, HiddenLabelIsNoTitleAndADialogSaysItsRole)
{
    sdl::DialogWidget dialog;
    auto& hidden = dialog.Add<sdl::LabelWidget>();
    hidden.SetText("Hidden");
    // The hidden label comes first in the tree, so a search that ignored visibility would answer
    // "Hidden".
    hidden.SetVisible(false);
    dialog.Add<sdl::LabelWidget>().SetText("Quit the game?");
    EXPECT_EQ(dialog.GetAccessibleName(), "Quit the game?");
    // The std::string makes EXPECT_EQ compare characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(sdl::RoleWord(dialog.GetAccessibleRole())), "dialog");
}

}  // namespace
