#include "widgets/label_widget.h"

#include "app/log.h"
#include "app/settings.h"
#include "render/irenderer.h"
#include "resources/text_texture.h"

namespace sdl {

LabelWidget::LabelWidget()
{
    textStyle.font = Settings.theme.defaultFont;
    ParseHorizontalAlignment(textStyle.horizontalAlign);
    ParseVerticalAlignment(textStyle.verticalAlign);
}

std::int32_t LabelWidget::GetPreferredHeight()
{
    return static_cast<std::int32_t>(static_cast<double>(textStyle.font.height) * 1.5);
}

std::int32_t LabelWidget::MaximumTextWidth() const
{
    const Insets& insets = textStyle.insets;
    return static_cast<std::int32_t>(size.w - static_cast<float>(insets.right + insets.left));
}

void LabelWidget::SetText(const std::string& newText)
{
    text = newText;
    cachedTextures.clear();
}

void LabelWidget::CreateCachedTextures(IRenderer& renderer)
{
    if (text.empty()) {
        return;
    }
    ITexture* texture = CreateTextTexture(renderer, textStyle.font, text, MaximumTextWidth(), textStyle.ellipsis);
    if (texture == nullptr) {
        Log("LabelWidget::CreateCachedTextures, RenderTextToTexture failed, text=%s\n", text.c_str());
        return;
    }
    const Rect placed = AlignContent(texture->GetRect(), textStyle.insets);
    AddCachedTexture(texture, Point{placed.x, placed.y});
}

}  // namespace sdl
