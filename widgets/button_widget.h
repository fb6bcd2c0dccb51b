#pragma once
// A label that takes the focus: Select runs its callback and signals the Ok feedback event.
// Focused, it draws the theme's focus look (fill, text colour, thick outline); its text is
// rendered again only when its own focus state changed. Its text is centred vertically by
// default (a plain label keeps it at the top); SetVerticalAlignment changes that.

#include <functional>
#include <string>

#include "widgets/label_widget.h"

namespace sdl {

class ButtonWidget : public LabelWidget {
public:
    explicit ButtonWidget(const std::string& label = "", std::function<void()> onSelected = {});

    bool IsFocusable() override { return focusable; }
    // Select runs onSelect (when set) and signals kSelectEvent; every other action is left.
    bool HandleAction(Action action) override;
    void Draw(IRenderer& renderer) override;
    void CreateCachedTextures(IRenderer& renderer) override;

    std::function<void()> onSelect;
    bool focusable = true;
    // A fill behind the text when not focused (covers, tiles); none by default.
    bool filled = false;
    Color fillColor = 0x303030;

private:
    void DrawFocusOutline(IRenderer& renderer) const;

    bool texturesFocused = false;  // the focus state the cached text was rendered for
};

}  // namespace sdl
