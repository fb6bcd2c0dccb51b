// SPDX-License-Identifier: Zlib
// The testing library's own promises, on both back ends: typed text reaches a field whole
// however it is split into events, the on-screen keyboard's keys are pressed from wherever its
// highlight is, and RunUntilIdle returns only once pictures loading in the background have
// arrived and no animation runs.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "motion/animation_clock.h"
#include "motion/motion_settings.h"
#include "resources/file_search.h"
#include "resources/image_loader.h"
#include "testing/headless_app.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/image_widget.h"
#include "widgets/list_widget.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::testing::HeadlessApp;
using Zone = sdl::OnScreenKeyboardWidget::Zone;

class Item : public sdl::Widget {
public:
    bool IsFocusable() override { return true; }
};

class HeadlessAppTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{GetParam(), "headless app"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        screen = &stack->Push<sdl::ScreenWidget>();
    }
    void TearDown() override
    {
        app.reset();
        ResetSearchPaths(FontSearchPaths);
    }

    sdl::TextFieldWidget& AddField()
    {
        auto& field = screen->Add<sdl::TextFieldWidget>("Name");
        field.SetPosition(sdl::Point{40.0f, 40.0f});
        field.SetSize(sdl::Size{400.0f, 40.0f});
        field.SetMaximumLength(200);
        screen->FocusFirst();
        app->RunUntilIdle();
        return field;
    }

    std::uint32_t PixelAt(int x, int y) const
    {
        const sdl::SurfaceHandle pixels = app->Capture();
        if (!pixels || x >= pixels->w || y >= pixels->h) {
            return 0xFFFFFFFFu;
        }
        const auto* row =
            static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }

    padui_test::CapturedStdout quiet;
    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
    sdl::ScreenWidget* screen = nullptr;
};

// Each text is longer than one event holds, with a character across every 31-byte boundary a
// byte count would cut.
TEST_P(HeadlessAppTest, SendTextSplitsBetweenCharacters)
{
    struct Row {
        const char* name;
        std::string text;
    };
    std::string twentyE;
    std::string elevenSun;
    std::string mixed = "a";
    for (int i = 0; i < 20; ++i) {
        twentyE += "\xC3\xA9";  // é: 2 bytes
    }
    for (int i = 0; i < 11; ++i) {
        elevenSun += "\xE6\x97\xA5";  // 日: 3 bytes
    }
    for (int i = 0; i < 12; ++i) {
        mixed += "\xF0\x9F\x8E\xAE";  // 🎮: 4 bytes
    }
    const Row rows[] = {{"two-byte", twentyE}, {"three-byte", elevenSun}, {"four-byte after one", mixed}};
    sdl::TextFieldWidget& field = AddField();
    for (const Row& row : rows) {
        field.SetText("");
        app->SendKey(SDLK_RETURN);
        app->SendText(row.text);
        app->RunUntilIdle();
        EXPECT_EQ(field.Text(), row.text) << row.name;
        app->SendKey(SDLK_RETURN);
        app->RunUntilIdle();
    }
}

// From the field and from the suggestions the highlight comes back to the keys and the key is
// pressed; the test would never end if it did not.
TEST_P(HeadlessAppTest, PressOnScreenKeyComesBackFromTheFieldAndTheSuggestions)
{
    sdl::TextFieldWidget& field = AddField();
    field.SetSuggestionWords({"Metroid", "Mario"});
    app->SendAction(Action::Select);
    app->RunUntilIdle();
    ASSERT_NE(field.Keyboard(), nullptr);
    sdl::OnScreenKeyboardWidget& keyboard = *field.Keyboard();

    // Up from the top row: the suggestions, then the field.
    auto upOutOfTheKeys = [this, &keyboard](int beyondTheTopRow) {
        while (keyboard.CurrentZone() == Zone::Keys && keyboard.Row() != 0) {
            app->SendAction(Action::Up);
            app->RunUntilIdle();
        }
        for (int i = 0; i < beyondTheTopRow; ++i) {
            app->SendAction(Action::Up);
        }
        app->RunUntilIdle();
    };
    // A key of the top row, away from the column the highlight keeps there: moving along the row
    // from the field would move the caret instead.
    auto topRowKeyAway = [&keyboard] {
        const auto& top = keyboard.Page()[0];
        return top[(static_cast<std::size_t>(keyboard.Column()) + 3) % top.size()].text;
    };
    ASSERT_TRUE(app->PressOnScreenKey(keyboard, "m"));
    ASSERT_FALSE(keyboard.Suggestions().empty());
    upOutOfTheKeys(1);
    ASSERT_EQ(keyboard.CurrentZone(), Zone::Suggestions);
    std::string typed = "m" + topRowKeyAway();
    EXPECT_TRUE(app->PressOnScreenKey(keyboard, typed.substr(1)));
    EXPECT_EQ(field.Text(), typed);

    upOutOfTheKeys(2);
    ASSERT_EQ(keyboard.CurrentZone(), Zone::Field);
    typed += topRowKeyAway();
    EXPECT_TRUE(app->PressOnScreenKey(keyboard, typed.substr(2)));
    EXPECT_EQ(field.Text(), typed);
    EXPECT_EQ(keyboard.CurrentZone(), Zone::Keys);
}

// A large picture takes a worker a while to decode: RunUntilIdle waits for it, and the frame
// it leaves shows the picture, not the placeholder.
TEST_P(HeadlessAppTest, RunUntilIdleWaitsForPicturesLoadingInTheBackground)
{
    padui_test::TempDir dir;
    constexpr std::uint32_t kPicture = 0x20C040;
    constexpr std::uint32_t kPlaceholder = 0x802020;
    const std::string path = dir.File("cover.png");
    {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2400, 2400, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(picture, nullptr);
        SDL_FillRect(picture, nullptr, 0xFF000000u | kPicture);
        ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0);
        SDL_FreeSurface(picture);
    }
    auto& image = screen->Add<sdl::ImageWidget>();
    image.loadsInBackground = true;
    image.placeholderColor = kPlaceholder;
    image.SetMode("scaled");
    image.SetPosition(sdl::Point{100.0f, 100.0f});
    image.SetSize(sdl::Size{200.0f, 200.0f});
    image.imageName = path;
    app->RunUntilIdle();
    EXPECT_EQ(sdl::ImageLoader::PendingInAll(), 0u);
    EXPECT_TRUE(padui_test::Near(PixelAt(200, 200), kPicture, 4)) << std::hex << PixelAt(200, 200);
}

// On the real clock (a test that turns reduced motion off itself) a move's animation runs to
// its end before RunUntilIdle returns.
TEST_P(HeadlessAppTest, RunUntilIdleWaitsForAnimationsOnTheRealClock)
{
    auto& list = screen->Add<sdl::ListWidget>();
    list.SetPosition(sdl::Point{100.0f, 100.0f});
    list.SetSize(sdl::Size{200.0f, 100.0f});
    list.itemSize = sdl::Size{200.0f, 20.0f};
    list.SetDataSource(50, [](std::int32_t) { return std::make_unique<Item>(); });
    screen->FocusFirst();
    app->RunUntilIdle();
    unsetenv("PADUI_REDUCED_MOTION");
    sdl::MotionSettings.reducedMotion = false;
    const std::uint64_t framesBefore = sdl::AnimationClock::Instance().AnimationFrames();
    app->SendAction(Action::Down);
    app->RunUntilIdle();
    setenv("PADUI_REDUCED_MOTION", "1", 1);
    EXPECT_FALSE(sdl::AnimationClock::Instance().Running());
    EXPECT_GT(sdl::AnimationClock::Instance().AnimationFrames() - framesBefore, 2u) << "the move was animated";
    EXPECT_EQ(list.CurrentIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, HeadlessAppTest, ::testing::Values("SDLGPU", "SDL2"), padui_test::BackendName{});

}  // namespace
