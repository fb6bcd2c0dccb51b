// SPDX-License-Identifier: Zlib
// Prompts through a real application: the glyph family follows the device in the player's
// hands at once (SDL's virtual game controllers with the USB ids of real pads, keys through
// SendKey), a program pins a family, the button and key for an action come from the tables in
// force, every glyph file draws, the hint bar follows the focus and asks for frames only when
// it changes, its pictures in each family, and narration says its words.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/button_for_action.h"
#include "events/controller_conventions.h"
#include "events/controller_settings.h"
#include "events/event_manager.h"
#include "events/prompt_family.h"
#include "narration/narrator.h"
#include "narration/recording_speech.h"
#include "render/svg/svg_surface.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_glyph_widget.h"
#include "widgets/button_widget.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::GlyphFamily;
using sdl::Prompts;

// A virtual pad that SDL takes for the pad whose USB ids it has.
struct UsbPad {
    // The name serves three times: as the device name given to SDL, as the name field of the
    // mapping line and as the trace text. That field ends at a comma, so a name with a comma in it
    // would spoil the mapping.
    const char* name;
    Uint16 vendor;
    Uint16 product;
    // The type SDL is expected to report for these ids; the test compares it with what the opened
    // controller says.
    SDL_GameControllerType type;
    GlyphFamily family;
};

// The order matters. Tests pick pads by position ([1] Xbox One, [2] PS4, [3] PS5, [4] Switch Pro),
// and the number of family changes expected below depends on which neighbours share a family.
const UsbPad kPads[] = {
    {"Xbox 360", 0x045e, 0x028e, SDL_CONTROLLER_TYPE_XBOX360, GlyphFamily::Xbox},
    {"Xbox One", 0x045e, 0x02ea, SDL_CONTROLLER_TYPE_XBOXONE, GlyphFamily::Xbox},
    {"PS4", 0x054c, 0x09cc, SDL_CONTROLLER_TYPE_PS4, GlyphFamily::PlayStation},
    {"PS5", 0x054c, 0x0ce6, SDL_CONTROLLER_TYPE_PS5, GlyphFamily::PlayStation},
    {"Switch Pro", 0x057e, 0x2009, SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, GlyphFamily::Nintendo},
    {"no known ids", 0x1234, 0x5678, SDL_CONTROLLER_TYPE_VIRTUAL, GlyphFamily::Neutral},
};

// Plugs in a virtual pad, gives it a mapping and opens it. The caller owns the handle and closes
// it; the result is null when SDL refuses the device. Failures are reported with EXPECT because
// googletest's ASSERT macros only work in functions that return void.
SDL_Joystick* AttachPad(const UsbPad& pad)
{
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // One axis and one button for each value of SDL's enums, so an enum value can be used directly
    // as the joystick's own index. The mapping below keeps this one to one:
    // SDL_CONTROLLER_BUTTON_DPAD_LEFT is 13 and dpleft is b13.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.vendor_id = pad.vendor;
    desc.product_id = pad.product;
    desc.name = pad.name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    if (index < 0) {
        return nullptr;
    }
    // SDL's own mapping for the real pad numbers buttons its own way and has a hat for the
    // d-pad: the virtual one is mapped the standard way, as a mappings file would map it.
    char guid[64];
    // The mapping is keyed by the GUID, which can be read by device index before the joystick is
    // opened.
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
    const std::string mapping = std::string(guid) + "," + pad.name +
                                ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6,leftstick:b7,rightstick:b8,"
                                "leftshoulder:b9,rightshoulder:b10,dpup:b11,dpdown:b12,dpleft:b13,dpright:b14,"
                                "leftx:a0,lefty:a1,rightx:a2,righty:a3,lefttrigger:a4,righttrigger:a5,";
    // SDL returns 1 for a new mapping and 0 for one that replaces a mapping already known, so both
    // pass; only -1 is an error.
    EXPECT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
    return SDL_JoystickOpen(index);
}

// Presses and releases one button. SDL applies a virtual pad's state only at SDL_JoystickUpdate,
// so each state needs its own update: with a single one at the end, the release would overwrite
// the press and neither would be seen. The events are left in the queue; the caller runs the app
// to have them handled.
void Press(SDL_Joystick* pad, int button)
{
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
        SDL_JoystickSetVirtualButton(pad, button, state);
        SDL_JoystickUpdate();
    }
}

// Records the family in force when each action arrives.
class FamilyAtAction : public sdl::ButtonWidget {
public:
    FamilyAtAction() : sdl::ButtonWidget("go", [] {}) {}
    bool HandleAction(Action action) override
    {
        // Read on arrival, before the button reacts. A family that changed only after the action
        // was handed out would be recorded here as the old one, although it would look right once
        // the loop is idle.
        seen.push_back(Prompts().Family());
        return sdl::ButtonWidget::HandleAction(action);
    }
    std::vector<GlyphFamily> seen;
};

// Shared ground for the prompt tests: the search paths are set before a test builds its own app,
// and the pads opened through Attach are collected so that TearDown can close them.
class Prompting : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    }
    void TearDown() override
    {
        for (SDL_Joystick* pad : pads) {
            SDL_JoystickClose(pad);
        }
    }
    // Attaches a pad and lets the app handle the event that announces it, so that on return the
    // toolkit has had its chance to open the controller and change the family. The handle may be
    // null if AttachPad failed.
    SDL_Joystick* Attach(const UsbPad& pad, sdl::testing::HeadlessApp& app)
    {
        pads.push_back(AttachPad(pad));
        app.RunUntilIdle();
        return pads.back();
    }
    // QUIET padui_test::CapturedStdout quiet;
    std::vector<SDL_Joystick*> pads;
};

// Each pad goes through the same round: plugged in, a key, its A button, a key, its trigger. The
// pads of earlier rounds stay attached, so the family has to come from the device used last and
// not from the first one found.
TEST_F(Prompting, TheFamilyFollowsTheDeviceUsedBeforeAnyWidgetSeesItsInput)
{
    sdl::testing::HeadlessApp app;
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& button = screen.Add<FamilyAtAction>();
    button.SetSize(sdl::Size{100, 40});
    // The button needs the focus, or Select would not reach it and nothing would be recorded.
    screen.FocusFirst();
    std::vector<GlyphFamily> told;
    Prompts().AddListener([&told](GlyphFamily family) { told.push_back(family); });
    EXPECT_EQ(Prompts().Family(), GlyphFamily::Keyboard) << "before any pad";

    for (const UsbPad& pad : kPads) {
        SCOPED_TRACE(pad.name);
        SDL_Joystick* joystick = Attach(pad, app);
        ASSERT_NE(joystick, nullptr);
        // SDL finds a controller by instance id only once it has been opened as a game controller.
        // The test opened just the joystick, so a result here shows that the app did the rest.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(joystick));
        ASSERT_NE(controller, nullptr) << "the toolkit opened the pad";
        EXPECT_EQ(SDL_GameControllerGetType(controller), pad.type);
        EXPECT_EQ(Prompts().Family(), pad.family) << "a pad plugged in is the pad picked up";

        // Back to the keyboard first, so that the press of A has a change of family to show.
        app.SendKey(SDLK_RETURN);
        app.RunUntilIdle();
        EXPECT_EQ(Prompts().Family(), GlyphFamily::Keyboard);
        // With the keyboard in use there is no last pad, which is told by -1, a value no joystick
        // instance has.
        EXPECT_EQ(Prompts().LastPad(), -1);

        // Return gives Select as well, so the button has already recorded an entry in this round;
        // without clearing, the count of one below would fail.
        button.seen.clear();
        Press(joystick, SDL_CONTROLLER_BUTTON_A);
        app.RunUntilIdle();
        // Exactly one entry: the press gives the action and the release gives none.
        ASSERT_EQ(button.seen.size(), 1u) << "A gave Select";
        EXPECT_EQ(button.seen[0], pad.family) << "the family changed with the press, before Select arrived";
        EXPECT_EQ(Prompts().LastPad(), SDL_JoystickInstanceID(joystick));

        // The keyboard again, so that the trigger is tested from a known family and a change can
        // only come from the trigger.
        app.SendKey(SDLK_DOWN);
        app.RunUntilIdle();
        // The joystick's axis spans the trigger's travel from its lowest value.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -31000);  // inside the dead zone
        SDL_JoystickUpdate();
        app.RunUntilIdle();
        EXPECT_EQ(Prompts().Family(), GlyphFamily::Keyboard) << "a trigger resting near zero is no use";
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
        SDL_JoystickUpdate();
        app.RunUntilIdle();
        EXPECT_EQ(Prompts().Family(), pad.family) << "a trigger pulled is";
        // Let go fully, at the lowest value and not at 0, which would be a trigger pulled half
        // way. The next round starts with this pad at rest.
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        SDL_JoystickUpdate();
        app.RunUntilIdle();
    }
    // Four changes for each pad (a key, its A, a key, its trigger), and one for each pad
    // plugged in whose family differs from the one before (Xbox 360, PS4, Switch Pro, the
    // unknown one; the Xbox One and the PS5 follow one of their own family).
    EXPECT_EQ(told.size(), 4u * (sizeof kPads / sizeof kPads[0]) + 4u);
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number if nothing had
    // been told.
    for (std::size_t i = 0; i + 1 < told.size(); ++i) {
        EXPECT_NE(told[i], told[i + 1]) << "listeners are told of changes only, at " << i;
    }
}

TEST_F(Prompting, APinnedFamilyStaysWhateverThePlayerUsesUntilUnpinned)
{
    sdl::testing::HeadlessApp app;
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    screen.Add<sdl::ButtonWidget>("go", [] {}).SetSize(sdl::Size{100, 40});
    screen.FocusFirst();
    // Attached before the listener is added, so the change from Keyboard to PlayStation is not
    // counted.
    SDL_Joystick* ps5 = Attach(kPads[3], app);
    int changes = 0;
    const std::int32_t id = Prompts().AddListener([&changes](GlyphFamily /*family*/) { ++changes; });

    // The family shown was PlayStation, so the pin itself is one change, told at once without
    // running the loop.
    Prompts().Pin(GlyphFamily::Neutral);
    EXPECT_EQ(changes, 1);
    // A key and then a pad button: the family followed goes to Keyboard and back to PlayStation
    // while the pin hides both moves.
    app.SendKey(SDLK_DOWN);
    app.RunUntilIdle();
    Press(ps5, SDL_CONTROLLER_BUTTON_B);
    app.RunUntilIdle();
    EXPECT_EQ(Prompts().Family(), GlyphFamily::Neutral);
    EXPECT_EQ(Prompts().Followed(), GlyphFamily::PlayStation) << "the device is still followed underneath";
    EXPECT_EQ(changes, 1) << "nothing changed for the prompts";

    // Unpinning shows the followed family again. It differs from the pinned Neutral, hence the
    // second change.
    Prompts().Unpin();
    EXPECT_EQ(Prompts().Family(), GlyphFamily::PlayStation);
    EXPECT_EQ(changes, 2);
    Prompts().Pin(GlyphFamily::PlayStation);
    EXPECT_EQ(changes, 2) << "pinning the family shown changes nothing";
    Prompts().RemoveListener(id);
    // Xbox differs from the family shown, so a listener still registered would have counted a
    // third change.
    Prompts().Pin(GlyphFamily::Xbox);
    EXPECT_EQ(changes, 2) << "a removed listener is told no more";
}

TEST_F(Prompting, TheButtonAndKeyForAnActionComeFromTheTablesInForce)
{
    // No app runs in this test: the lookups take the pad's type as an argument and read the
    // settings directly.
    const SDL_GameControllerType pad = SDL_CONTROLLER_TYPE_XBOXONE;
    EXPECT_EQ(sdl::ButtonForAction(Action::Select, pad), SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(sdl::ButtonForAction(Action::Back, pad), SDL_CONTROLLER_BUTTON_B) << "B before the View button";
    EXPECT_EQ(sdl::ButtonForAction(Action::Alternate, pad), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(sdl::ButtonForAction(Action::PageDown, pad), SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    // An action without a binding gives SDL's own value for none: SDL_CONTROLLER_BUTTON_INVALID
    // for a button here, SDLK_UNKNOWN for a key below.
    EXPECT_EQ(sdl::ButtonForAction(Action::Quit, pad), SDL_CONTROLLER_BUTTON_INVALID);
    EXPECT_EQ(sdl::KeyForAction(Action::Select), SDLK_RETURN);
    EXPECT_EQ(sdl::KeyForAction(Action::Back), SDLK_ESCAPE);
    EXPECT_EQ(sdl::KeyForAction(Action::Left), SDLK_LEFT);
    EXPECT_EQ(sdl::KeyForAction(Action::Alternate), SDLK_UNKNOWN);

    // A program that swaps the two face buttons sees its prompts swap with them.
    for (sdl::ControllerBinding& binding : sdl::ControllerSettings.buttons) {
        // Both directions are handled in one pass with else-if: with two separate ifs, an entry
        // just changed from A to B would be changed straight back.
        if (binding.button == SDL_CONTROLLER_BUTTON_A) {
            binding.button = SDL_CONTROLLER_BUTTON_B;
        } else if (binding.button == SDL_CONTROLLER_BUTTON_B) {
            binding.button = SDL_CONTROLLER_BUTTON_A;
        }
    }
    EXPECT_EQ(sdl::ButtonForAction(Action::Select, pad), SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Xbox, Action::Select).label, "B");
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::PlayStation, Action::Select).shape, "face-circle");
    // The settings are global. Resetting them here lets the confirm setting below be tested on the
    // default table and not on top of the swap.
    sdl::ResetControllerSettings();

    // The confirm setting moves the prompts with the buttons.
    sdl::ControllerSettings.confirm = sdl::ConfirmButton::East;
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Xbox, Action::Select).label, "B");
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Xbox, Action::Back).label, "A");
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::PlayStation, Action::Select).shape, "face-circle");
    // Puts the defaults back for whatever test runs next in this process.
    sdl::ResetControllerSettings();
}

// A Nintendo pad under SDL's label setting calls its right button A: the prompt for Select is
// still the bottom button, labelled B on that pad.
TEST_F(Prompting, APadInHandIsPromptedByItsButtonsPlaces)
{
    sdl::testing::HeadlessApp app;
    SDL_Joystick* joystick = Attach(kPads[4], app);
    ASSERT_NE(joystick, nullptr);
    ASSERT_EQ(Prompts().Family(), GlyphFamily::Nintendo);
    // The case only means something while SDL's label setting is in force, so the test stops here
    // if it is not.
    ASSERT_TRUE(sdl::UsesNintendoLabels(SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO));
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Nintendo, Action::Select).label, "B");
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Nintendo, Action::Back).label, "A");
    sdl::ControllerSettings.confirm = sdl::ConfirmButton::East;
    // Confirming with East gives Select to the right button, which carries the letter A on this
    // pad; Back moves to the lower one, B.
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Nintendo, Action::Select).label, "A");
    EXPECT_EQ(sdl::GlyphForAction(GlyphFamily::Nintendo, Action::Back).label, "B");
    sdl::ResetControllerSettings();
}

TEST_F(Prompting, EachFamilyNamesTheButtonsByItsOwnLettersAndPlaces)
{
    // The expected shape names the picture and the label is the text over it. Symbols such as the
    // cross have an empty label; a row with both empty stands for an action that has nothing to
    // show in that family.
    const struct {
        GlyphFamily family;
        Action action;
        const char* shape;
        const char* label;
    } rows[] = {
        {GlyphFamily::Xbox, Action::Select, "face", "A"},
        {GlyphFamily::Xbox, Action::Alternate, "face", "Y"},
        {GlyphFamily::Xbox, Action::PageUp, "shoulder-left", "LB"},
        {GlyphFamily::Xbox, Action::Submit, "pill", "Menu"},
        {GlyphFamily::PlayStation, Action::Select, "face-cross", ""},
        {GlyphFamily::PlayStation, Action::Back, "face-circle", ""},
        {GlyphFamily::PlayStation, Action::Delete, "face-square", ""},
        {GlyphFamily::PlayStation, Action::PageDown, "shoulder-right", "R1"},
        {GlyphFamily::PlayStation, Action::Submit, "pill", "Options"},
        {GlyphFamily::Nintendo, Action::Select, "face", "B"},  // the lower button
        {GlyphFamily::Nintendo, Action::Back, "face", "A"},    // the right one
        {GlyphFamily::Nintendo, Action::Submit, "pill", "+"},
        {GlyphFamily::Neutral, Action::Select, "face-south", ""},
        {GlyphFamily::Neutral, Action::Back, "face-east", ""},
        {GlyphFamily::Neutral, Action::Alternate, "face-north", ""},
        {GlyphFamily::Neutral, Action::Up, "dpad-up", ""},
        {GlyphFamily::Keyboard, Action::Select, "keycap", "Return"},
        {GlyphFamily::Keyboard, Action::PageDown, "keycap", "PageDown"},
        {GlyphFamily::Keyboard, Action::Alternate, "", ""},  // no key gives it
    };
    for (const auto& row : rows) {
        // Names the row in a failure message, since the checks in the loop share their source
        // lines.
        SCOPED_TRACE(std::string(sdl::GlyphFamilyName(row.family)) + " " + row.shape + " " + row.label);
        const sdl::ButtonGlyph glyph = sdl::GlyphForAction(row.family, row.action);
        EXPECT_EQ(glyph.shape, row.shape);
        EXPECT_EQ(glyph.label, row.label);
    }
    // Triggers are axes in SDL and not buttons, so they have a lookup of their own.
    EXPECT_EQ(sdl::GlyphForTrigger(GlyphFamily::Nintendo, SDL_CONTROLLER_AXIS_TRIGGERRIGHT).label, "ZR");
    EXPECT_EQ(sdl::GlyphForTrigger(GlyphFamily::PlayStation, SDL_CONTROLLER_AXIS_TRIGGERLEFT).label, "L2");
}

// Every button of every family, both triggers and a keycap: the file is found, draws pixels in
// both of the theme's colours, and keeps nothing of the files' own colours.
TEST_F(Prompting, EveryGlyphDrawsInTheColoursAsked)
{
    std::vector<sdl::ButtonGlyph> glyphs;
    for (const GlyphFamily family :
         {GlyphFamily::Xbox, GlyphFamily::PlayStation, GlyphFamily::Nintendo, GlyphFamily::Neutral}) {
        // SDL_CONTROLLER_BUTTON_MISC1 is 15, so this covers 0 (A) to 14 (d-pad right). With two
        // triggers that makes 17 glyphs a family, 68 for the four, and 69 with the keycap.
        for (int button = 0; button < SDL_CONTROLLER_BUTTON_MISC1; ++button) {
            glyphs.push_back(sdl::GlyphForButton(family, button));
        }
        glyphs.push_back(sdl::GlyphForTrigger(family, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        glyphs.push_back(sdl::GlyphForTrigger(family, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    }
    glyphs.push_back(sdl::GlyphForKey(SDLK_ESCAPE));
    // The three colour bytes differ from each other in both colours, so red and blue exchanged on
    // the way would match no pixel below.
    const sdl::Color body = 0xFF3060C0;
    const sdl::Color mark = 0xFFF0D020;
    for (const sdl::ButtonGlyph& glyph : glyphs) {
        SCOPED_TRACE(glyph.shape);
        // An empty shape means no glyph for that button, and an empty SVG that its file was not
        // found. Either ends the test, as there would be nothing to rasterise.
        ASSERT_FALSE(glyph.shape.empty());
        const std::string svg = sdl::LoadGlyphSvg(glyph.shape, body, mark);
        ASSERT_FALSE(svg.empty());
        EXPECT_EQ(svg.find("#2E3138"), std::string::npos);
        EXPECT_EQ(svg.find("#F4F4F4"), std::string::npos);
        // The rasteriser hands its pixel buffer back separately from the surface, so both have to
        // be released here, the surface first.
        unsigned char* pixels = nullptr;
        SDL_Surface* surface = sdl::CreateSurfaceFromSVG(svg, 96, 96, &pixels);
        ASSERT_NE(surface, nullptr);
        int bodyPixels = 0;
        int markPixels = 0;
        for (int y = 0; y < surface->h; ++y) {
            // Rows are found by the pitch, which counts bytes and may be larger than the width
            // times four.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                const Uint8* p = row + x * 4;  // R G B A
                // Only fully opaque pixels of exactly the colour asked for count. Smoothed edges,
                // where colours blend, are left out, which is why the limits below are well under
                // the shape's real area.
                bodyPixels += p[3] == 255 && p[0] == 0x30 && p[1] == 0x60 && p[2] == 0xC0 ? 1 : 0;
                markPixels += p[3] == 255 && p[0] == 0xF0 && p[1] == 0xD0 && p[2] == 0x20 ? 1 : 0;
            }
        }
        SDL_FreeSurface(surface);
        free(pixels);  // NOLINT(cppcoreguidelines-no-malloc): the rasteriser's buffer
        // 96 * 96 / 5 is 1843 pixels, a fifth of the picture.
        EXPECT_GT(bodyPixels, 96 * 96 / 5) << "the button's body";
        // These shapes get their letters as text from the widget, so their files need not show the
        // mark colour. The test rfind(prefix, 0) != 0 means "does not start with": "shoulder-left"
        // is excepted, while "face-cross" is not equal to "face" and must have its mark.
        const bool marked = glyph.shape != "face" && glyph.shape != "keycap" && glyph.shape != "pill" &&
                            glyph.shape.rfind("shoulder", 0) != 0 && glyph.shape.rfind("trigger", 0) != 0;
        if (marked) {
            EXPECT_GT(markPixels, 20) << "the mark drawn on it";
        }
    }
}

// A picture found nowhere: one logged line however often it is asked for, and a widget that
// draws nothing for it and goes on.
TEST_F(Prompting, AMissingPictureIsLoggedOnceAndDrawsNothing)
{
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "glyphs"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    auto& glyph = screen.Add<sdl::ButtonGlyphWidget>();
    glyph.SetGlyph(sdl::ButtonGlyph{"no-such-button", "Q"});
    glyph.SetSize(sdl::Size{40, 40});
    // Capturing starts before the first request for the picture, or the one line expected would be
    // missed.
    padui_test::CapturedStdout out;
    EXPECT_EQ(sdl::LoadGlyphSvg("no-such-button", sdl::kGlyphBodyColor, sdl::kGlyphMarkColor), "");
    app.RunUntilIdle();
    // Dropping the textures and asking for a frame makes the widget look for its picture a second
    // time; the count below shows that this adds no further line.
    glyph.ReleaseCachedTextures();
    sdl::redrawRequested = true;
    app.RunUntilIdle();
    EXPECT_TRUE(glyph.cachedTextures.empty());
    EXPECT_EQ(padui_test::CountOf(out.Text(), "Glyphs: no-such-button.svg found in no glyph folder"), 1);
    // A shape without a picture counts as square, so a layout that asks for its width still gets a
    // usable number.
    EXPECT_FLOAT_EQ(sdl::GlyphAspect("no-such-button"), 1.0f);
}

// A TV screen stack two deep: a field and a button on the top screen, which also gives
// "Search" to the pad's second face button.
class HintBarTest : public Prompting {
protected:
    // Replaces the base fixture's SetUp, which is why Prepare sets the font and glyph paths again
    // itself.
    void SetUp() override { Prepare(); }
    // The settings an application puts back when it goes, for each application of a test.
    static void Prepare()
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
        Settings.windowWidth = 720;
        Settings.windowHeight = 140;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Dark, 0.75f);
    }
    // Call it after Prepare and once for each app. The pointers it stores belong to that app's
    // widget tree and are good only as long as those widgets live. Field and button share a row,
    // the field on the left with the focus, so Right goes to the button and Left comes back.
    void Build(sdl::testing::HeadlessApp& app)
    {
        stack = &app.Root().Add<sdl::ScreenStack>();
        stack->Push<sdl::ScreenWidget>();
        auto& screen = stack->Push<sdl::ScreenWidget>();
        screen.hints.push_back(sdl::ActionHint{Action::Alternate, "Search"});
        field = &screen.Add<sdl::TextFieldWidget>();
        field->SetPosition(sdl::Point{20, 8});
        field->SetSize(sdl::Size{280, 36});
        button = &screen.Add<sdl::ButtonWidget>("Play", [] {});
        button->SetPosition(sdl::Point{340, 8});
        button->SetSize(sdl::Size{200, 36});
        screen.FocusFirst();
        app.RunUntilIdle();
    }
    sdl::HintBarWidget& Bar() const
    {
        sdl::HintBarWidget* bar = stack->GetHintBar();
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    sdl::ScreenStack* stack = nullptr;
    sdl::TextFieldWidget* field = nullptr;
    sdl::ButtonWidget* button = nullptr;
};

TEST_F(HintBarTest, TheBarFollowsTheFocusAndDrawsOnlyWhenItChanges)
{
    sdl::testing::HeadlessApp app;
    Build(app);
    EXPECT_EQ(Bar().SpokenText(), "Edit, Back") << "Search has no key on a keyboard: left out";
    app.SendKey(SDLK_RIGHT);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Select, Back") << "the focus moved to the button";
    ASSERT_EQ(Bar().children.size(), 4u) << "a button and a word for each";

    // Nothing that changes the bar: it builds nothing again and asks for no frame.
    const sdl::Widget* firstGlyph = Bar().children[0];
    // Called directly, with the loop idle and no frame pending. The same first child afterwards
    // shows that the bar kept its widgets and did not build equal ones.
    Bar().Refresh();
    EXPECT_FALSE(sdl::redrawRequested);
    EXPECT_EQ(Bar().children[0], firstGlyph);

    SDL_Joystick* xbox = Attach(kPads[1], app);
    EXPECT_EQ(Bar().SpokenText(), "Select, Back, Search") << "the pad has a button for Search";
    // Three hints now, each with a glyph and a word.
    EXPECT_EQ(Bar().children.size(), 6u);
    Press(xbox, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Edit, Back, Search");
    Press(xbox, SDL_CONTROLLER_BUTTON_A);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Type, Close, Delete, Space, Done") << "a pad's Select opens the on-screen keyboard";
    // B is Back, but the on-screen keyboard takes it: the screen with the field is still there, as
    // its hints show.
    Press(xbox, SDL_CONTROLLER_BUTTON_B);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Edit, Back, Search") << "the keyboard closed";

    app.SendKey(SDLK_RETURN);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Done, Cancel, Delete")
        << "the field edits from the keyboard, which has no space key";
    // The first Escape only ends the editing. The keyboard is the device in use again, so Search
    // drops out of the bar.
    app.SendKey(SDLK_ESCAPE);
    app.RunUntilIdle();
    EXPECT_EQ(Bar().SpokenText(), "Edit, Back");

    // Now nothing is being edited, so the same key leaves the screen and the depth goes from 2 to
    // 1.
    app.SendKey(SDLK_ESCAPE);
    app.RunUntilIdle();
    EXPECT_EQ(stack->Depth(), 1);
    EXPECT_EQ(Bar().SpokenText(), "") << "the first screen: Back does nothing there, nothing has the focus";
    EXPECT_TRUE(Bar().children.empty());
}

TEST_F(HintBarTest, NarrationSaysTheWordsOnRequest)
{
    sdl::testing::HeadlessApp app;
    Build(app);
    sdl::Narrator& narrator = *app.GetApplication().GetNarrator();
    auto recording = std::make_unique<sdl::RecordingSpeech>();
    // Taken before the pointer is moved away: the narrator owns the recorder from the next line
    // on, and the test reads it through this reference.
    sdl::RecordingSpeech& speech = *recording;
    narrator.SetSpeech(std::move(recording));
    EXPECT_FALSE(narrator.SayHints(Bar().Hints())) << "narration is off";
    narrator.SetEnabled(true, false);
    // A PlayStation pad, because its buttons are symbols: words taken from the glyphs would show
    // up in the text. It also has a button for Search, which the keyboard lacks.
    Attach(kPads[2], app);
    // Forgets whatever was said while narration was switched on and the pad attached, so that the
    // single utterance below is the hints.
    speech.utterances.clear();
    EXPECT_TRUE(narrator.SayHints(Bar().Hints()));
    ASSERT_EQ(speech.utterances.size(), 1u);
    EXPECT_EQ(speech.utterances[0].text, "Edit, Back, Search") << "words, never Cross or Circle";
    EXPECT_TRUE(speech.utterances[0].interrupts);
}

TEST_F(HintBarTest, PicturesOfEachFamily)
{
    const struct {
        GlyphFamily family;
        const char* golden;
    } rows[] = {
        {GlyphFamily::Xbox, "hint-bar-xbox.png"},         {GlyphFamily::PlayStation, "hint-bar-playstation.png"},
        {GlyphFamily::Nintendo, "hint-bar-nintendo.png"}, {GlyphFamily::Neutral, "hint-bar-neutral.png"},
        {GlyphFamily::Keyboard, "hint-bar-keyboard.png"},
    };
    // Both back ends are held to the same pictures. Each round has its own app and prepares the
    // settings anew, before the app is built.
    for (const char* backend : {"SDLGPU", "SDL2"}) {
        Prepare();
        sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{backend, "hints"});
        Build(app);
        app.SendKey(SDLK_RIGHT);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(backend) + " " + row.golden);
            // Pinning stands in for the device, so no pad has to be attached to get its pictures.
            Prompts().Pin(row.family);
            app.RunUntilIdle();
            EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/" + row.golden));
        }
    }
}

}  // namespace

// Every button picture of a family in one row, on the TV look's light backdrop: the pictures
// of docs/controllers.md (scripts/docs-screenshots copies them), and what they look like at a
// small and a large size.
class GlyphSheets : public Prompting {
protected:
    // The pad's buttons in the order a legend shows them.
    static std::vector<sdl::ButtonGlyph> PadGlyphs(GlyphFamily family)
    {
        // The order also decides the sheet: the first six, the face and shoulder buttons, are the
        // ones drawn large as well.
        std::vector<sdl::ButtonGlyph> glyphs;
        for (const int button :
             {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
              SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}) {
            glyphs.push_back(sdl::GlyphForButton(family, button));
        }
        glyphs.push_back(sdl::GlyphForTrigger(family, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        glyphs.push_back(sdl::GlyphForTrigger(family, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        for (const int button :
             {SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_GUIDE,
              SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_DPAD_UP,
              SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}) {
            glyphs.push_back(sdl::GlyphForButton(family, button));
        }
        return glyphs;
    }
    static std::vector<sdl::ButtonGlyph> KeyGlyphs()
    {
        std::vector<sdl::ButtonGlyph> glyphs;
        for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_PAGEUP,
                                      SDLK_PAGEDOWN, SDLK_DELETE}) {
            glyphs.push_back(sdl::GlyphForKey(key));
        }
        return glyphs;
    }
};

TEST_F(GlyphSheets, EachFamilyAtTwoSizes)
{
    const struct {
        GlyphFamily family;
        const char* golden;
    } rows[] = {
        {GlyphFamily::Xbox, "glyphs-xbox.png"},         {GlyphFamily::PlayStation, "glyphs-playstation.png"},
        {GlyphFamily::Nintendo, "glyphs-nintendo.png"}, {GlyphFamily::Neutral, "glyphs-neutral.png"},
        {GlyphFamily::Keyboard, "glyphs-keyboard.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.golden);
        // Repeated in each round because an app puts the settings back when it goes, and there is
        // one app for each family.
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
        Settings.windowWidth = 960;
        Settings.windowHeight = 120;
        Settings.theme = sdl::TvTheme(sdl::TvVariant::Light, 0.75f);
        sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "glyphs"});
        auto& screen = app.Root().Add<sdl::ScreenWidget>();
        const std::vector<sdl::ButtonGlyph> glyphs =
            row.family == GlyphFamily::Keyboard ? KeyGlyphs() : PadGlyphs(row.family);
        float x = 12.0f;
        for (const sdl::ButtonGlyph& glyph : glyphs) {  // small, then the first ones large below
            auto& small = screen.Add<sdl::ButtonGlyphWidget>();
            small.SetGlyph(glyph);
            small.SetPosition(sdl::Point{x, 8});
            // The width follows from the height, as pills and keycaps may be wider than they are
            // tall. A glyph 32 wide moves x from 12 to 52, which leaves a gap of 8.
            small.SetSize(sdl::Size{static_cast<float>(small.GlyphWidth(32)), 32});
            x += small.size.w + 8.0f;
        }
        x = 12.0f;
        // Six at most, and fewer if the family had fewer. The large row runs from y 48 to 112,
        // below the small one (8 to 40) and inside the window's 120.
        for (std::size_t i = 0; i < 6 && i < glyphs.size(); ++i) {
            auto& large = screen.Add<sdl::ButtonGlyphWidget>();
            large.SetGlyph(glyphs[i]);
            large.SetPosition(sdl::Point{x, 48});
            large.SetSize(sdl::Size{static_cast<float>(large.GlyphWidth(64)), 64});
            x += large.size.w + 12.0f;
        }
        app.RunUntilIdle();
        EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, std::string(PADUI_GOLDEN_DIR) + "/" + row.golden));
    }
}

// The shape is rasterised at the size it is drawn, not scaled from one size; a family change
// that leaves the picture as it was (a d-pad arrow) draws nothing again.
TEST_F(GlyphSheets, APictureIsDrawnAtItsSizeAndAgainOnlyWhenItChanges)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    sdl::testing::HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "glyphs"});
    auto& screen = app.Root().Add<sdl::ScreenWidget>();
    // Made from actions and not from fixed glyphs, so these two change with the family.
    auto& select = screen.Add<sdl::ButtonGlyphWidget>(Action::Select);
    auto& up = screen.Add<sdl::ButtonGlyphWidget>(Action::Up);
    Prompts().Pin(GlyphFamily::Xbox);
    for (const float side : {24.0f, 90.0f}) {
        select.SetSize(sdl::Size{side, side});
        // Emptied first, so that the two textures counted below were made at the present size and
        // are not left over from the previous one.
        select.ReleaseCachedTextures();
        select.CreateCachedTextures(*sdl::CurrentRenderer);
        ASSERT_EQ(select.cachedTextures.size(), 2u) << "the shape and its letter";
        const sdl::Rect shape = select.cachedTextures[0].texture->GetRect();
        EXPECT_EQ(shape.w, side);
        EXPECT_EQ(shape.h, side);
    }
    up.SetSize(sdl::Size{40, 40});
    app.RunUntilIdle();
    ASSERT_FALSE(up.cachedTextures.empty());
    // Kept only to be compared: an equal address after the changes of family means that the
    // texture was not made again.
    const sdl::ITexture* arrow = up.cachedTextures[0].texture.get();
    Prompts().Pin(GlyphFamily::PlayStation);
    // Checked before the loop runs: the pin alone has already dropped the textures of the widget
    // whose picture changed and left the other's in place.
    EXPECT_EQ(up.cachedTextures[0].texture.get(), arrow) << "the same arrow in both families";
    EXPECT_TRUE(select.cachedTextures.empty()) << "A became Cross";
    EXPECT_TRUE(sdl::redrawRequested);
    app.RunUntilIdle();
    EXPECT_EQ(select.Glyph().shape, "face-cross");
    EXPECT_EQ(select.cachedTextures.size(), 1u) << "a symbol has no letter over it";
    // Two changes with no frame between them. The arrow has the same shape in both families, so
    // its texture has to outlive the round trip.
    Prompts().Pin(GlyphFamily::Neutral);
    Prompts().Pin(GlyphFamily::PlayStation);
    app.RunUntilIdle();
    EXPECT_EQ(up.cachedTextures[0].texture.get(), arrow);
}
