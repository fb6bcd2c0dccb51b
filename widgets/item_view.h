#pragma once
// What lists and grids share: a run of items with one current item that holds the focus while
// the view does, moves by direction and by page with the matching feedback events, scrolls so
// the current item is wholly visible, and draws only the items inside its rectangle, clipped.
//
// Items are either the view's children (added with Add<T> or AddChild, indexed in order) or
// come from a data source (a count and a function that makes the widget for an index): then
// only the items near the visible window exist, made when they come near and destroyed (with
// their textures) when they are far away; those kept near but out of sight hold no textures.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "feedback/feedback_tables.h"
#include "widgets/focus_container.h"

namespace sdl {

enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };

class ItemView : public FocusContainer {
public:
    using ItemFactory = std::function<std::unique_ptr<Widget>(std::int32_t index)>;

    // Replaces the items by `count` items that `factory` makes on demand.
    void SetDataSource(std::int32_t itemCount, ItemFactory makeItem);
    std::int32_t ItemCount() const;
    // The item at the index, or null (out of range, or not made at the moment).
    Widget* ItemAt(std::int32_t index) const;
    std::int32_t IndexOf(const Widget& item) const;
    std::int32_t CurrentIndex() const { return current; }
    // Makes the index (clamped) the current item and scrolls to it; the focus follows when the
    // view holds it. No feedback event.
    void SetCurrentIndex(std::int32_t index);
    // How many items exist right now (all of them without a data source).
    std::int32_t MadeItemCount() const { return static_cast<std::int32_t>(children.size()); }

    bool OnAction(Action action) override;
    void Draw(IRenderer& renderer) override;
    Point GetChildOffset() override { return Point{-scroll.x, -scroll.y}; }
    Widget* FocusEntry() override;
    void OnFocusEntered(Widget& child) override;
    bool ClipsChildren() const override { return true; }
    bool RemembersFocus() const override { return true; }
    void OnSizeChanged(const Size& newSize) override;

    std::function<void(std::int32_t index)> onSelect;  // Select on the current item (kSelectEvent)
    std::function<void()> onBack;                      // Back (kBackEvent); unset: Back goes on up
    std::function<void(std::int32_t index)> onCurrentChanged;
    bool wrap = false;                 // past the last item comes the first
    float spacing = 0.0f;              // between items
    Size itemSize{0.0f, 0.0f};         // data-source items, grid cells
    std::int32_t itemsKeptAround = 4;  // made beyond each side of the visible ones

protected:
    // The item's rectangle relative to the start of the content (before scrolling).
    virtual Rect ItemRect(std::int32_t index) const = 0;
    // The item reached from `index` by one step in the direction; -1 at an edge. Only called
    // for directions the view moves along.
    virtual std::int32_t StepFrom(std::int32_t index, Action direction) const = 0;
    // Where a step past an edge lands when the view wraps.
    virtual std::int32_t WrapFrom(std::int32_t index, Action direction) const = 0;
    virtual bool MovesAlong(Action direction) const = 0;
    // How many items one PageUp or PageDown moves.
    virtual std::int32_t PageStep() const = 0;
    // First and last index whose rectangles meet the visible window; first > last when none.
    virtual std::pair<std::int32_t, std::int32_t> VisibleRange() const = 0;
    // Brings the item wholly into view (both axes, the least movement), never scrolling past
    // the end of the content.
    virtual void ScrollToShow(const Rect& item);
    // The extent of all items together: up to the end of the last one.
    virtual Size ContentSize() const;
    // Gives the children of a view without data source their places.
    virtual void PlaceChildren() {}
    // Whether the view's pages run left and right (their feedback is horizontal scrolling).
    virtual bool PagesHorizontally() const { return false; }
    // Gives an item its rectangle, touching it only when that changed.
    void PlaceItem(std::int32_t index, Widget& item) const;

    bool HasDataSource() const { return static_cast<bool>(factory); }
    std::int32_t StaticCount() const { return static_cast<std::int32_t>(children.size()); }

    Point scroll;

private:
    bool Step(Action direction);
    bool Page(std::int32_t delta);
    void MoveTo(std::int32_t index, FeedbackEvent event);
    void Refresh();
    void MakeNearItems();
    void ReleaseFarItems();
    bool HasGeometricFocusAbove() const;
    void FollowWithFocus(bool holdsFocus);

    std::int32_t current = 0;
    std::int32_t count = 0;
    ItemFactory factory;
    std::map<std::int32_t, Widget*> made;  // data source: index -> item (a child, owned)
};

}  // namespace sdl
