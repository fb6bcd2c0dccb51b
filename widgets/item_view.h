// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// What lists and grids share: a run of items with one current item that holds the focus while
/// the view does, moves by direction and by page with the matching feedback events, scrolls so
/// the current item is wholly visible (and, by default, one more item beyond it: see
/// ScrollContext), and draws only the items inside its rectangle, clipped.
///
/// Motion: a move by the user changes the current item, the focus and the scroll at once;
/// what is drawn glides from the old scroll to the new over MotionSettings.scrollMs (pageMs for
/// a page), and the focus highlight slides with it, over the same time, so that the two arrive
/// together (see focus.h). A move while the view glides goes on from where it is.
/// SetCurrentIndex and changes of the items show at once.
///
/// Items are either the view's children (added with Add<T> or AddChild, indexed in order) or
/// come from a data source (a count and a function that makes the widget for an index): then
/// only the items near the visible window exist, made when they come near and destroyed (with
/// their textures) when they are far away; those kept near but out of sight hold no textures.
/// A data source whose items change while shown tells the view with ItemsInserted,
/// ItemsRemoved and ItemsChanged, which keep the user's place. A view that held the focus when
/// its last item went takes it back on its current item when items come again, unless the
/// focus went elsewhere meanwhile.
///
/// Counts and indices are 32-bit, and any count a data source gives works: index arithmetic
/// is done in 64 bits, and places in the content are doubles (exact for every item), while
/// the made items get window places relative to the scrolled window, which stay small floats.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../feedback/feedback_tables.h"
#include "caption_placement.h"
#include "fast_travel.h"
#include "focus_container.h"

namespace sdl {

/// The direction a list or box runs in.
enum class Orientation : std::int32_t {
    Vertical = 0,   ///< top to bottom
    Horizontal = 1  ///< left to right
};

/// A place in the content of a view, before scrolling.
struct ContentPoint {
    double x = 0.0;  ///< from the content's left edge
    double y = 0.0;  ///< from the content's top edge
};

/// A place in the content moves as two numbers.
template <>
struct MotionTraits<ContentPoint> {
    static constexpr std::size_t kSize = 2;  ///< numbers in the value
    /// The value as numbers.
    static std::array<double, kSize> ToArray(const ContentPoint& p) { return {p.x, p.y}; }
    /// The numbers as a value.
    static ContentPoint FromArray(const std::array<double, kSize>& a) { return ContentPoint{a[0], a[1]}; }
};

/// How much a list or grid shows around its current item when it scrolls to it.
enum class ScrollContext : std::int32_t {
    Edge = 0,     ///< the least movement: the current item just inside the edge it came to
    OneItem = 1,  ///< one more item beyond the current one, where there is one and it fits
    Centered = 2  ///< the current item on the view's middle line (its row, in a grid), as far as the content reaches
};
/// A rectangle in the content of a view, before scrolling.
struct ContentRect {
    double x = 0.0;  ///< left edge
    double y = 0.0;  ///< top edge
    double w = 0.0;  ///< width
    double h = 0.0;  ///< height
};

/// Base of the lists and grids: items that are children or made on demand, one of them current, scrolled into view.
class ItemView : public FocusContainer {
public:
    /// Makes the item at an index when it comes near the visible window.
    using ItemFactory = std::function<std::unique_ptr<Widget>(std::int32_t index)>;

    /// Replaces the items by `count` items that `factory` makes on demand. The first becomes
    /// the current item, and takes the focus when the view held it (a list that opens a folder
    /// from its own onSelect goes on with the folder's first entry).
    void SetDataSource(std::int32_t itemCount, ItemFactory makeItem);
    /// `count` items came in at `first`. This call and the two below keep the user's place: the current item stays
    /// current and where it shows (the nearest remaining one takes its place when it goes, the
    /// one after it when both are as near), the focus stays on it, items in the range are made
    /// again and the others kept. A range outside the items, or a view without a data source,
    /// is refused with a logged line.
    void ItemsInserted(std::int32_t first, std::int32_t count);
    /// `count` items from `first` went away (see ItemsInserted).
    void ItemsRemoved(std::int32_t first, std::int32_t count);
    /// The items from `first` to `last` (inclusive) changed (see ItemsInserted).
    void ItemsChanged(std::int32_t first, std::int32_t last);
    /// How many items there are, made or not.
    std::int32_t ItemCount() const;
    /// The item at the index, or null (out of range, or not made at the moment).
    Widget* ItemAt(std::int32_t index) const;
    /// The index of an item that exists now, or -1.
    std::int32_t IndexOf(const Widget& item) const;
    /// An item's place among all the items, made or not.
    AccessiblePosition GetChildPosition(const Widget& child) const override;
    /// The current item's index, -1 while there are no items.
    std::int32_t CurrentIndex() const { return current; }
    /// Makes the index (clamped) the current item and scrolls to it; the focus follows when the
    /// view holds it. No feedback event.
    void SetCurrentIndex(std::int32_t index);
    /// Bytes of textures the made items hold now (see textureBudgetBytes).
    std::size_t HeldItemTextureBytes() const;
    /// How many items exist right now (all of them without a data source).
    std::int32_t MadeItemCount() const { return static_cast<std::int32_t>(children.size()); }

    bool OnAction(Action action) override;
    /// Select and Back where onSelect and onBack are set, for the current item (a list's row,
    /// a grid's tile).
    void DescribeActions(std::vector<ActionHint>& hints) const override;
    /// Draws only the items in sight, clipped to the view.
    void Draw(IRenderer& renderer) override;
    /// Moves the view's own children by the scroll; a data source's items are placed scrolled already.
    Point GetChildOffset() override;
    /// How far the items are drawn from their places while the view glides to a new scroll.
    Point DrawOffset() const override;
    Widget* FocusEntry() override;
    void OnFocusEntered(Widget& child) override;
    bool ClipsChildren() const override { return true; }
    bool RemembersFocus() const override { return true; }
    /// Places the items again for the new size.
    void OnSizeChanged(const Size& newSize) override;
    /// Places and makes the items, and tells onCurrentChanged of a current item it has not
    /// heard of yet (the first one, bound before or after the items came).
    void PrepareForFrame() override;

    /// Fast travel for items sorted by title (fast_travel.h): `titleOf` gives the title of the
    /// item at an index, and the items must be in the order of their folded titles, so that the
    /// items of each initial lie together. Then NextLetter and PreviousLetter jump by initial,
    /// LetterStrip (a long press of a shoulder) opens the jump-to-letter strip, the position
    /// indicator shows while the view moves fast (held moves, pages, jumps), and a held
    /// direction stops at each initial (stopAtLetters). An empty function turns it all off.
    void SetSortedByTitle(std::function<std::string(std::size_t index)> titleOf);
    /// Opens the jump-to-letter strip over the view, the current item's initial chosen; false
    /// when the view is not sorted by title or has no items.
    bool OpenLetterStrip();
    /// The jump-to-letter strip while it is open, else null.
    LetterStripWidget* OpenedLetterStrip() const;
    /// The position indicator while it shows, else null.
    PositionIndicatorWidget* ShownPositionIndicator() const;
    /// An open strip takes the actions first; otherwise as any focus container.
    bool HandleAction(Action action) override;
    /// The items' textures, and the strip's and the indicator's.
    void ReleaseCachedTextures() override;
    /// The items' restyle, and the strip's and the indicator's textures.
    void OnThemeChanged(const Theme& previous) override;

    /// Every tile among the items (TileWidget) shows its caption at `placement` from now on,
    /// those made later by the data source included. Until this is called the tiles keep
    /// their own placement.
    void SetTileCaptions(CaptionPlacement placement);
    /// What SetTileCaptions asked for; empty until it is called.
    std::optional<CaptionPlacement> TileCaptions() const { return tileCaptions; }

    /// Something beside the program that follows the current item (a details panel): told of
    /// each new current item as onCurrentChanged is (the first one included, whenever it is
    /// bound), independently of it and of the other observers.
    using CurrentObserver = std::function<void(std::int32_t index)>;
    /// Adds an observer and tells it of the current item before the next frame at the latest;
    /// the number returned takes it back (StopObservingCurrent).
    std::uint64_t ObserveCurrent(CurrentObserver observer);
    /// Takes back an observer; an unknown number changes nothing.
    void StopObservingCurrent(std::uint64_t id);

    std::function<void(std::int32_t index)> onSelect;  ///< Select on the current item (kSelectEvent)
    std::function<void()> onBack;                      ///< Back (kBackEvent); unset: Back goes on up
    /// Called once for each new current item, before the frame that shows it at the latest:
    /// the first one included, and again when the current item is made anew (a new data
    /// source, ItemsChanged over it, the item removed).
    std::function<void(std::int32_t index)> onCurrentChanged;
    bool wrap = false;                 ///< past the last item comes the first
    float spacing = 0.0f;              ///< between items
    Size itemSize{0.0f, 0.0f};         ///< data-source items, grid cells
    std::int32_t itemsKeptAround = 4;  ///< made beyond each side of the visible ones
    /// Data source: how many items past the visible ones in the direction of travel (the last
    /// move's) are made and told to PrepareAhead, such as the next page; 0: none.
    std::int32_t loadAhead = 0;
    /// Data source: the most bytes of textures (4 per pixel, pictures decoded but not yet made
    /// textures included) the made items hold together. With a budget, an item that leaves sight
    /// keeps its textures (only its unfinished work stops), so that it shows at once when it
    /// comes back; while the items hold more, those farthest from the current item let go of
    /// theirs first, and an item in sight or loaded ahead (see loadAhead) never does, so the
    /// items may hold more than a budget smaller than those. 0: no budget, and an item lets go
    /// of its textures as it leaves sight.
    std::size_t textureBudgetBytes = 0;
    ScrollContext scrollContext = ScrollContext::OneItem;  ///< what shows around the current item
    /// Sorted by title: a direction held faster than the base repeat rests on the first item of
    /// each initial it reaches for one base repeat (fast_travel.h), so a stop there is possible.
    bool stopAtLetters = true;
    /// The word the hint bar shows for Select on an item ("Open", "Play"); "Select" by default.
    std::string selectWord = "Select";

protected:
    /// The item's rectangle relative to the start of the content (before scrolling).
    virtual ContentRect ItemRect(std::int32_t index) const = 0;
    /// The item reached from `index` by one step in the direction; -1 at an edge. Only called
    /// for directions the view moves along.
    virtual std::int32_t StepFrom(std::int32_t index, Action direction) const = 0;
    /// Where a step past an edge lands when the view wraps.
    virtual std::int32_t WrapFrom(std::int32_t index, Action direction) const = 0;
    /// Whether a direction steps through the items (the others leave the view).
    virtual bool MovesAlong(Action direction) const = 0;
    /// How many items one PageUp or PageDown moves.
    virtual std::int32_t PageStep() const = 0;
    /// First and last index whose rectangles meet the visible window; first > last when none.
    virtual std::pair<std::int32_t, std::int32_t> VisibleRange() const = 0;
    /// The same for the window scrolled to `at`; by default the visible window's, so that a view
    /// that does not say draws only what shows at its scroll while it glides.
    virtual std::pair<std::int32_t, std::int32_t> VisibleRangeAt(const ContentPoint& at) const
    {
        static_cast<void>(at);
        return VisibleRange();
    }
    /// Brings the item wholly into view (both axes, the least movement; centred on the middle
    /// line with ScrollContext::Centered), never scrolling past the end of the content. With
    /// ScrollContext::OneItem the view asks for the item with its neighbours.
    virtual void ScrollToShow(const ContentRect& item);
    /// The extent of all items together: up to the end of the last one.
    virtual ContentPoint ContentEnd() const;
    /// Gives the children of a view without data source their places.
    virtual void PlaceChildren() {}
    /// Whether the view's pages run left and right (their feedback is horizontal scrolling).
    virtual bool PagesHorizontally() const { return false; }
    /// Gives an item its rectangle, touching it only when that changed: in the content for the
    /// view's own children, relative to the scrolled window for a data source's.
    void PlaceItem(std::int32_t index, Widget& item) const;
    /// Gives an item the rectangle, touching its position and size only when they change.
    static void Place(Widget& item, const ContentRect& rect);

    /// True when the items come from SetDataSource rather than from children.
    bool HasDataSource() const { return static_cast<bool>(factory); }
    /// How many children the view has (its items without a data source).
    std::int32_t StaticCount() const { return static_cast<std::int32_t>(children.size()); }
    /// An index computed in a wider type, brought into [0, ItemCount() - 1].
    std::int32_t ClampIndex(double index) const;

    /// How far the content is scrolled: the content point at the view's top left.
    ContentPoint scroll;

private:
    struct MadeItem {
        Widget* widget = nullptr;  ///< a child, owned
        bool inSight = true;       ///< drawn, or not let go of its textures since
    };

    /// How the picture follows one move by the user.
    struct Glide {
        LoopClock::duration duration{};  ///< none: it shows at once
        CubicBezier curve;
    };

    bool Step(Action direction);
    bool Page(std::int32_t delta);
    /// NextLetter, PreviousLetter and the strip's jump: to `target`, or the end-of-list
    /// feedback when it is -1.
    bool Jump(std::int32_t target);
    /// After a move by the user that came `sinceLast` after the one before, from `from`.
    void AfterTravel(std::int32_t from, LoopClock::duration sinceLast, bool fast);
    /// The glide of a move whose own time is `time`: eased, or even for a held direction.
    Glide NextGlide(std::int32_t timeMs);
    void MoveTo(std::int32_t index, FeedbackEvent event, const Glide& glide);
    /// Places the items and scrolls to the current one; a scroll that changes glides (with no
    /// glide, as in the overload without one, it shows at once).
    void Refresh(const Glide& glide);
    void Refresh();
    /// The current item's rectangle, widened by the context the view keeps around it.
    ContentRect RectToShow() const;
    /// The items drawn now: those at the scroll and, while the view glides, those on its way.
    std::pair<std::int32_t, std::int32_t> ShownRange() const;
    void DrawItems(IRenderer& renderer);
    void MakeNearItems();
    void ReleaseFarItems();
    void ReleaseOutOfSightTextures();
    /// Lets the items out of sight, farthest from the current one first, go of their textures
    /// until the made items hold no more than textureBudgetBytes.
    void KeepWithinTextureBudget();
    /// The items past the visible ones in the direction of travel, loadAhead of them, clamped to
    /// the items; first > last when none.
    std::pair<std::int64_t, std::int64_t> AheadRange() const;
    void PrepareItemsAhead();
    bool HasGeometricFocusAbove() const;
    bool HoldsFocus();
    /// Whether the focus stopped at this view when its items went (the path of active children
    /// from the top of the tree still ends here): it is the view's to take back.
    bool FocusLeftWithItems();
    void FollowWithFocus(bool holdsFocus);
    void ReportCurrent();
    /// The current item is made anew: onCurrentChanged and the observers hear of it again.
    void ForgetReported();
    /// Gives a tile among the items the placement SetTileCaptions asked for.
    void ApplyTileCaptions(Widget& item) const;

    struct Observer {
        std::uint64_t id = 0;
        CurrentObserver tell;
        std::int32_t reported = -1;  ///< the current item it last heard of; -1: none
    };
    bool AcceptsChange(const char* operation, bool valid, const char* range, std::int32_t first,
                       std::int32_t second) const;
    /// Runs a change of the data source's items, then keeps the current item where it showed.
    void KeepPlace(const std::function<void()>& change);
    /// Destroys the made items in [from, to).
    void DropMade(std::int64_t from, std::int64_t to);
    /// Moves the made items at `from` and after by `by` places.
    void RenumberMade(std::int32_t from, std::int64_t by);

    std::int32_t current = 0;
    std::int32_t travel = 0;  ///< the last move's direction through the items: -1, 0 or 1
    std::int32_t dataCount = 0;
    std::int32_t reported = -1;       ///< the current item onCurrentChanged last heard of; -1: none
    bool focusedWhenEmptied = false;  ///< held the focus when its last item went
    ItemFactory factory;
    std::map<std::int32_t, MadeItem> made;   ///< data source: index -> item
    Animated<ContentPoint> scrollLag;        ///< the scroll drawn minus `scroll`, easing to nothing
    LoopClock::time_point lastMove;          ///< when the user last moved, on the animation clock
    std::unique_ptr<FastTravel> fastTravel;  ///< sorted by title; null otherwise
    std::optional<CaptionPlacement> tileCaptions;
    std::vector<Observer> observers;
    std::uint64_t lastObserverId = 0;
};

}  // namespace sdl
