// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Lays its children out in a column (vertical) or a row (horizontal): insets around, spacing
/// between, each child's own length along the box unless it has a stretch factor (then the
/// length left over is shared by the factors), and across the box either stretched or aligned.
/// A child's own size is the one the program gave it; where that is 0 the box uses what the
/// child asks for (its preferred height along a column, else its natural size, such as a
/// label's text). A child whose height follows its width (a paragraph) is asked again once it
/// has its width, and the children are placed once more. Aligned, a child keeps its own size across the box, also when
/// the box has none yet or is narrower (it then sticks out, centred or at its edge, like aligned content). It lays out
/// again when its own size changes, and before the next frame when a child was added, hidden, shown or resized (see
/// PrepareFrame): nobody needs to call Layout by hand.

#include <cstdint>
#include <map>
#include <vector>

#include "../app/style.h"
#include "focus_container.h"
#include "item_view.h"

namespace sdl {

/// Where a child lies across a box that is wider (or taller) than the child.
enum class BoxAlignment : std::int32_t {
    Start = 0,   ///< at the left (top) edge
    Center = 1,  ///< in the middle
    End = 2,     ///< at the right (bottom) edge
    Stretch = 3  ///< as wide (tall) as the box
};

/// Lays its children out in a column or a row, laying out again whenever that is needed.
class BoxWidget : public FocusContainer {
public:
    /// An empty box running in the given direction.
    explicit BoxWidget(Orientation boxOrientation = Orientation::Vertical);

    /// A share of the length left over; 0 (the default) keeps the child's own length.
    void SetStretch(const Widget& child, float factor);
    /// The child's stretch factor; 0 when none was set.
    float StretchOf(const Widget& child) const;

    /// Places the shown children along the box as described for the class.
    void Layout() override;
    /// Lays the children out again for the new size.
    void OnSizeChanged(const Size& newSize) override;
    void PrepareForFrame() override;

    Orientation orientation;                         ///< a column (vertical) or a row (horizontal)
    float spacing = 0.0f;                            ///< pixels between two children
    Insets insets;                                   ///< space kept free around the children
    BoxAlignment alignment = BoxAlignment::Stretch;  ///< across the box

private:
    bool Vertical() const { return orientation == Orientation::Vertical; }
    /// The child's own size: what the program last gave it, not what a layout did.
    Size OwnSize(const Widget& child) const;
    /// A size with 0 in a direction replaced by what the child asks for there.
    static Size Wished(Widget& child, Size own);
    float OwnLength(const Size& wished) const;
    float SpareLength(const std::vector<Widget*>& shown, const std::vector<Size>& wished, float along) const;
    void Place(Widget& child, const Size& wished, float cursor, float length, float crossStart, float across) const;
    bool ChildrenChangedSinceLayout();
    /// One pass of Layout; true when a child that asked for its height asks for another now
    /// that it has its width.
    bool LayOutOnce();

    std::map<const Widget*, float> stretch;
    /// Each child as the last layout saw it.
    struct LaidOutChild {
        const Widget* child = nullptr;
        Size size;
        bool visible = true;
        Size own;      ///< the program's size for it; 0 where it gave none
        Size natural;  ///< what it asked for where it has no own size
    };
    std::vector<LaidOutChild> laidOut;
    bool layoutDue = false;  ///< a stretch factor changed
};

}  // namespace sdl
