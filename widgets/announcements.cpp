// SPDX-License-Identifier: Zlib
#include "widgets/announcements.h"

#include <utility>

namespace sdl {

namespace {
// Keeps one string, made on first use, that posting overwrites and taking swaps for an empty one.
std::string& Waiting()
{
    static std::string words;
    return words;
}
}  // namespace

void Announcements::Post(std::string words)
{
    Waiting() = std::move(words);
}

std::string Announcements::Take()
{
    std::string words;
    words.swap(Waiting());
    return words;
}

}  // namespace sdl
