// SPDX-License-Identifier: Zlib
#include "widgets/details_panel_widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/settings.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "render/rect_math.h"
#include "widgets/image_widget.h"
#include "widgets/theme_change.h"

namespace sdl {

namespace {

// The share of the picture's width over which it fades into the shade on its left.
constexpr float kFadeShare = 0.4f;

FontSpec TitleFontOf(const Theme& theme)
{
    return theme.titleFont.height > 0 ? theme.titleFont : theme.defaultFont;
}

// The caption font's size in the text colour: the details line lies on the backdrop, not on a
// cover's scrim.
FontSpec DetailsFontOf(const Theme& theme)
{
    FontSpec font = theme.captionFont.height > 0 ? theme.captionFont : theme.defaultFont;
    font.color = theme.defaultFont.color;
    return font;
}

Color WithAlpha(Color color, float alpha)
{
    const auto bits = static_cast<Color>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    return (color & 0xFFFFFFu) | (bits << 24);
}

}  // namespace

DetailsPanelWidget::DetailsPanelWidget()
{
    title.textStyle.font = TitleFontOf(Settings.theme);
    title.textStyle.ellipsis = true;
    detailsLine.textStyle.font = DetailsFontOf(Settings.theme);
    detailsLine.textStyle.ellipsis = true;
    description.SetMaxLines(descriptionLines);
    AddChild(&title, false);
    AddChild(&detailsLine, false);
    AddChild(&description, false);
}

DetailsPanelWidget::~DetailsPanelWidget()
{
    StopFollowing();
}

void DetailsPanelWidget::Follow(ItemView& view, DetailsOf newDetailsOf)
{
    StopFollowing();
    detailsOf = std::move(newDetailsOf);
    followed = &view;
    observing = view.ObserveCurrent([this](std::int32_t index) { FollowCurrent(index); });
}

void DetailsPanelWidget::StopFollowing()
{
    if (ItemView* view = followed.Get()) {
        view->StopObservingCurrent(observing);
    }
    followed = nullptr;
    observing = 0;
}

void DetailsPanelWidget::FollowCurrent(std::int32_t index)
{
    if (detailsOf) {
        Show(detailsOf(index));
    }
}

void DetailsPanelWidget::Show(const ItemDetails& details)
{
    // A label makes its texture again on every SetText: only the texts that differ are set.
    if (details.title != shown.title) {
        title.SetText(details.title);
    }
    if (details.details != shown.details) {
        detailsLine.SetText(details.details);
    }
    if (details.description != shown.description) {
        description.SetText(details.description);
        descriptionFitted = false;
    }
    if (details.backdrop != shown.backdrop) {
        // The picture shown goes on showing under the new one while that fades in.
        leaving = backdrop;
        backdrop.reset();
        fade.Set(0.0f);
        fade.AnimateTo(1.0f, crossFadeMs);
        if (!fade.Running()) {
            leaving.reset();  // reduced motion: the new picture at once
        }
    }
    shown = details;
}

void DetailsPanelWidget::SetDescriptionLines(std::int32_t lines)
{
    descriptionLines = std::max(0, lines);
    descriptionFitted = false;
    Layout();
}

// A paragraph draws every line it is allowed, whatever its height: fewer lines are asked for
// while they reach below the panel.
void DetailsPanelWidget::FitDescription()
{
    descriptionFitted = true;
    const auto width = static_cast<std::int32_t>(description.size.w);
    const auto room = static_cast<std::int32_t>(description.size.h);
    std::int32_t lines = descriptionLines;
    for (;;) {
        if (description.maxLines != lines) {
            description.SetMaxLines(lines);
        }
        if (width <= 0 || lines == 1 || description.HeightForWidth(width) <= room) {
            return;
        }
        lines = lines == 0 ? description.LineCount() - 1 : lines - 1;
        if (lines < 1) {
            return;
        }
    }
}

void DetailsPanelWidget::Layout()
{
    const auto left = static_cast<float>(insets.left);
    const float width = std::max(0.0f, size.w * textShare - left - static_cast<float>(insets.right));
    auto y = static_cast<float>(insets.top);
    // A text is touched only where its place changed: a new size would drop its texture.
    const auto place = [&](Widget& text, float height) {
        if (text.position.x != left || text.position.y != y) {
            text.SetPosition(Point{left, y});
        }
        if (text.size.w != width || text.size.h != height) {
            text.SetSize(Size{width, height});
            descriptionFitted = descriptionFitted && &text != &description;
        }
        y += height + lineSpacing;
    };
    place(title, static_cast<float>(title.GetPreferredHeight()));
    place(detailsLine, static_cast<float>(detailsLine.GetPreferredHeight()));
    place(description, std::max(0.0f, size.h - y - static_cast<float>(insets.bottom)));
    if (!descriptionFitted) {
        FitDescription();
    }
}

void DetailsPanelWidget::PrepareForFrame()
{
    Layout();
}

void DetailsPanelWidget::OnThemeChanged(const Theme& previous)
{
    // Before the label's own restyle, which knows the caption font but not the colour it was given.
    RestyleFont(detailsLine.textStyle.font, DetailsFontOf(previous), DetailsFontOf(Settings.theme));
    Container::OnThemeChanged(previous);
}

void DetailsPanelWidget::OnSizeChanged(const Size& newSize)
{
    Container::OnSizeChanged(newSize);
    Layout();
}

TexturePtr DetailsPanelWidget::Picture(IRenderer& renderer, const std::string& file)
{
    if (file.empty()) {
        return nullptr;
    }
    ImageWidget source;  // its way to the image cache, and the cache's log line for a bad file
    source.imageName = file;
    return source.GetTexture(renderer);
}

Color DetailsPanelWidget::Shade()
{
    const Color top = Settings.theme.backdropTop;
    return AlphaOf(top) != 0 ? top : 0xFF000000u;
}

void DetailsPanelWidget::DrawBackdrop(IRenderer& renderer, ITexture& picture, float alpha) const
{
    const Rect own = picture.GetRect();
    if (own.w <= 0.0f || own.h <= 0.0f || size.h <= 0.0f) {
        return;
    }
    const Rect panel = GetAbsoluteRect();
    const float width = own.w * panel.h / own.h;
    const Rect at{panel.x + panel.w - width, panel.y, width, panel.h};
    renderer.DrawTextureModulated(picture, at, WithAlpha(0xFFFFFFu, alpha));
    const Color shade = Shade();
    renderer.FillGradient(Rect{at.x, at.y, width * kFadeShare, at.h}, WithAlpha(shade, alpha), shade & 0xFFFFFFu,
                          GradientAxis::Horizontal);
}

void DetailsPanelWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    if (!backdrop) {
        backdrop = Picture(renderer, shown.backdrop);
    }
    const bool fading = fade.Running();
    if (!fading) {
        leaving.reset();
    }
    if (leaving || backdrop) {
        const Rect panel = GetAbsoluteRect();
        Rect clip = panel;
        const Rect previous = renderer.SetClipRect(clip);
        if (previous.w > 0 && previous.h > 0) {
            clip = Intersection(clip, previous);
            renderer.SetClipRect(clip);
        }
        if (clip.w > 0 && clip.h > 0) {
            const float in = fading ? fade.Value() : 1.0f;
            if (leaving) {
                // Under a new picture, whole; with none coming, fading out.
                DrawBackdrop(renderer, *leaving, backdrop ? 1.0f : 1.0f - in);
            }
            if (backdrop) {
                DrawBackdrop(renderer, *backdrop, in);
            }
        }
        renderer.SetClipRect(previous);
    }
    Container::Draw(renderer);
}

void DetailsPanelWidget::ReleaseCachedTextures()
{
    Container::ReleaseCachedTextures();
    backdrop.reset();
    leaving.reset();
}

}  // namespace sdl
