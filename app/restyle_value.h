// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The rule by which a value copied from a theme follows the theme when it changes.

namespace sdl {

/// `value` becomes `current` when it still equals `previous`, the value it copied from the
/// theme before; a value the program changed stays.
template <typename T>
void RestyleValue(T& value, const T& previous, const T& current)
{
    if (value == previous) {
        value = current;
    }
}

}  // namespace sdl
