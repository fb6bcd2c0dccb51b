#pragma once
// Lays its children out in a column (vertical) or a row (horizontal): insets around, spacing
// between, each child's own length along the box unless it has a stretch factor (then the
// length left over is shared by the factors), and across the box either stretched or aligned.
// It lays out again when its own size changes, and before the next frame when a child was
// added, hidden, shown or resized (see PrepareFrame): nobody needs to call Layout by hand.

#include <cstdint>
#include <map>
#include <vector>

#include "app/style.h"
#include "widgets/focus_container.h"
#include "widgets/item_view.h"

namespace sdl {

enum class BoxAlignment : std::int32_t { Start = 0, Center = 1, End = 2, Stretch = 3 };

class BoxWidget : public FocusContainer {
public:
    explicit BoxWidget(Orientation boxOrientation = Orientation::Vertical);

    // A share of the length left over; 0 (the default) keeps the child's own length.
    void SetStretch(const Widget& child, float factor);
    float StretchOf(const Widget& child) const;

    void Layout() override;
    void OnSizeChanged(const Size& newSize) override;
    void PrepareForFrame() override;

    Orientation orientation;
    float spacing = 0.0f;
    Insets insets;
    BoxAlignment alignment = BoxAlignment::Stretch;  // across the box

private:
    bool Vertical() const { return orientation == Orientation::Vertical; }
    float OwnLength(Widget& child) const;
    float SpareLength(const std::vector<Widget*>& shown, float along) const;
    void Place(Widget& child, float cursor, float length, float crossStart, float across) const;
    bool ChildrenChangedSinceLayout() const;

    std::map<const Widget*, float> stretch;
    // Each child as the last layout saw it.
    struct LaidOutChild {
        const Widget* child = nullptr;
        Size size;
        bool visible = true;
    };
    std::vector<LaidOutChild> laidOut;
};

}  // namespace sdl
