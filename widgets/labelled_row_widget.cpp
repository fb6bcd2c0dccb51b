// SPDX-License-Identifier: Zlib
#include "widgets/labelled_row_widget.h"

#include <algorithm>

#include "app/settings.h"
#include "events/event_manager.h"
#include "render/irenderer.h"
#include "render/itexture.h"
#include "resources/text_texture.h"
#include "widgets/focus.h"
#include "widgets/focus_ring.h"
#include "widgets/theme_change.h"

namespace sdl {

LabelledRowWidget::LabelledRowWidget(const std::string& captionText)
    : font(Settings.theme.defaultFont), caption(captionText)
{
}

void LabelledRowWidget::SetCaption(const std::string& text)
{
    caption = text;
    cachedTextures.clear();
    Layout();
    redrawRequested = true;
}

float LabelledRowWidget::WantedFieldWidth() const
{
    if (fieldWidth > 0.0f) {
        return fieldWidth;
    }
    const float natural = Field()->GetNaturalSize().w;
    return natural > 0.0f ? natural : (size.w - 2.0f * padding) * 0.5f;
}

// As a choice row gives its label room: its own width while the field fits beside it, down to
// half the row when it does not.
float LabelledRowWidget::CaptionRoom() const
{
    const float inner = std::max(size.w - 2.0f * padding, 0.0f);
    const auto captionWidth = static_cast<float>(MeasureTextWidth(font, caption));
    if (Field() == nullptr) {
        return std::min(captionWidth, inner);
    }
    return std::min(captionWidth, std::max(inner * 0.5f, inner - padding - WantedFieldWidth()));
}

void LabelledRowWidget::Layout()
{
    Widget* field = Field();
    if (field == nullptr) {
        return;
    }
    if (field->accessibleName.empty() || field->accessibleName == namedField) {
        field->accessibleName = caption;
        namedField = caption;
    }
    const float inner = std::max(size.w - 2.0f * padding, 0.0f);
    const float room = std::max(inner - (caption.empty() ? 0.0f : CaptionRoom() + padding), 0.0f);
    const float width = std::min(WantedFieldWidth(), room);
    const float height = std::max(size.h - padding, 0.0f);
    const Point at{size.w - padding - width, padding * 0.5f};
    if (field->position.x != at.x || field->position.y != at.y) {
        field->SetPosition(at);
    }
    if (field->size.w != width || field->size.h != height) {
        field->SetSize(Size{width, height});
    }
    field->Layout();
}

void LabelledRowWidget::PrepareForFrame()
{
    Layout();  // a field added, or given another width, since the last frame
}

void LabelledRowWidget::OnSizeChanged(const Size& newSize)
{
    FocusContainer::OnSizeChanged(newSize);
    Layout();
}

void LabelledRowWidget::CreateCachedTextures(IRenderer& renderer)
{
    const float room = CaptionRoom();
    if (caption.empty() || room < 1.0f) {
        return;
    }
    // A caption that fits is drawn whole: fitting to its own measured width could cut it.
    const bool fits = room >= static_cast<float>(MeasureTextWidth(font, caption));
    const auto maximumWidth = static_cast<std::int32_t>(fits ? std::max(size.w, room + 1.0f) : room);
    ITexture* text = CreateTextTexture(renderer, font, caption, maximumWidth, true);
    if (text != nullptr) {
        AddCachedTexture(text, Point{padding, (size.h - text->GetRect().h) * 0.5f});
    }
}

void LabelledRowWidget::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    // While a focus highlight moves here, the container that moves it draws the focus look.
    const bool ownFocusLook = FocusedLeaf(*this) != nullptr && !FocusLookMoving(*this);
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::UnderContent);
    }
    FocusContainer::Draw(renderer);
    if (ownFocusLook) {
        DrawFocusLook(renderer, GetAbsoluteRect(), FocusLayer::OverContent);
    }
}

void LabelledRowWidget::DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer)
{
    DrawMenuFocusLook(renderer, rect, layer);
}

void LabelledRowWidget::OnThemeChanged(const Theme& previous)
{
    RestyleThemeFont(font, previous);
    FocusContainer::OnThemeChanged(previous);
}

}  // namespace sdl
