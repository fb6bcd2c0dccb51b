// SPDX-License-Identifier: Zlib
// The menu example in the TV look: the contrast of every text against what the picture shows
// behind it, in every variant, captions over the brightest and darkest covers included; and
// every focusable widget inside the action-safe area at 720p, 1080p and 4K, full screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/event_manager.h"
#include "examples/menu/menu_look.h"
#include "examples/menu/menu_screens.h"
#include "render/itexture.h"
#include "resources/button_glyphs.h"
#include "resources/file_search.h"
#include "testing/golden.h"
#include "testing/golden_gtest.h"
#include "testing/headless_app.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/button_widget.h"
#include "widgets/choice_row_widget.h"
#include "widgets/focus.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/labelled_row_widget.h"
#include "widgets/search_screen.h"
#include "widgets/tile_widget.h"
#include "widgets/toast_widget.h"

namespace {

using sdl::testing::HeadlessApp;

double Luminance(std::uint32_t rgb)
{
    double sum = 0.0;
    const double weights[] = {0.0722, 0.7152, 0.2126};  // blue, green, red
    for (int i = 0; i < 3; ++i) {
        const double c = static_cast<double>((rgb >> (8 * i)) & 0xffu) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Close(std::uint32_t a, std::uint32_t b, int tolerance)
{
    for (int shift : {16, 8, 0}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu)) > tolerance) {
            return false;
        }
    }
    return true;
}

sdl::Rect Intersect(const sdl::Rect& a, const sdl::Rect& b)
{
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return sdl::Rect{left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

bool Inside(const sdl::Rect& inner, const sdl::Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A text on the screen: where its texture was drawn and the colour it was drawn in.
struct Text {
    sdl::Rect rect;
    std::uint32_t color;
    std::string what;
};

// The text colour a widget draws in, or false for widgets whose textures are pictures.
bool TextColorOf(sdl::Widget& widget, std::uint32_t& color)
{
    if (auto* tile = dynamic_cast<sdl::TileWidget*>(&widget)) {
        color = tile->captionFont.color;
    } else if (auto* row = dynamic_cast<sdl::ChoiceRowWidget*>(&widget)) {
        color = row->font.color;
    } else if (auto* labelled = dynamic_cast<sdl::LabelledRowWidget*>(&widget)) {
        color = labelled->font.color;
    } else if (auto* button = dynamic_cast<sdl::ButtonWidget*>(&widget)) {
        color = button->focused ? Settings.theme.focusTextColor : button->textStyle.font.color;
    } else if (auto* label = dynamic_cast<sdl::LabelWidget*>(&widget)) {
        color = label->textStyle.font.color;
    } else {
        return false;
    }
    color &= 0xffffffu;
    return true;
}

// Walks the visible tree; `shown` is what the ancestors leave in sight.
template <typename Visit>
void Walk(sdl::Widget& widget, const sdl::Rect& shown, const Visit& visit)
{
    if (!widget.visible) {
        return;
    }
    const sdl::Rect here = Intersect(shown, widget.GetAbsoluteRect());
    visit(widget, here);
    if (auto* container = dynamic_cast<sdl::Container*>(&widget)) {
        for (sdl::Widget* child : container->children) {
            Walk(*child, here, visit);
        }
    }
}

std::vector<Text> TextsOf(sdl::Widget& screen)
{
    std::vector<Text> texts;
    Walk(screen, screen.GetAbsoluteRect(), [&texts](sdl::Widget& widget, const sdl::Rect& shown) {
        std::uint32_t color = 0;
        if (!TextColorOf(widget, color)) {
            return;
        }
        const sdl::Point origin = widget.GetAbsolutePosition();
        for (const sdl::CachedTexture& entry : widget.cachedTextures) {
            const sdl::Rect size = entry.texture->GetRect();
            const sdl::Rect rect{std::floor(origin.x + entry.offset.x), std::floor(origin.y + entry.offset.y), size.w,
                                 size.h};
            if (Inside(rect, shown)) {
                texts.push_back(Text{rect, color, widget.name});
            }
        }
    });
    return texts;
}

std::uint32_t PixelOf(SDL_Surface& picture, int x, int y)
{
    return static_cast<const std::uint32_t*>(picture.pixels)[y * picture.pitch / 4 + x] & 0xffffffu;
}

// The lowest contrast of the text's colour against the pixels along the top of its texture
// (what lies behind the line of text, above the glyphs), after checking that the glyphs were
// drawn in that colour. 0 when they were not.
double MeasuredContrast(SDL_Surface& picture, const Text& text)
{
    const int left = static_cast<int>(text.rect.x);
    const int top = static_cast<int>(text.rect.y);
    const int right = left + static_cast<int>(text.rect.w);
    const int bottom = top + static_cast<int>(text.rect.h) - 1;
    int glyphPixels = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x < right; ++x) {
            glyphPixels += Close(PixelOf(picture, x, y), text.color, 6) ? 1 : 0;
        }
    }
    if (glyphPixels < 4) {
        return 0.0;
    }
    // The top row only: descenders reach the bottom one.
    double lowest = 21.0;
    for (int x = left; x < right; ++x) {
        lowest = std::min(lowest, Contrast(text.color, PixelOf(picture, x, top)));
    }
    return lowest;
}

struct ContrastCase {
    sdl::TvVariant variant;
    double least;
};

class TvMenuContrast : public ::testing::TestWithParam<ContrastCase> {
protected:
    void SetUp() override
    {
        FontSearchPaths.push_back(padui_test::FontDir());
        sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
        menu::MenuOptions options;
        options.variant = GetParam().variant;
        menu::ApplyMenuOptions(options);  // 1280 x 720, windowed
        app = std::make_unique<HeadlessApp>(sdl::testing::HeadlessOptions{"SDLGPU", "padui menu"});
        stack = &app->Root().Add<sdl::ScreenStack>();
        menu::StartMenu(*stack);
        app->RunUntilIdle();
    }
    void TearDown() override { app.reset(); }

    // Every text of the top screen, each reaching the variant's least contrast.
    void ExpectReadable(const std::string& screen)
    {
        const auto picture = app->Capture();
        ASSERT_TRUE(picture);
        const std::vector<Text> texts = TextsOf(*stack->Top());
        EXPECT_GE(texts.size(), 2u) << screen;
        for (const Text& text : texts) {
            const double measured = MeasuredContrast(*picture, text);
            EXPECT_GE(measured, GetParam().least)
                << screen << ": text at (" << text.rect.x << ", " << text.rect.y << ") in 0x" << std::hex << text.color;
        }
    }

    std::unique_ptr<HeadlessApp> app;
    sdl::ScreenStack* stack = nullptr;
};

// A screen of two covers, one white and one black, with captions; the white one focused.
class ExtremeCovers : public sdl::ScreenWidget {
public:
    explicit ExtremeCovers(const padui_test::TempDir& folder)
    {
        float x = menu::Units(160);
        for (const auto& [file, rgb] : {std::pair{"white.png", 0xffffffu}, std::pair{"black.png", 0x000000u}}) {
            padui_test::WriteSolidPng(folder.File(file), 32, 18, rgb);
            auto& tile = Add<sdl::TileWidget>(folder.File(file), "Game of the year");
            tile.SetPosition(sdl::Point{x, menu::Units(200)});
            tile.SetSize(sdl::Size{menu::Units(320), menu::Units(180)});
            x += menu::Units(400);
        }
    }
};

TEST_P(TvMenuContrast, EveryTextOfEveryScreenIsReadable)
{
    ExpectReadable("main");
    for (int i = 0; i < 3; ++i) {
        app->SendKey(SDLK_DOWN);
    }
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    ExpectReadable("options");
    app->SendAction(sdl::Action::Back);
    app->SendKey(SDLK_UP);
    app->RunUntilIdle();
    ExpectReadable("main, third entry focused");
    app->SendKey(SDLK_RETURN);
    app->RunUntilIdle();
    ExpectReadable("library");
    const padui_test::TempDir folder;
    stack->Push<ExtremeCovers>(folder);
    app->SendAction(sdl::Action::Left);  // nothing there: a frame, the focus stays
    app->RunUntilIdle();
    ExpectReadable("white and black covers");
}

INSTANTIATE_TEST_SUITE_P(Variants, TvMenuContrast,
                         ::testing::Values(ContrastCase{sdl::TvVariant::Dark, 4.5},
                                           ContrastCase{sdl::TvVariant::Light, 4.5},
                                           ContrastCase{sdl::TvVariant::HighContrast, 7.0}),
                         [](const auto& row) {
                             std::string name = sdl::TvVariantName(row.param.variant);
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

struct SizeCase {
    const char* name;
    int width;
    int height;
};

class TvMenuSafeArea : public ::testing::TestWithParam<SizeCase> {};

// Full screen, nothing focusable lies where a television may crop; in a window the same
// screens use the whole window.
TEST_P(TvMenuSafeArea, FocusableWidgetsStayInsideTheActionSafeArea)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    menu::MenuOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    menu::ApplyMenuOptions(options);
    Settings.fullscreen = true;  // as --fullscreen on a display of this size
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    const sdl::Size window{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    const sdl::Rect safe = sdl::ActionSafeArea(window);
    EXPECT_FLOAT_EQ(safe.x, window.w * 0.05f);
    EXPECT_FLOAT_EQ(safe.h, window.h * 0.9f);
    for (int screen = 0; screen < 3; ++screen) {
        if (screen == 1) {
            stack.Push<menu::OptionsScreen>(stack);
        } else if (screen == 2) {
            stack.Pop();
            stack.Push<menu::LibraryScreen>();
        }
        app.RunUntilIdle();
        int focusable = 0;
        Walk(*stack.Top(), stack.Top()->GetAbsoluteRect(), [&](sdl::Widget& widget, const sdl::Rect& shown) {
            if (!widget.IsFocusable() || shown.w <= 0.0f || shown.h <= 0.0f) {
                return;
            }
            ++focusable;
            // What the widget shows: a grid clips the items it has scrolled part-way out.
            const sdl::Rect rect = shown;
            EXPECT_TRUE(Inside(rect, safe))
                << "screen " << screen << ": " << rect.x << ", " << rect.y << " " << rect.w << " x " << rect.h;
        });
        EXPECT_GE(focusable, 3) << "screen " << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TvMenuSafeArea,
                         ::testing::Values(SizeCase{"720p", 1280, 720}, SizeCase{"1080p", 1920, 1080},
                                           SizeCase{"2160p", 3840, 2160}),
                         [](const auto& row) { return std::string(row.param.name); });

// The display changes size under a full-screen window (a television switched from 720p to 4K):
// the screens are laid out again at the new size, their content inside its action-safe area.
TEST(TvMenuResize, WindowResizeLaysTheScreensOutAgain)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    menu::MenuOptions options;
    menu::ApplyMenuOptions(options);  // 1280 x 720
    Settings.fullscreen = true;
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    stack.Push<menu::LibraryScreen>();
    app.RunUntilIdle();
    auto* below = dynamic_cast<sdl::ScreenWidget*>(stack.children.front());
    ASSERT_NE(below, nullptr);
    const sdl::Widget& column = *stack.Top()->children.front();
    const float widthBefore = column.size.w;

    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 3840;
    resized.window.data2 = 2160;
    SDL_PushEvent(&resized);
    app.RunUntilIdle();

    const sdl::Size window{3840, 2160};
    EXPECT_EQ(Settings.windowWidth, 3840);
    EXPECT_EQ(Settings.windowHeight, 2160);
    EXPECT_EQ(app.Root().size.w, window.w);
    EXPECT_EQ(stack.size.h, window.h);
    const sdl::Rect safe = sdl::ActionSafeArea(window);
    for (sdl::ScreenWidget* screen : {stack.Top(), below}) {
        EXPECT_EQ(screen->size.w, window.w);
        EXPECT_EQ(screen->size.h, window.h);
        const sdl::Widget& content = *screen->children.front();
        EXPECT_FLOAT_EQ(content.GetAbsolutePosition().x, safe.x);
        EXPECT_FLOAT_EQ(content.size.w, safe.w);
        // The TV look's hint bar keeps its band at the bottom of the safe area.
        EXPECT_FLOAT_EQ(content.size.h, safe.h - static_cast<float>(sdl::HintBarWidget::BandHeight()));
    }
    EXPECT_GT(column.size.w, 2.5f * widthBefore);
    // The root's background keeps its own size; an event without a size changes nothing.
    EXPECT_EQ(app.Root().background.size.w, 0.0f);
    resized.window.data1 = 0;
    resized.window.data2 = 0;
    SDL_PushEvent(&resized);
    app.RunUntilIdle();
    EXPECT_EQ(Settings.windowWidth, 3840);
    EXPECT_EQ(stack.Top()->size.w, window.w);
}

struct GoldenCase {
    const char* name;
    const char* backend;
    int width;
    int height;
};

class TvMenuGoldens : public ::testing::TestWithParam<GoldenCase> {};

// The same golden for both back ends at each size: they draw the same pixels.
TEST_P(TvMenuGoldens, ThreeScreensMatchTheirGoldens)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);  // the hint bar's button pictures
    menu::MenuOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    menu::ApplyMenuOptions(options);
    menu::ForgetChoices();
    HeadlessApp app(sdl::testing::HeadlessOptions{GetParam().backend, "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    app.RunUntilIdle();
    const std::string size = std::to_string(GetParam().height) + "p";
    const auto golden = [&size](const char* screen) {
        return std::string(PADUI_GOLDEN_DIR) + "/tv-" + screen + "-" + size + ".png";
    };
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, golden("main")));
    for (int i = 0; i < 3; ++i) {
        app.SendKey(SDLK_DOWN);
    }
    app.SendKey(SDLK_RETURN);
    app.RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, golden("options")));
    app.SendAction(sdl::Action::Back);
    app.SendKey(SDLK_UP);
    app.SendKey(SDLK_RETURN);
    app.SendAction(sdl::Action::Right);
    app.RunUntilIdle();
    EXPECT_TRUE(sdl::testing::ScreenMatchesGolden(app, golden("library")));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, TvMenuGoldens,
    ::testing::Values(GoldenCase{"SDL2_720p", "SDL2", 1280, 720}, GoldenCase{"SDLGPU_720p", "SDLGPU", 1280, 720},
                      GoldenCase{"SDL2_1080p", "SDL2", 1920, 1080}, GoldenCase{"SDLGPU_1080p", "SDLGPU", 1920, 1080},
                      GoldenCase{"SDL2_2160p", "SDL2", 3840, 2160}, GoldenCase{"SDLGPU_2160p", "SDLGPU", 3840, 2160}),
    [](const auto& row) { return std::string(row.param.name); });

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    bool accepted;
    int width;
    int height;
    bool fullscreen;
    sdl::TvVariant variant;
};

TEST(MenuOptions, CommandLineTable)
{
    using V = sdl::TvVariant;
    const ArgumentsCase cases[] = {
        {"nothing: 720p dark", {}, true, 1280, 720, false, V::Dark},
        {"every option",
         {"--size", "3840x2160", "--fullscreen", "--theme", "high-contrast"},
         true,
         3840,
         2160,
         true,
         V::HighContrast},
        {"light", {"--theme", "light"}, true, 1280, 720, false, V::Light},
        {"unknown theme", {"--theme", "purple"}, false, 1280, 720, false, V::Dark},
        {"size without its value", {"--size"}, false, 1280, 720, false, V::Dark},
        {"size with junk after it", {"--size", "1920x1080px"}, false, 1280, 720, false, V::Dark},
        {"size too small", {"--size", "10x10"}, false, 1280, 720, false, V::Dark},
        {"unknown option", {"--bogus"}, false, 1280, 720, false, V::Dark},
    };
    for (const ArgumentsCase& c : cases) {
        menu::MenuOptions options;
        std::string error;
        EXPECT_EQ(menu::ParseMenuOptions(c.arguments, options, error), c.accepted) << c.name;
        EXPECT_EQ(error.empty(), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(options.width, c.width) << c.name;
            EXPECT_EQ(options.height, c.height) << c.name;
            EXPECT_EQ(options.fullscreen, c.fullscreen) << c.name;
            EXPECT_EQ(options.variant, c.variant) << c.name;
        }
    }
}

TEST(LayoutScale, FitsTheReferenceLayoutWhole)
{
    EXPECT_FLOAT_EQ(sdl::LayoutScale(sdl::Size{1280, 720}), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(sdl::LayoutScale(sdl::Size{3840, 2160}), 2.0f);
    EXPECT_FLOAT_EQ(sdl::LayoutScale(sdl::Size{2560, 1080}), 1.0f);  // wider than 16:9: the height decides
    EXPECT_FLOAT_EQ(sdl::LayoutScale(sdl::Size{0, 0}), 1.0f);
    EXPECT_EQ(sdl::LayoutPixels(40, 2.0f / 3.0f), 27);
    EXPECT_EQ(sdl::LayoutPixels(1, 0.1f), 1);  // a visible length never rounds to nothing
}

}  // namespace

namespace {

// The options screen, its look row focused, drawn in `variant` (switched to it by the row when
// `switchTo` is set, else made in it); with the screen that was switched, the picture.
sdl::SurfaceHandle OptionsIn(sdl::TvVariant variant, bool switchTo)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    menu::ForgetChoices();
    menu::MenuOptions options;
    options.variant = switchTo ? sdl::TvVariant::Dark : variant;
    menu::ApplyMenuOptions(options);
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    auto& screen = stack.Push<menu::OptionsScreen>(stack);
    app.RunUntilIdle();
    screen.tabs->SetCurrentTab(2);  // Display, where the look row is
    sdl::MoveFocus(screen, *screen.look);
    sdl::redrawRequested = true;
    app.RunUntilIdle();
    if (switchTo) {
        for (int step = 0; step < static_cast<int>(variant); ++step) {
            app.SendKey(SDLK_RIGHT);
        }
        app.RunUntilIdle();
        EXPECT_EQ(stack.Top(), &screen) << "the same screen, not one built again";
        EXPECT_TRUE(screen.look->focused);
        EXPECT_EQ(Settings.theme.tvVariant, variant);
    }
    return app.Capture();
}

}  // namespace

// The look row restyles the screens where they stand: the options screen switched from dark
// draws what one made in the new look draws.
TEST(TvMenuLook, TheLookRowRestylesAsAFreshScreenWouldLook)
{
    padui_test::CapturedStdout quiet;
    for (sdl::TvVariant variant : {sdl::TvVariant::Light, sdl::TvVariant::HighContrast}) {
        const sdl::SurfaceHandle switched = OptionsIn(variant, true);
        const sdl::SurfaceHandle made = OptionsIn(variant, false);
        ASSERT_TRUE(switched && made);
        const sdl::testing::GoldenResult result = sdl::testing::CompareImages(*switched, *made);
        EXPECT_TRUE(result.matched) << sdl::TvVariantName(variant) << ": " << result.differingPixels
                                    << " pixels differ, by up to " << result.largestDifference;
    }
    menu::ForgetChoices();
}

namespace {

// The TV home: Right from the menu enters the rows of games, Down goes to the next genre's row,
// Select on a card says it starts in a toast, Left from a row's first card is back on the menu
// entry it left, and the menu's own keys still open the screens.
TEST(TvMenuHome, TheMenuAndTheRowsOfGamesReachEachOther)
{
    padui_test::CapturedStdout quiet;
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    menu::MenuOptions options;
    menu::ApplyMenuOptions(options);
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    app.RunUntilIdle();
    auto* home = dynamic_cast<menu::MainScreen*>(stack.Top());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->rows, nullptr);
    EXPECT_EQ(home->rows->RowCount(), 5);
    EXPECT_TRUE(home->entries->ItemAt(0)->focused) << "the menu has the first focus";

    for (const std::int32_t key : {SDLK_DOWN, SDLK_RIGHT, SDLK_DOWN, SDLK_RIGHT}) {
        app.SendKey(key);
        app.RunUntilIdle();
    }
    EXPECT_EQ(home->rows->CurrentRow(), 1);
    EXPECT_EQ(home->rows->CurrentIndexIn(1), 1);
    app.SendKey(SDLK_RETURN);
    app.RunUntilIdle();
    ASSERT_NE(stack.GetToast(), nullptr);
    EXPECT_TRUE(stack.GetToast()->Shown());
    EXPECT_EQ(stack.Top(), home);

    app.SendKey(SDLK_LEFT);  // to the row's first card
    app.SendKey(SDLK_LEFT);  // and out of the rows
    app.RunUntilIdle();
    EXPECT_EQ(sdl::FocusedLeaf(*home->rows), nullptr);
    EXPECT_TRUE(home->entries->ItemAt(1)->focused) << "back on New game, where the focus left the menu";
    app.SendKey(SDLK_DOWN);
    app.SendKey(SDLK_RETURN);
    app.RunUntilIdle();
    EXPECT_NE(dynamic_cast<menu::LibraryScreen*>(stack.Top()), nullptr);
}

}  // namespace

namespace {

// The TV options: the shoulders switch Game, Audio and Display; the volume slider and the
// subtitles switch keep their values when the screen is opened again, as the choices do.
TEST(TvMenuOptions, TabsHoldTheRowsAndTheNewControlsKeepTheirValues)
{
    padui_test::CapturedStdout quiet;
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    menu::ForgetChoices();
    menu::ApplyMenuOptions(menu::MenuOptions{});
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    auto* options = &stack.Push<menu::OptionsScreen>(stack);
    app.RunUntilIdle();
    ASSERT_NE(options->tabs, nullptr);
    EXPECT_EQ(options->tabs->TabCount(), 3);
    for (const std::int32_t key : {SDLK_PAGEDOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT}) {
        app.SendKey(key);
        app.RunUntilIdle();
        ASSERT_EQ(stack.Top(), options) << key;
    }
    EXPECT_EQ(options->tabs->CurrentTab(), 1);
    ASSERT_TRUE(options->volume->focused) << "Audio: Music, Sound, then Volume";
    EXPECT_EQ(options->volume->Value(), 75.0);
    for (const std::int32_t key : {SDLK_PAGEDOWN, SDLK_RETURN}) {  // Display's first row: Subtitles
        app.SendKey(key);
        app.RunUntilIdle();
        ASSERT_EQ(stack.Top(), options) << key;
    }
    EXPECT_EQ(options->tabs->CurrentTab(), 2);
    EXPECT_TRUE(options->subtitles->On());

    stack.Pop();
    options = &stack.Push<menu::OptionsScreen>(stack);
    app.RunUntilIdle();
    EXPECT_EQ(options->volume->Value(), 75.0);
    EXPECT_TRUE(options->subtitles->On());
    menu::ForgetChoices();
}

}  // namespace

namespace {

// The TV library's search opens the search screen: the covers found show beside the keyboard
// as it types, and choosing one comes back to the library filtered the same, on that cover.
TEST(TvMenuSearch, TheSearchScreenFindsACoverAndTheLibraryKeepsTheQuery)
{
    padui_test::CapturedStdout quiet;
    FontSearchPaths.push_back(padui_test::FontDir());
    sdl::GlyphSearchPaths.push_back(PADUI_GLYPH_DIR);
    menu::ApplyMenuOptions(menu::MenuOptions{});
    HeadlessApp app(sdl::testing::HeadlessOptions{"SDL2", "padui menu"});
    auto& stack = app.Root().Add<sdl::ScreenStack>();
    menu::StartMenu(stack);
    auto& library = stack.Push<menu::LibraryScreen>();
    app.RunUntilIdle();
    sdl::MoveFocus(library, *library.search);
    app.SendAction(sdl::Action::Select);
    app.RunUntilIdle();
    auto* searching = dynamic_cast<sdl::SearchScreen*>(stack.Top());
    ASSERT_NE(searching, nullptr);
    EXPECT_EQ(searching->Results().ItemCount(), menu::LibraryScreen::kCovers);
    ASSERT_TRUE(app.PressOnScreenKey(searching->Keyboard(), "3"));
    app.RunUntilIdle();
    EXPECT_EQ(searching->CurrentQuery(), "3");
    EXPECT_EQ(searching->Results().ItemCount(), 13) << "Game 3, 13, 23 and 30 to 39";
    app.SendAction(sdl::Action::Submit);  // to the results
    app.SendAction(sdl::Action::Right);
    app.SendAction(sdl::Action::Select);  // Game 13
    app.RunUntilIdle();
    ASSERT_EQ(stack.Top(), &library);
    EXPECT_EQ(library.search->Text(), "3");
    EXPECT_EQ(library.grid->ItemCount(), 13);
    EXPECT_EQ(library.grid->CurrentIndex(), 1);
    EXPECT_TRUE(library.grid->ItemAt(1)->focused);
}

}  // namespace
