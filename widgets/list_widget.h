// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A vertical or horizontal list of any widgets, one of them current. Up and Down (Left and Right
/// when horizontal) move through it; without a data source its items keep their own length along
/// the list (their preferred height when they have none) and take the list's width (or height).
/// Items from a data source are all `itemSize` long (40 pixels when unset).

#include "item_view.h"

namespace sdl {

/// A vertical or horizontal list of any widgets, one of them current.
class ListWidget : public ItemView {
public:
    /// An empty list running in the given direction.
    explicit ListWidget(Orientation listOrientation = Orientation::Vertical);

    Orientation orientation;  ///< the direction the items follow one another

protected:
    ContentRect ItemRect(std::int32_t index) const override;
    std::int32_t StepFrom(std::int32_t index, Action direction) const override;
    std::int32_t WrapFrom(std::int32_t index, Action direction) const override;
    /// Up and Down for a vertical list, Left and Right for a horizontal one.
    bool MovesAlong(Action direction) const override;
    std::int32_t PageStep() const override;
    std::pair<std::int32_t, std::int32_t> VisibleRange() const override;
    std::pair<std::int32_t, std::int32_t> VisibleRangeAt(const ContentPoint& at) const override;
    void PlaceChildren() override;
    bool PagesHorizontally() const override { return orientation == Orientation::Horizontal; }

private:
    bool Vertical() const { return orientation == Orientation::Vertical; }
    float Along(const Size& extent) const { return Vertical() ? extent.h : extent.w; }
    float Across(const Size& extent) const { return Vertical() ? extent.w : extent.h; }
    double Start(const ContentRect& rect) const { return Vertical() ? rect.y : rect.x; }
    double Length(const ContentRect& rect) const { return Vertical() ? rect.h : rect.w; }
    ContentRect Make(double start, double length) const;
    /// Data source: the length of one item plus the spacing (at least a pixel).
    double Pitch() const;
};

}  // namespace sdl
