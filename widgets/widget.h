// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Base of every element of the widget tree: a rectangle relative to its parent with flags,
/// two content alignments, and a list of pre-rendered textures drawn at fixed offsets.
///
/// Threads: the widget tree belongs to the thread that runs the event loop, and nothing in it
/// is locked. Another thread never touches a widget; it hands its result to the loop with
/// Application::Post, which runs it on the loop's thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../app/style.h"
#include "../events/action.h"
#include "../render/render_types.h"
#include "accessible.h"
#include "action_hint.h"

inline namespace padui_names {
struct Theme;
}  // namespace padui_names

namespace sdl {

class IRenderer;

/// Where content sits across the width of its widget.
enum class HorizontalAlignment : std::int32_t {
    Left = 0,   ///< against the left inset
    Right = 1,  ///< against the right inset
    Center = 2  ///< centred between the insets
};
/// Where content sits across the height of its widget.
enum class VerticalAlignment : std::int32_t {
    Top = 0,     ///< against the top inset
    Bottom = 1,  ///< against the bottom inset
    Center = 2   ///< centred between the insets
};

/// The two parts of a focus look: what goes under the widget's content (a fill) and what goes
/// over it (a ring), so that a moving highlight can be drawn with other widgets between them.
enum class FocusLayer : std::int32_t {
    UnderContent = 0,  ///< drawn before the content
    OverContent = 1    ///< drawn after it
};

/// Bytes a texture's pixels take, counted as 4 per pixel of its size.
std::size_t TextureBytes(ITexture& texture);

/// A pre-rendered piece of a widget's look, drawn at the same place every frame.
struct CachedTexture {
    Point offset;        ///< relative to the widget's top-left corner
    TexturePtr texture;  ///< shared: the widget keeps it alive while cached
};

/// Base of every element of the widget tree: a rectangle relative to its parent that draws its cached textures.
class Widget {
public:
    Widget() = default;
    /// A widget destroyed while it is still a child leaves its container first.
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    /// The height a parent's layout gives the widget; 0 when it has no wish of its own.
    virtual std::int32_t GetPreferredHeight() { return 0; }
    /// Whether focus moves may stop at the widget; plain widgets are passed over.
    virtual bool IsFocusable() { return false; }
    /// Offers an action to the widget; true when it used it, so nobody else sees it.
    virtual bool HandleAction(Action action);
    /// The next widget inside this one to take the focus, or null when there is none left.
    virtual Widget* FindNextFocus() { return nullptr; }
    /// The previous widget inside this one to take the focus, or null when there is none left.
    virtual Widget* FindPreviousFocus() { return nullptr; }
    /// Focus fill, then the cached textures (made on demand), then the outline; nothing while
    /// hidden. The fill is left out while a focus highlight moves to the widget (see focus.h).
    virtual void Draw(IRenderer& renderer);
    /// Lets go of the cached textures; Draw makes them again when next needed.
    virtual void ReleaseCachedTextures();
    /// Renders the widget's look into cachedTextures; called by Draw while there are none.
    virtual void CreateCachedTextures(IRenderer& renderer);
    /// Called on an item about to come into sight (a list's next page in the direction of
    /// travel): starts what it needs so that it shows at once, such as a picture loaded in the
    /// background. Does nothing by default.
    virtual void PrepareAhead() {}
    /// Called on an item that left sight but keeps its textures (a list with a texture budget):
    /// stops work started for it that is not done yet, such as a picture on its way. Does
    /// nothing by default.
    virtual void CancelPendingWork() {}
    /// Bytes of the textures the widget holds now, counted as 4 per pixel (decoded pictures not yet
    /// made textures included): by default those of cachedTextures.
    virtual std::size_t HeldTextureBytes() const;
    /// How far the children are shifted inside this widget (scrolling); none by default.
    virtual Point GetChildOffset() { return Point{}; }
    /// Told after SetSize; the default drops the cached textures, which no longer fit.
    virtual void OnSizeChanged(const Size& newSize);
    /// Told after SetPosition, with the place the widget had before.
    virtual void OnPositionChanged(const Point& previousPosition);
    /// Places the children inside the widget; nothing for a widget without any.
    virtual void Layout() {}
    /// Draws one part of the widget's focus look into `rect` (window coordinates), which need
    /// not be the widget's own: a focus highlight moving to this widget draws its look on the
    /// way. The base fills the rectangle with the theme's focusColor under the content.
    virtual void DrawFocusLook(IRenderer& renderer, const Rect& rect, FocusLayer layer);
    /// Told by ApplyTheme (widgets/theme_change.h) once Settings.theme holds another theme,
    /// with the one before it: a widget that copied values from the theme when it was made
    /// takes them again from the new one, each only where it still holds the old theme's value
    /// (RestyleValue, RestyleFont), so what the program set stays. Focus, values and scroll
    /// positions stay. By default it lets go of the cached textures; a container tells its
    /// children too.
    virtual void OnThemeChanged(const Theme& previous);

    /// Stores the size and tells OnSizeChanged.
    void SetSize(const Size& newSize);
    /// Stores the place relative to the parent and tells OnPositionChanged.
    void SetPosition(const Point& newPosition);
    /// Changes the vertical alignment and drops the cached textures laid out for the old one.
    void SetVerticalAlignment(VerticalAlignment alignment);
    /// Changes the horizontal alignment and drops the cached textures laid out for the old one.
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    /// A hidden widget draws nothing, children included.
    void SetVisible(bool value) { visible = value; }
    /// Only sets the flag that Draw shows; moving the focus is the containers' job.
    void SetFocused(bool value) { focused = value; }
    /// Asks for an outline round the widget, drawn while the theme shows outlines.
    void SetDrawOutline(bool value) { drawOutline = value; }
    /// Draws the asked-for outline even when the theme hides outlines.
    void SetForceOutline(bool value) { forceOutline = value; }

    /// The top-left corner in window coordinates, through every parent and its child offset.
    Point GetAbsolutePosition() const;
    /// The widget's rectangle in window coordinates.
    Rect GetAbsoluteRect() const;
    /// Words "left", "right", "center" (and "top", "bottom"); anything else changes nothing.
    void ParseHorizontalAlignment(const std::string& word);
    /// The same for the vertical alignment: "top", "bottom", "center".
    void ParseVerticalAlignment(const std::string& word);
    /// Places content inside the widget by its alignments; relative to the widget's corner.
    Rect AlignContent(const Rect& content, const Insets& insets) const;
    /// The widget shares ownership of the texture from now on.
    void AddCachedTexture(ITexture* texture, const Point& offset);

    /// What narration calls the widget: accessibleName when the program set one, else what the
    /// widget shows (a label's text, a row's setting, a tile's caption); empty by default.
    virtual std::string GetAccessibleName() const { return accessibleName; }
    /// What kind of widget narration tells it is; None by default.
    virtual AccessibleRole GetAccessibleRole() const { return AccessibleRole::None; }
    /// The value narration tells after the name (a row's chosen value); empty by default.
    virtual std::string GetAccessibleValue() const { return {}; }
    /// The widget's place in the nearest list or grid around it (asked of each parent in turn
    /// with GetChildPosition); no place by default.
    virtual AccessiblePosition GetAccessiblePosition() const;
    /// The place of `child` (a child of this widget) among its siblings; no place by default.
    virtual AccessiblePosition GetChildPosition(const Widget& /*child*/) const { return {}; }

    /// The size the widget's content asks for when nobody gave it one (a label's text in its
    /// font); a box lays a child out at it in each direction where the child's size is 0. No
    /// wish (0 by 0) by default.
    virtual Size GetNaturalSize() { return Size{}; }
    /// Adds the actions the widget takes now, each with the word that says what it does, for
    /// the hint bar (widgets/hint_bar_widget.h). The focused widget is asked first, then each
    /// container around it up to the screen stack; the first hint for an action wins. By
    /// default a widget adds none.
    virtual void DescribeActions(std::vector<ActionHint>& /*hints*/) const {}

    /// Whether the widget answers Menu (its context menu) now. Where the focused widget does, a
    /// held Select gives Menu instead (events/long_press.h); no by default.
    virtual bool TakesMenu() const { return false; }

protected:
    /// What Draw puts under the content of a focused widget: the theme's focus fill. Widgets whose
    /// content must stay visible while focused (pictures) draw their own focus look instead.
    virtual void DrawFocusBackground(IRenderer& renderer);

public:
    std::string name;  ///< a label for the application's own use; need not be unique
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;         ///< of the content
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;  ///< of the content
    std::vector<CachedTexture> cachedTextures;                            ///< the pre-rendered look, drawn in order
    bool visible = true;                                                  ///< see SetVisible
    bool focused = false;                                                 ///< see SetFocused
    bool ownedByParent = false;  ///< the container deletes the child when it lets it go
    Widget* parent = nullptr;    ///< not owned
    Point position;              ///< relative to the parent's corner (before its child offset)
    Size size;                   ///< width and height in pixels
    bool drawOutline = false;    ///< see SetDrawOutline
    bool forceOutline = false;   ///< see SetForceOutline
    std::string accessibleName;  ///< the program's own name for narration; empty: what it shows

    /// What a WidgetRef watches: it expires when the widget is destroyed.
    std::weak_ptr<const void> Lifetime() const;

private:
    mutable std::shared_ptr<const void> lifetime;  ///< made when first watched; goes with the widget
};

/// A widget remembered by something that does not own it (a field its keyboard, a keyboard its
/// field, the input running through a stack): it reads null from the moment the widget is
/// destroyed, so whoever keeps one never reaches a widget that is gone, whoever destroyed it.
/// It turns into the plain pointer, so it is tested and used as one. While the widget's own
/// destructors run it still reads the widget: a destructor that must reach others tells them.
template <typename T>
class WidgetRef {
public:
    WidgetRef() = default;
    /// Watches nothing.
    WidgetRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): as a null pointer
    /// Watches `target`; null watches nothing.
    WidgetRef(T* target)  // NOLINT(google-explicit-constructor): assigned as the pointer it replaces
        : widget(target), life(target != nullptr ? target->Lifetime() : std::weak_ptr<const void>())
    {
    }
    /// The widget while it exists, else null.
    T* Get() const { return life.expired() ? nullptr : widget; }
    /// The same, where a pointer is wanted.
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
    /// The widget; only while it exists.
    T* operator->() const { return Get(); }

private:
    T* widget = nullptr;
    std::weak_ptr<const void> life;
};

/// Whether `widget` is `ancestor` or lies inside it.
bool IsInside(const Widget& widget, const Widget& ancestor);

/// Offers an action to the root of a widget tree: a Submit that nothing took is offered again
/// as Select. True when a widget used it.
bool DeliverAction(Widget& root, Action action);

}  // namespace sdl
