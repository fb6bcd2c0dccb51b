// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Words for narration that no focused widget says: where a list is while it moves fast ("128
/// of 2,000"), the letter a strip offers. A widget posts them; the narrator takes them at its
/// next look and says them before the focus. Only the latest waits: words overtaken by newer
/// ones before the narrator looked are not worth saying. Loop's thread only.

#include <string>

namespace sdl {

/// The words waiting for narration.
class Announcements {
public:
    /// Replaces the words waiting with these.
    static void Post(std::string words);
    /// The words waiting (empty for none), which wait no more.
    static std::string Take();
};

}  // namespace sdl
