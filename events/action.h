// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The user commands that widgets see instead of keys and controller input.

#include <cstdint>

namespace sdl {

/// A user command, whatever key, button or stick gave it.
enum class Action : std::int32_t {
    None = 0,      ///< No command (an unmapped key, a released button).
    Left = 1,      ///< Move the focus left.
    Right = 2,     ///< Move the focus right.
    Up = 3,        ///< Move the focus up.
    Down = 4,      ///< Move the focus down.
    PageUp = 5,    ///< Move a page back in a list or grid.
    PageDown = 6,  ///< Move a page on in a list or grid.
    Select = 7,    ///< Activate the focused widget.
    Back = 8,      ///< Leave the current screen.
    Delete = 9,    ///< Remove the focused item, where a widget allows it.
    Quit = 14,     ///< End the application.
    /// Finish what is being edited (a pad's Start): a text field submits. Where nothing
    /// takes it, it is offered again as Select, so Start still activates what has the focus.
    Submit = 15,
    /// The pad's second face button (Y): an on-screen keyboard types a space. Nothing else
    /// takes it by default.
    Alternate = 16,
    /// Open the actions of the focused item (a context menu): a remote's Menu key, a long
    /// press of Select.
    Menu = 17,
    /// Media keys of a remote or keyboard. Nothing takes them by default; a program binds them.
    PlayPause = 18,
    MediaStop = 19,      ///< Stop playing.
    MediaNext = 20,      ///< Next track or chapter.
    MediaPrevious = 21,  ///< Previous track or chapter.
    FastForward = 22,    ///< Skip forward within what plays.
    Rewind = 23,         ///< Skip back within what plays.
    /// Jump to the first item of the next initial in a list sorted by title (a pad's right
    /// trigger). Where nothing takes it, nothing happens.
    NextLetter = 24,
    PreviousLetter = 25,  ///< Jump to the first item of the previous initial (left trigger).
    /// Open the jump-to-letter strip of a list sorted by title (a long press of a pad's
    /// shoulder). Where nothing takes it, nothing happens.
    LetterStrip = 26,
};

}  // namespace sdl
