// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// A search screen as TV users know it: the on-screen keyboard in the left third, on a panel,
/// under the field it types into, with up to six suggestions; the results in the right two
/// thirds, beside the keyboard and never under it, updated after every key.
///
/// @code
///   auto& search = stack.Push<sdl::SearchScreen>("Search");
///   search.SetWords(titles);
///   search.SetSearch([&](const std::string& query) { return Filter(query); },        // the count
///                    [&](std::int32_t i) { return MakeCover(found[i]); });          // one result
/// @endcode
///
/// Moving: the keyboard moves as its own header says, except Right from a row's last key (or
/// the last suggestion of a line), which goes to the results; Left from the results' first
/// column comes back to the keyboard where its highlight was. Select in the results is the
/// results' onSelect. Submit (Start) goes to the results, Back leaves the screen. The query a
/// program sees is the field's text without its trailing spaces (a chosen suggestion adds one,
/// so that the next word can be typed); the program is asked again only when that changes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid_widget.h"
#include "screen_widget.h"

namespace sdl {

class OnScreenKeyboardWidget;
class TextFieldWidget;

/// The keyboard on a panel in the left third, live results in the right two thirds.
class SearchScreen : public ScreenWidget {
public:
    /// Tells the program the query; it answers how many results it has for it.
    using Query = std::function<std::int32_t(const std::string& query)>;

    /// A field with `placeholder` (shown while empty), its keyboard and an empty results grid.
    explicit SearchScreen(const std::string& placeholder = "Search");
    ~SearchScreen() override;
    SearchScreen(const SearchScreen&) = delete;
    SearchScreen& operator=(const SearchScreen&) = delete;

    /// The program's search: asked now for the current query, and again after every key that
    /// changes it; each result is made by `makeResult` when it comes into sight.
    void SetSearch(Query query, ItemView::ItemFactory makeResult);
    /// The words the suggestions complete from.
    void SetWords(const std::vector<std::string>& words);
    /// The query as the program last saw it.
    const std::string& CurrentQuery() const { return query; }

    /// The field the keyboard types into.
    TextFieldWidget& Field() { return *field; }
    /// The keyboard.
    OnScreenKeyboardWidget& Keyboard() { return *keyboard; }
    /// The results: a grid whose onSelect, columns and spacing the program may set.
    GridWidget& Results() { return *results; }

    /// Right at the keyboard's edge, Submit, Back: see the file comment; the rest as a screen.
    bool HandleAction(Action action) override;
    /// The left third for the field and keyboard, the right two thirds for the results.
    void Layout() override;
    /// The panel behind the keyboard, then the children.
    void Draw(IRenderer& renderer) override;
    /// The panel (and the keyboard on it) takes the new theme's card colour where it kept the old one's.
    void OnThemeChanged(const Theme& previous) override;

    Color panelColor =
        0xFF202020;        ///< 0xAARRGGBB behind the field and keyboard; the theme's card colour under the TV look
    float margin = 24.0f;  ///< around the panel and the results, in pixels (scaled by the TV look)

private:
    void RunQuery();
    bool KeyboardAtRightEdge() const;
    bool Focused(const Widget& widget);
    void MoveFocusInto(Widget& part);

    TextFieldWidget* field;            ///< owned as a child
    OnScreenKeyboardWidget* keyboard;  ///< owned as a child
    GridWidget* results;               ///< owned as a child
    Query search;
    ItemView::ItemFactory makeResult;
    std::string query;
    Rect panel;          ///< the left column's panel, relative to the screen
    bool asked = false;  ///< the program has seen a query
};

}  // namespace sdl
