#pragma once
// One line of text, rendered once into a texture and shortened (never wrapped) to fit.

#include <cstdint>
#include <string>

#include "widgets/widget.h"

namespace sdl {

class LabelWidget : public Widget {
public:
    // Takes its font from the theme as it is at this moment.
    LabelWidget();

    std::int32_t GetPreferredHeight() override;
    void CreateCachedTextures(IRenderer& renderer) override;

    // Stores the text and drops the texture, also when the text is unchanged.
    void SetText(const std::string& newText);
    // The width left for the text between the insets, truncated toward zero.
    std::int32_t MaximumTextWidth() const;

    std::string text;
    TextStyle textStyle{FontSpec{}, "", "", Insets{}};
};

}  // namespace sdl
