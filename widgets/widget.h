#pragma once
// Base of every element of the widget tree: a rectangle relative to its parent with flags,
// two content alignments, and a list of pre-rendered textures drawn at fixed offsets.
//
// Threads: the widget tree belongs to the thread that runs the event loop, and nothing in it
// is locked. Another thread never touches a widget; it hands its result to the loop with
// Application::Post, which runs it on the loop's thread.

#include <cstdint>
#include <string>
#include <vector>

#include "app/style.h"
#include "events/action.h"
#include "render/render_types.h"

namespace sdl {

class IRenderer;

enum class HorizontalAlignment : std::int32_t { Left = 0, Right = 1, Center = 2 };
enum class VerticalAlignment : std::int32_t { Top = 0, Bottom = 1, Center = 2 };

struct CachedTexture {
    Point offset;  // relative to the widget's top-left corner
    TexturePtr texture;
};

class Widget {
public:
    Widget() = default;
    // A widget destroyed while it is still a child leaves its container first.
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual std::int32_t GetPreferredHeight() { return 0; }
    virtual bool IsFocusable() { return false; }
    virtual bool HandleAction(Action action);
    virtual Widget* FindNextFocus() { return nullptr; }
    virtual Widget* FindPreviousFocus() { return nullptr; }
    // Focus fill, then the cached textures (made on demand), then the outline.
    virtual void Draw(IRenderer& renderer);
    virtual void ReleaseCachedTextures();
    virtual void CreateCachedTextures(IRenderer& renderer);
    virtual Point GetChildOffset() { return Point{}; }
    virtual void OnSizeChanged(const Size& newSize);
    virtual void OnPositionChanged(const Point& previousPosition);
    virtual void Layout() {}

    void SetSize(const Size& newSize);
    void SetPosition(const Point& newPosition);
    void SetVerticalAlignment(VerticalAlignment alignment);
    void SetHorizontalAlignment(HorizontalAlignment alignment);
    void SetVisible(bool value) { visible = value; }
    void SetFocused(bool value) { focused = value; }
    void SetDrawOutline(bool value) { drawOutline = value; }
    void SetForceOutline(bool value) { forceOutline = value; }

    Point GetAbsolutePosition() const;
    Rect GetAbsoluteRect() const;
    // Words "left", "right", "center" (and "top", "bottom"); anything else changes nothing.
    void ParseHorizontalAlignment(const std::string& word);
    void ParseVerticalAlignment(const std::string& word);
    // Places content inside the widget by its alignments; relative to the widget's corner.
    Rect AlignContent(const Rect& content, const Insets& insets) const;
    // The widget shares ownership of the texture from now on.
    void AddCachedTexture(ITexture* texture, const Point& offset);

protected:
    // What Draw puts under the content of a focused widget: the theme's focus fill. Widgets whose
    // content must stay visible while focused (pictures) draw their own focus look instead.
    virtual void DrawFocusBackground(IRenderer& renderer);

public:
    std::string name;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    std::vector<CachedTexture> cachedTextures;
    bool visible = true;
    bool focused = false;
    bool ownedByParent = false;  // the container deletes the child when it lets it go
    Widget* parent = nullptr;    // not owned
    Point position;
    Size size;
    bool drawOutline = false;
    bool forceOutline = false;
};

}  // namespace sdl
