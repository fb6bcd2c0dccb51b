// SPDX-License-Identifier: Zlib
// Every on-screen keyboard label fits its key, drawn by a real back end in every look, window
// size and language the keyboard offers, on every page and in every shift state: what is drawn
// of a key stays inside it (a label at the keyboard's font, shrunk, or an icon).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings.h"
#include "app/tv_theme.h"
#include "render/itexture.h"
#include "resources/file_search.h"
#include "resources/text_texture.h"
#include "tests/support/backend_fixture.h"
#include "tests/support/sdl_test_env.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/text_field_widget.h"

namespace {

using Keyboard = sdl::OnScreenKeyboardWidget;

// Draws through a real renderer and keeps where each texture and each fill went.
class DrawLog final : public sdl::IRenderer {
public:
    // Keeps only a reference, so the target renderer has to outlive the log. Each call is passed
    // on to it, so the frame is really drawn while the log fills.
    explicit DrawLog(sdl::IRenderer& target) : inner(target) {}

    sdl::ITexture* CreateTextureFromSVG(const std::string& svg) override { return inner.CreateTextureFromSVG(svg); }
    sdl::ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height) override
    {
        return inner.CreateTextureFromSVG(svg, width, height);
    }
    sdl::ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height,
                                        const sdl::Color& currentColor) override
    {
        return inner.CreateTextureFromSVG(svg, width, height, currentColor);
    }
    sdl::ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const sdl::Color& color) override
    {
        return inner.RenderTextToTexture(font, text, color);
    }
    sdl::ITexture* CreateTextureFromFile(const std::string& path) override { return inner.CreateTextureFromFile(path); }
    sdl::ITexture* CopySurfaceToTexture(SDL_Surface& surface) override { return inner.CopySurfaceToTexture(surface); }
    sdl::ITexture* CreateTexture(const sdl::Size& size, const char* format) override
    {
        return inner.CreateTexture(size, format);
    }
    sdl::ITexture* CreateRenderTargetTexture(const sdl::Size& size) override
    {
        return inner.CreateRenderTargetTexture(size);
    }
    // The renderer handed back comes straight from the inner one, so what is drawn into a texture
    // through it is not logged. Only the texture's own later DrawTexture is.
    sdl::IRenderer* CreateTextureRenderer(sdl::ITexture& texture) override
    {
        return inner.CreateTextureRenderer(texture);
    }
    void DrawTexture(sdl::ITexture& texture, const sdl::Point& position) override
    {
        // The logged rectangle pairs the position with the texture's own size, which is the size
        // drawn here since this call takes no scale.
        const sdl::Rect size = texture.GetRect();
        textures.push_back(sdl::Rect{position.x, position.y, size.w, size.h});
        inner.DrawTexture(texture, position);
    }
    // Rotated and scaled textures are drawn but not logged, so the checks below count neither as a
    // key's label.
    void RenderTextureRotated(sdl::ITexture& texture, const sdl::Point& position, float angle) override
    {
        inner.RenderTextureRotated(texture, position, angle);
    }
    void RenderTextureScaled(sdl::ITexture& texture, const sdl::Point& position, float scaleX, float scaleY) override
    {
        inner.RenderTextureScaled(texture, position, scaleX, scaleY);
    }
    void FillRect(const sdl::Rect& rect, const sdl::Color& color) override
    {
        fills.push_back(rect);  // a fill is opaque
        inner.FillRect(rect, color);
    }
    void DrawRect(const sdl::Rect& rect, const sdl::Color& color) override
    {
        if (sdl::AlphaOf(color) != 0) {  // an outline in a colour of alpha 0 shows nothing
            fills.push_back(rect);
        }
        inner.DrawRect(rect, color);
    }
    // Clipping does not alter the log: a rectangle is kept at its full size even where the clip
    // hides part of it, so a label that is too wide still shows up as too wide.
    sdl::Rect SetClipRect(const sdl::Rect& rect) override { return inner.SetClipRect(rect); }
    void Clear() override { inner.Clear(); }
    void Present() override { inner.Present(); }

    std::vector<sdl::Rect> textures;
    std::vector<sdl::Rect> fills;

private:
    sdl::IRenderer& inner;
};

// Edges may touch: a label from x 100 to 150 is inside a key from 100 to 150, but one ending at
// 150.5 is not.
bool Inside(const sdl::Rect& inner, const sdl::Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Decides which key a drawn rectangle belongs to. Going by the centre, a label that sticks out is
// still matched to its key and can then fail Inside. The right and bottom edges are left out, so
// between keys at 0 to 50 and 50 to 100 a centre at 50 counts for the second alone.
bool CentreIn(const sdl::Rect& rect, const sdl::Rect& key)
{
    const float x = rect.x + rect.w / 2.0f;
    const float y = rect.y + rect.h / 2.0f;
    return x >= key.x && x < key.x + key.w && y >= key.y && y < key.y + key.h;
}

// When tv is false the theme stays as ResetSettings leaves it, and variant is not read.
struct Look {
    const char* name;
    bool tv;
    sdl::TvVariant variant;
    float width;
    float height;
};

// The highlight moved with actions, as a pad does, to the first key of the kind: along each
// row (Right wraps round), then Down to the next.
bool MoveTo(Keyboard& keyboard, sdl::KeyKind kind)
{
    for (std::size_t rows = 0; rows < keyboard.Page().size(); ++rows) {
        // Taken anew for each row, as rows may differ in length. In a row of 5 entered at column
        // 2, the keys are tried in the order 2, 3, 4, 0, 1, and the fifth Right comes round to 2
        // again before Down.
        const std::size_t keys = keyboard.Page()[static_cast<std::size_t>(keyboard.Row())].size();
        for (std::size_t moves = 0; moves < keys; ++moves) {
            const sdl::KeyCap& key =
                keyboard.Page()[static_cast<std::size_t>(keyboard.Row())][static_cast<std::size_t>(keyboard.Column())];
            if (key.kind == kind) {
                return true;
            }
            keyboard.HandleAction(sdl::Action::Right);
        }
        keyboard.HandleAction(sdl::Action::Down);
    }
    // Each row of the page shown has been tried. Other pages are not searched, so the caller must
    // have the right one showing.
    return false;
}

// Draws the keyboard and checks each key of the page shown: every texture drawn over it lies
// inside it, and it shows something (a label or an icon's fills).
void ExpectLabelsInsideKeys(sdl::IRenderer& renderer, sdl::ScreenStack& stack, Keyboard& keyboard,
                            const std::string& where)
{
    // A new log for each call, so rectangles from an earlier page or shift state cannot be taken
    // for this one's.
    DrawLog log(renderer);
    log.Clear();
    stack.Draw(log);
    const sdl::Point origin = keyboard.GetAbsolutePosition();
    const sdl::KeyPage& page = keyboard.Page();
    for (std::size_t r = 0; r < page.size(); ++r) {
        for (std::size_t i = 0; i < page[r].size(); ++i) {
            // KeyRect is relative to the keyboard, while the log holds positions as the renderer
            // got them, so the keyboard's absolute position is added before the two are compared.
            sdl::Rect key = keyboard.KeyRect(static_cast<std::int32_t>(r), static_cast<std::int32_t>(i));
            key.x += origin.x;
            key.y += origin.y;
            int shown = 0;
            const std::string text = keyboard.KeyText(page[r][i]);
            for (const sdl::Rect& texture : log.textures) {
                if (CentreIn(texture, key)) {
                    ++shown;
                    EXPECT_TRUE(Inside(texture, key))
                        << where << ": \"" << text << "\" is " << texture.w << " px wide in a " << key.w << " px key";
                    // Shrunk at most to 60 % of the font: a label cut short ("s...") is narrower.
                    EXPECT_GE(texture.w, 0.5f * static_cast<float>(MeasureTextWidth(keyboard.font, text)))
                        << where << ": \"" << text << "\" is cut short: " << texture.w << " px";
                }
            }
            for (const sdl::Rect& fill : log.fills) {
                // The width test keeps out the key's own background: in a 60 px key a 60 px fill
                // adds nothing, while a 20 px bar of an icon adds one.
                shown += CentreIn(fill, key) && fill.w < key.w && Inside(fill, key) ? 1 : 0;
            }
            EXPECT_GT(shown, 0) << where << ": \"" << keyboard.KeyText(page[r][i]) << "\" shows nothing";
        }
    }
}

// Six looks, three languages and five states of the keyboard (letters, shifted, caps lock,
// symbols, accents) make 90 checked frames when no assertion ends the run early.
TEST(KeyboardLabels, EveryLabelFitsItsKeyInEveryLookSizeAndLanguage)
{
    FontSearchPaths.push_back(padui_test::FontDir());
    const Look looks[] = {
        {"plain 800x600", false, sdl::TvVariant::Dark, 800.0f, 600.0f},
        {"plain 400x300", false, sdl::TvVariant::Dark, 400.0f, 300.0f},
        {"dark 1280x720", true, sdl::TvVariant::Dark, 1280.0f, 720.0f},
        {"dark 1920x1080", true, sdl::TvVariant::Dark, 1920.0f, 1080.0f},
        {"light 1920x1080", true, sdl::TvVariant::Light, 1920.0f, 1080.0f},
        {"high-contrast 3840x2160", true, sdl::TvVariant::HighContrast, 3840.0f, 2160.0f},
    };
    for (const Look& look : looks) {
        // Starts each look from the defaults, so the theme of the look before does not carry over.
        ResetSettings();
        Settings.windowWidth = static_cast<std::int32_t>(look.width);
        Settings.windowHeight = static_cast<std::int32_t>(look.height);
        if (look.tv) {
            Settings.theme = sdl::TvTheme(look.variant, sdl::LayoutScale(sdl::Size{look.width, look.height}));
        }
        // One back end serves the three languages of a look. It is declared outside their loop, so
        // each stack is destroyed before it.
        padui_test::BackendFixture fixture("SDL2", look.width, look.height);
        for (const char* language : {"en", "de", "fr"}) {
            sdl::ScreenStack stack;
            stack.SetSize(sdl::Size{look.width, look.height});
            auto& screen = stack.Push<sdl::ScreenWidget>();
            auto& field = screen.Add<sdl::TextFieldWidget>("Name");
            // Set before BeginEditing, after which the field is expected to have a keyboard.
            field.keyboardLanguage = language;
            field.SetPosition(sdl::Point{20.0f, 20.0f});
            field.SetSize(sdl::Size{look.width / 2.0f, static_cast<float>(field.GetPreferredHeight())});
            field.BeginEditing(true);
            ASSERT_NE(field.Keyboard(), nullptr);
            Keyboard& keyboard = *field.Keyboard();
            stack.SetSize(sdl::Size{look.width, look.height});  // lays the keyboard's screen out
            const std::string where = std::string(look.name) + " " + language;
            // Guards the checks that follow, which compare against key rectangles and mean nothing
            // on a keyboard without a width.
            ASSERT_GT(keyboard.size.w, 0.0f) << where;
            ExpectLabelsInsideKeys(fixture.Renderer(), stack, keyboard, where + " letters");
            ASSERT_TRUE(MoveTo(keyboard, sdl::KeyKind::Shift));
            // The highlight stays on Shift through three Selects: the first shifts, the second
            // locks capitals, and the third returns to plain letters, where the search for the
            // page keys starts.
            keyboard.HandleAction(sdl::Action::Select);
            ExpectLabelsInsideKeys(fixture.Renderer(), stack, keyboard, where + " shifted");
            keyboard.HandleAction(sdl::Action::Select);
            ExpectLabelsInsideKeys(fixture.Renderer(), stack, keyboard, where + " caps lock");
            keyboard.HandleAction(sdl::Action::Select);
            for (const sdl::KeyKind page : {sdl::KeyKind::Symbols, sdl::KeyKind::Accents}) {
                ASSERT_TRUE(MoveTo(keyboard, page));
                keyboard.HandleAction(sdl::Action::Select);
                ExpectLabelsInsideKeys(fixture.Renderer(), stack, keyboard,
                                       where + (page == sdl::KeyKind::Symbols ? " symbols" : " accents"));
                // Pressed without moving the highlight, so the key now under it has to lead back.
                // The next MoveTo relies on that, as it looks for its key on the page showing.
                keyboard.HandleAction(sdl::Action::Select);  // back to the letters
            }
            field.EndEditing(true);
        }
    }
    ResetSettings();
    // Takes off the folder added at the start, which has to be the last entry still.
    FontSearchPaths.pop_back();
}

}  // namespace
