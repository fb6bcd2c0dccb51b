#pragma once
// The user commands that widgets see instead of keys and controller input.

#include <cstdint>

namespace sdl {

enum class Action : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 3,
    Down = 4,
    PageUp = 5,
    PageDown = 6,
    Select = 7,
    Back = 8,
    Delete = 9,
    Quit = 14,
};

}  // namespace sdl
