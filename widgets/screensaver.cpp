// SPDX-License-Identifier: Zlib
#include "widgets/screensaver.h"

#include <SDL_events.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/log.h"
#include "events/controller_settings.h"
#include "events/event_manager.h"
#include "motion/animation_clock.h"
#include "render/irenderer.h"

namespace sdl {

namespace {

using Family = Screensaver::Family;
using Press = Screensaver::Press;

std::int64_t On(std::int32_t device, std::int32_t code)
{
    return (static_cast<std::int64_t>(device) << 16) | (code & 0xffff);
}

Press PressOf(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return {Family::Key, event.key.keysym.sym, event.type == SDL_KEYDOWN, -1};
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return {Family::JoyButton, On(event.jbutton.which, event.jbutton.button), event.type == SDL_JOYBUTTONDOWN,
                event.jbutton.which};
    case SDL_JOYHATMOTION:
        return {Family::JoyHat, On(event.jhat.which, event.jhat.hat), event.jhat.value != SDL_HAT_CENTERED,
                event.jhat.which};
    case SDL_JOYAXISMOTION:
        return {Family::JoyAxis, On(event.jaxis.which, event.jaxis.axis), false, event.jaxis.which};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return {Family::PadButton, On(event.cbutton.which, event.cbutton.button),
                event.type == SDL_CONTROLLERBUTTONDOWN, event.cbutton.which};
    case SDL_CONTROLLERAXISMOTION:
        return {Family::PadAxis, On(event.caxis.which, event.caxis.axis), false, event.caxis.which};
    default:
        return {};
    }
}

bool IsAxis(Family family)
{
    return family == Family::JoyAxis || family == Family::PadAxis;
}

std::int32_t AxisValue(const SDL_Event& event)
{
    return event.type == SDL_JOYAXISMOTION ? event.jaxis.value : event.caxis.value;
}

bool IsJoystickFamily(Family family)
{
    return family == Family::JoyButton || family == Family::JoyHat || family == Family::JoyAxis;
}

Screensaver::InputKey KeyOf(const Press& press)
{
    return {static_cast<std::uint32_t>(press.family), press.code};
}

LoopClock::time_point After(LoopClock::time_point from, std::int32_t milliseconds)
{
    return from + std::chrono::milliseconds(std::max(milliseconds, 0));
}

// The burn-in guard's path: the corners and edge middles of a square round the centre, so
// that consecutive pictures never share an edge's pixels.
constexpr std::array<std::array<float, 2>, 8> kDriftPath{{{0.0f, 0.0f},
                                                          {1.0f, -1.0f},
                                                          {-1.0f, 1.0f},
                                                          {1.0f, 1.0f},
                                                          {-1.0f, -1.0f},
                                                          {0.0f, 1.0f},
                                                          {1.0f, 0.0f},
                                                          {0.0f, -1.0f}}};

}  // namespace

Screensaver::Screensaver() : lastInput(ClockNow())
{
    AddLoopService(*this);
}

Screensaver::~Screensaver()
{
    GiveCaptureBack();
    RemoveLoopService(*this);
}

LoopClock::time_point Screensaver::ClockNow()
{
    return AnimationClock::Instance().Now();
}

void Screensaver::Start()
{
    if (showing) {
        return;
    }
    if (InputCapture() != nullptr) {
        lastInput = ClockNow();  // a screen waits for a key or a button: not while it asks
        return;
    }
    showing = true;
    ++starts;
    current = -1;
    previous = -1;
    shownCount = 0;
    HoldCapture();
    redrawRequested = true;
    if (mode == Mode::Pictures) {
        ShowNextPicture(ClockNow());
    }
}

void Screensaver::Stop()
{
    if (showing) {
        showing = false;
        if (fadeEnd > ClockNow()) {
            AnimationClock::Instance().CancelRun(fadeEnd);
        }
        nextPicture = LoopClock::time_point::max();
        redrawRequested = true;
    }
    lastInput = ClockNow();
    if (held.empty() && !takeNext) {
        GiveCaptureBack();
    }
}

void Screensaver::Wake()
{
    takeNext = true;  // before Stop, which would give the capture back
    Stop();
}

LoopClock::time_point Screensaver::NextServiceTime(LoopClock::time_point now) const
{
    LoopClock::time_point due = LoopClock::time_point::max();
    if (!showing && idleMs > 0) {
        due = After(lastInput, idleMs);
    } else if (showing && mode == Mode::Pictures) {
        due = nextPicture;
    }
    if (due == LoopClock::time_point::max()) {
        return due;
    }
    // The loop waits on its own clock: the time still to go on the animation clock, from the loop's now.
    const LoopClock::time_point clockNow = ClockNow();
    return due <= clockNow ? now : now + (due - clockNow);
}

void Screensaver::Service(LoopClock::time_point /*now*/)
{
    if (!showing) {
        Start();
    } else {
        ShowNextPicture(ClockNow());
    }
}

void Screensaver::ShowNextPicture(LoopClock::time_point now)
{
    nextPicture = After(now, std::max(pictureMs, fadeMs + 1));
    if (pictures.empty()) {
        return;  // a black screen, which burns nothing in
    }
    previous = current;
    current = (current + 1) % static_cast<std::int32_t>(pictures.size());
    ++shownCount;
    fadeStart = now;
    fadeEnd = After(now, fadeMs);
    if (fadeMs > 0) {
        AnimationClock::Instance().RunUntil(fadeEnd);
    }
    redrawRequested = true;
}

// An axis is pressed while it is away from where it rests by more than the dead zone: where it
// rests is its first value seen (a trigger rests at one end, a stick in the middle), so the
// values a pad reports when plugged in are no activity.
Screensaver::Press Screensaver::Classify(const SDL_Event& event)
{
    Press press = PressOf(event);
    if (IsAxis(press.family)) {
        const auto key = KeyOf(press);
        const std::int32_t value = AxisValue(event);
        const auto rest = axisRest.emplace(key, value).first->second;
        press.down = std::abs(value - rest) > ControllerSettings.stickDeadZone;
    }
    return press;
}

bool Screensaver::IsActivity(const SDL_Event& event)
{
    return Classify(event).down || event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING;
}

void Screensaver::Observe(const SDL_Event& event)
{
    if (!IsActivity(event)) {
        return;
    }
    if (showing) {
        Wake();
    } else {
        lastInput = ClockNow();
    }
}

void Screensaver::HoldCapture()
{
    SetInputCapture(this);
}

void Screensaver::GiveCaptureBack()
{
    if (InputCapture() == this) {
        SetInputCapture(nullptr);
    }
}

bool Screensaver::OnCapturedInput(const SDL_Event& event)
{
    const bool taken = showing || TakeHeldInput(event);
    if (held.empty() && !showing && !takeNext) {
        GiveCaptureBack();
    }
    return taken;
}

// The waking press is taken, with its twin (a game controller's press comes as a controller
// event and as a joystick event of the same device, in either order), and later their releases.
bool Screensaver::TakeHeldInput(const SDL_Event& event)
{
    const Press press = Classify(event);
    if (press.family == Family::None) {
        return false;
    }
    const bool twin =
        twinOf >= 0 && press.down && press.device == twinOf && IsJoystickFamily(press.family) == twinJoystick;
    if (takeNext || twin) {
        const bool first = takeNext;
        takeNext = false;
        twinOf = first && press.family != Family::Key ? press.device : -1;
        twinJoystick = !IsJoystickFamily(press.family);
        // A key's release is taken by the capture's own rule (events/input_capture.h).
        if (press.down && press.family != Family::Key) {
            held.insert(KeyOf(press));
        }
        if (press.family == Family::Key) {
            SDL_FlushEvents(SDL_TEXTEDITING, SDL_TEXTINPUT);  // what the key would type
        }
        return true;
    }
    twinOf = -1;
    if (press.down) {
        return held.count(KeyOf(press)) != 0;  // a held key's repeats
    }
    return held.erase(KeyOf(press)) != 0;
}

void Screensaver::Draw(IRenderer& renderer)
{
    if (!showing || !visible) {
        return;
    }
    const Rect area = parent != nullptr ? parent->GetAbsoluteRect() : GetAbsoluteRect();
    if (mode == Mode::Dim) {
        renderer.FillRectBlended(area, dimColor);
        return;
    }
    renderer.FillRect(area, 0xff000000);
    const LoopClock::time_point now = ClockNow();
    float shown = 1.0f;
    if (now < fadeEnd && fadeMs > 0) {
        shown = std::chrono::duration<float>(now - fadeStart) / std::chrono::duration<float>(fadeEnd - fadeStart);
        shown = std::clamp(shown, 0.0f, 1.0f);
    }
    if (previous >= 0 && shown < 1.0f) {
        DrawPicture(renderer, previous, area, shownCount - 1, 0xff);  // the next one fades in over it
    }
    if (current >= 0) {
        DrawPicture(renderer, current, area, shownCount, static_cast<Color>(std::lround(shown * 255.0f)));
    }
}

// Fitted inside the screen less the drift's margin, centred, then moved along the drift path.
void Screensaver::DrawPicture(IRenderer& renderer, std::int32_t index, const Rect& area, std::int32_t drift,
                              Color alpha)
{
    const TexturePtr texture = PictureTexture(renderer, index);
    if (!texture || alpha == 0) {
        return;
    }
    const Rect own = texture->GetRect();
    const float margin = static_cast<float>(std::max(driftPixels, 0));
    const float scale = std::min((area.w - 2.0f * margin) / own.w, (area.h - 2.0f * margin) / own.h);
    if (own.w <= 0.0f || own.h <= 0.0f || scale <= 0.0f) {
        return;
    }
    const Point offset = DriftOf(drift);
    const float w = own.w * scale;
    const float h = own.h * scale;
    const Rect destination{area.x + (area.w - w) / 2.0f + offset.x, area.y + (area.h - h) / 2.0f + offset.y, w, h};
    renderer.DrawTextureModulated(*texture, destination, (alpha << 24) | 0x00ffffff);
}

Point Screensaver::DriftOf(std::int32_t count) const
{
    if (count <= 0) {
        return Point{};
    }
    const auto& step = kDriftPath[static_cast<std::size_t>(count - 1) % kDriftPath.size()];
    const float reach = static_cast<float>(std::max(driftPixels, 0));
    return Point{step[0] * reach, step[1] * reach};
}

TexturePtr Screensaver::PictureTexture(IRenderer& renderer, std::int32_t index)
{
    const std::string& path = pictures[static_cast<std::size_t>(index)];
    const auto found =
        std::find_if(loaded.begin(), loaded.end(), [&path](const auto& entry) { return entry.first == path; });
    if (found != loaded.end()) {
        return found->second;
    }
    if (failed.count(path) != 0) {
        return nullptr;
    }
    TexturePtr texture(renderer.CreateTextureFromFile(path), DeleteTexture);
    if (!texture) {
        Log("Screensaver: the picture \"%s\" could not be loaded; its turn shows black\n", path.c_str());
        failed.insert(path);
        return nullptr;
    }
    loaded.emplace_back(path, texture);
    // Only the pictures of the fade are kept: a long list costs two textures at a time.
    while (loaded.size() > 2) {
        loaded.erase(loaded.begin());
    }
    return texture;
}

void Screensaver::ReleaseCachedTextures()
{
    loaded.clear();
    Widget::ReleaseCachedTextures();
}

}  // namespace sdl
