// SPDX-License-Identifier: Zlib
#include "widgets/screen_stack.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/log.h"
#include "app/settings.h"
#include "app/tv_theme.h"
#include "events/text_input.h"
#include "feedback/feedback_events.h"
#include "feedback/user_feedback_manager.h"
#include "motion/motion_settings.h"
#include "render/offset_renderer.h"
#include "widgets/hint_bar_widget.h"
#include "widgets/toast_widget.h"

namespace sdl {

ScreenStack::ScreenStack()
{
    SetSize(Size{static_cast<float>(Settings.windowWidth), static_cast<float>(Settings.windowHeight)});
}

ScreenStack::~ScreenStack() = default;

ScreenWidget& ScreenStack::Push(std::unique_ptr<ScreenWidget> screen)
{
    return static_cast<ScreenWidget&>(*AddChild(std::unique_ptr<Widget>(std::move(screen))));
}

// Makes a screen just added the top one: the ones below are hidden (unless it lets them show),
// the new one laid out over the whole stack and focused.
ScreenWidget& ScreenStack::Show(ScreenWidget& pushed)
{
    // The screen that slides out: the top one shown before, unless the new one lets it show.
    Widget* covered = nullptr;
    if (pushed.CoversBelow()) {
        for (Widget* child : children) {
            if (child != &pushed && child->visible && IsLive(child)) {
                covered = child;
            }
        }
    }
    pushed.SetPosition(Point{});
    pushed.SetSize(size);
    pushed.Layout();
    ShowFromTop();
    activeChild = &pushed;
    pushed.FocusFirst();
    StartTransition(covered, -1.0f);
    KeepTextInputInFront();
    return pushed;
}

// The top screen shows, and each one below as long as every screen above it lets it show.
void ScreenStack::ShowFromTop()
{
    bool shows = true;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!IsLive(*child)) {
            (*child)->SetVisible(false);
            continue;
        }
        (*child)->SetVisible(shows);
        shows = shows && !static_cast<ScreenWidget*>(*child)->CoversBelow();
    }
}

bool ScreenStack::Accepts(const Widget* child) const
{
    if (child == nullptr || dynamic_cast<const ScreenWidget*>(child) != nullptr) {
        return true;  // the container logs a null child
    }
    Log("ScreenStack::AddChild: refused widget=%s, it is not a screen (a ScreenWidget), stack=%s\n",
        child->name.c_str(), name.c_str());
    return false;
}

Widget* ScreenStack::AddChild(std::unique_ptr<Widget> child)
{
    if (!Accepts(child.get())) {
        return nullptr;
    }
    auto* screen = static_cast<ScreenWidget*>(child.get());
    if (Container::AddChild(std::move(child)) == nullptr) {
        return nullptr;
    }
    return &Show(*screen);
}

void ScreenStack::AddChild(Widget* child, bool childOwnedByParent)
{
    if (!Accepts(child)) {
        return;
    }
    const bool wasChild = child != nullptr && child->parent == this;  // refused again below
    Container::AddChild(child, childOwnedByParent);
    if (!wasChild && child != nullptr && child->parent == this) {
        Show(*static_cast<ScreenWidget*>(child));
    }
}

// A screen that is a child and not waiting to be destroyed. Children that are not screens
// cannot be added through the stack, but could be through a plain Container reference.
bool ScreenStack::IsLive(const Widget* child) const
{
    return dynamic_cast<const ScreenWidget*>(child) != nullptr &&
           std::find(popping.begin(), popping.end(), child) == popping.end();
}

ScreenWidget* ScreenStack::Top() const
{
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (IsLive(*child)) {
            return static_cast<ScreenWidget*>(*child);
        }
    }
    return nullptr;
}

std::int32_t ScreenStack::Depth() const
{
    return static_cast<std::int32_t>(
        std::count_if(children.begin(), children.end(), [this](const Widget* child) { return IsLive(child); }));
}

void ScreenStack::ShowTop()
{
    activeChild = Top();
    ShowFromTop();
    KeepTextInputInFront();
}

void ScreenStack::Pop()
{
    ScreenWidget* top = Top();
    if (top == nullptr) {
        return;
    }
    // While it is still a child: the one that slides out. A screen that let the ones below show
    // (a dialog) goes at once.
    StartTransition(top->CoversBelow() ? top : nullptr, 1.0f);
    Remove(*top);
}

void ScreenStack::Remove(ScreenWidget& screen)
{
    if (screen.parent != this || !IsLive(&screen)) {
        return;
    }
    // Out of the stack at once, though it may be running the action that asked for this; the
    // screen below takes the input (a field editing on this one stops) while it is still here.
    screen.SetVisible(false);
    popping.push_back(&screen);
    ShowTop();
    if (dispatchDepth == 0) {
        popping.pop_back();
        LetGo(screen);
    }
}

// A field editing on a screen of this stack keeps the keyboard only while its screen is in
// front; otherwise it stops with its text kept, and the keys go to the top screen.
void ScreenStack::KeepTextInputInFront()
{
    const auto* editing = dynamic_cast<const Widget*>(TextInputTarget());
    if (editing == nullptr || !IsInside(*editing, *this)) {
        return;
    }
    const ScreenWidget* top = Top();
    if (top == nullptr || !top->HoldsTextInputOf(*editing)) {
        WithdrawTextInput();
    }
}

void ScreenStack::Layout()
{
    for (Widget* child : children) {
        child->SetPosition(Point{});
        child->SetSize(size);
        child->Layout();
    }
}

void ScreenStack::Clear()
{
    while (Top() != nullptr) {
        Pop();
    }
}

void ScreenStack::LetGo(ScreenWidget& popped)
{
    std::unique_ptr<Widget> owned = RemoveChild(popped);
    if (owned && outgoing == &popped && slide.Running()) {
        leaving = std::move(owned);  // destroyed once it has slid out
    }
}  // otherwise an owned screen is destroyed here

void ScreenStack::StartTransition(Widget* leavingScreen, float side)
{
    if (leavingScreen == nullptr || MotionReduced() || MotionSettings.screenTransition != ScreenTransition::Slide ||
        MotionSettings.screenMs <= 0) {
        return;
    }
    leaving.reset();  // a screen still sliding out of an earlier change is not shown any more
    outgoing = leavingScreen;
    outgoingSide = side;
    slide.Set(0.0f);
    slide.Displace(-side * size.w, std::chrono::milliseconds(MotionSettings.screenMs));
}

Widget* ScreenStack::Outgoing() const
{
    Widget* out = outgoing;
    if (out == nullptr || !slide.Running()) {
        return nullptr;
    }
    if (out == leaving.get()) {
        return out;
    }
    const bool child = std::find(children.begin(), children.end(), out) != children.end();
    return child ? out : nullptr;
}

void ScreenStack::Draw(IRenderer& renderer)
{
    if (!visible) {
        return;
    }
    const float across = slide.Value();
    if (across == 0.0f) {
        FocusContainer::Draw(renderer);
        DrawHintBar(renderer);
        return;
    }
    Widget::Draw(renderer);  // NOLINT(bugprone-parent-virtual-call): the screens are drawn here
    if (Widget* out = Outgoing()) {
        Point at{across + outgoingSide * size.w, 0.0f};
        if (out->parent != this) {  // a popped screen, out of the children: placed from the window's corner
            const Point origin = GetAbsolutePosition();
            at = Point{at.x + origin.x, at.y + origin.y};
        }
        OffsetRenderer sliding(renderer, at);
        // Hidden to focus and input since it left; shown to this one drawing only.
        out->visible = true;
        out->Draw(sliding);
        out->visible = false;
    }
    OffsetRenderer sliding(renderer, Point{across, 0.0f});
    for (Widget* child : children) {
        child->Draw(sliding);  // only the top one is visible
    }
    DrawHintBar(renderer);  // it stays where it is while the screens slide under it
}

void ScreenStack::DrawHintBar(IRenderer& renderer)
{
    if (hintBar && visible) {
        hintBar->Draw(renderer);
    }
    if (toast && visible) {
        toast->Draw(renderer);  // over the screens and the bar, as a notice is
    }
}

void ScreenStack::ShowToast(const std::string& text, float seconds)
{
    if (!toast) {
        toast = std::make_unique<ToastWidget>();
    }
    toast->Show(text, seconds);
    PlaceToast();
}

ToastWidget* ScreenStack::GetToast() const
{
    return toast.get();
}

// Centred at the bottom of the action-safe area, two grid steps above the hint bar's band (or
// the area's edge), as wide as its text asks up to the area's width; placed from the window's
// corner like the bar.
void ScreenStack::PlaceToast()
{
    if (!toast || !toast->Shown()) {
        return;
    }
    const Theme& theme = Settings.theme;
    const auto unit = static_cast<float>(theme.gridUnit > 0 ? theme.gridUnit : 8);
    const auto across = static_cast<std::int32_t>(3.0f * unit);
    toast->textStyle.insets = Insets{across, 0, across, 0};
    const Rect area = ActionSafeArea(size);
    const float band = hintBar ? static_cast<float>(HintBarWidget::BandHeight()) : 0.0f;
    const Size natural = toast->GetNaturalSize();
    // One pixel over the text's width: the fitting keeps a text whole only when it is narrower
    // than its room, not as wide.
    const float width = std::min(natural.w + 1.0f, std::max(area.w - 4.0f * unit, 0.0f));
    const Point origin = GetAbsolutePosition();
    const Point at{std::round(origin.x + area.x + (area.w - width) / 2.0f),
                   origin.y + area.y + area.h - band - 2.0f * unit - natural.h};
    if (toast->position.x != at.x || toast->position.y != at.y || toast->size.w != width ||
        toast->size.h != natural.h) {
        toast->SetPosition(at);
        toast->SetSize(Size{width, natural.h});
    }
}

HintBarWidget* ScreenStack::GetHintBar() const
{
    return hintBar.get();
}

// The bar lies along the bottom of the action-safe area, placed from the window's corner: it is
// no child of the stack, whose children are screens only.
void ScreenStack::PlaceHintBar()
{
    if (!Settings.theme.showHintBar) {
        hintBar.reset();
        return;
    }
    if (!hintBar) {
        hintBar = std::make_unique<HintBarWidget>();
        hintBar->SetHorizontalAlignment(HorizontalAlignment::Center);
        hintBar->Watch(this);
    }
    const Rect area = ActionSafeArea(size);
    const Point origin = GetAbsolutePosition();
    const auto height = static_cast<float>(HintBarWidget::BandHeight());
    const Point at{origin.x + area.x, origin.y + area.y + area.h - height};
    if (hintBar->position.x != at.x || hintBar->position.y != at.y || hintBar->size.w != area.w ||
        hintBar->size.h != height) {
        hintBar->SetPosition(at);
        hintBar->SetSize(Size{area.w, height});
        hintBar->Layout();
    }
}

void ScreenStack::DescribeActions(std::vector<ActionHint>& hints) const
{
    if (Depth() > 1 || onBackAtRoot) {
        hints.push_back(ActionHint{Action::Back, "Back"});
    }
}

void ScreenStack::ReleaseCachedTextures()
{
    FocusContainer::ReleaseCachedTextures();
    if (leaving) {
        leaving->ReleaseCachedTextures();
    }
    if (hintBar) {
        hintBar->ReleaseCachedTextures();
    }
    if (toast) {
        toast->ReleaseCachedTextures();
    }
}

void ScreenStack::OnThemeChanged(const Theme& previous)
{
    FocusContainer::OnThemeChanged(previous);
    if (leaving) {
        leaving->OnThemeChanged(previous);
    }
    if (hintBar) {
        hintBar->OnThemeChanged(previous);
    }
    if (toast) {
        toast->OnThemeChanged(previous);
    }
}

void ScreenStack::PrepareForFrame()
{
    PlaceHintBar();
    if (toast) {
        toast->Advance();  // a notice whose time is over fades, the next waiting shows
        PlaceToast();
    }
    if (outgoing != nullptr && !slide.Running()) {
        outgoing = nullptr;
        leaving.reset();
    }
}

Point ScreenStack::DrawOffset() const
{
    return Point{slide.Value(), 0.0f};
}

bool ScreenStack::HandleAction(Action action)
{
    const InputScope scope(*this);
    return FocusContainer::HandleAction(action);
}

void ScreenStack::EndInput()
{
    if (--dispatchDepth > 0) {
        return;  // input around this one still runs
    }
    const std::vector<ScreenWidget*> popped = std::move(popping);
    popping.clear();
    for (ScreenWidget* screen : popped) {
        LetGo(*screen);
    }
}

ScreenStack::InputScope::InputScope(Widget& widget)
{
    for (Widget* at = &widget; at != nullptr; at = at->parent) {
        if (auto* stack = dynamic_cast<ScreenStack*>(at)) {
            stack->BeginInput();
            stacks.emplace_back(stack);
        }
    }
}

ScreenStack::InputScope::~InputScope()
{
    for (ScreenStack* stack : stacks) {
        if (stack != nullptr) {
            stack->EndInput();
        }
    }
}

bool ScreenStack::OnAction(Action action)
{
    if (action != Action::Back) {
        return false;
    }
    if (Depth() > 1) {
        Pop();
        UserFeedbackManager::Signal(kBackEvent);
        return true;
    }
    if (onBackAtRoot) {
        onBackAtRoot();
        return true;
    }
    return false;
}

}  // namespace sdl
