// SPDX-License-Identifier: Zlib
#include "widgets/title_index.h"

#include <utility>

#include "widgets/title_initial.h"

namespace sdl {

// Finds the edges of runs of equal initials by bisecting the indices, reading titles only where a
// probe lands. The queries rest on two searches: FirstOther looks forward for the end of a run,
// FirstSame looks back for its start. Initials are not cached, so the callback must give the same
// answers throughout a query.
TitleIndex::TitleIndex(TitleOf titles) : titleOf(std::move(titles)) {}

std::string TitleIndex::InitialAt(std::int32_t index) const
{
    ++lookups;
    return TitleInitial(titleOf(static_cast<std::size_t>(index)));
}

// Within one group every initial is the same and past it the next one differs: the first
// index that differs splits [from, to) in two.
std::int32_t TitleIndex::FirstOther(const std::string& initial, std::int32_t from, std::int32_t to) const
{
    std::int32_t low = from;
    std::int32_t high = to;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (InitialAt(middle) == initial) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::int32_t TitleIndex::FirstSame(const std::string& initial, std::int32_t from, std::int32_t to) const
{
    std::int32_t low = from;
    // `to` is taken to match and is not probed, so it is the answer when nothing before it does.
    // For initials a a b b b and index 4, the probes at 2 and 1 give 2.
    std::int32_t high = to;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (InitialAt(middle) == initial) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

std::int32_t TitleIndex::GroupStart(std::int32_t index) const
{
    if (index <= 0) {
        return 0;
    }
    return FirstSame(InitialAt(index), 0, index);
}

std::int32_t TitleIndex::NextGroupStart(std::int32_t index, std::int32_t count) const
{
    if (index < 0 || index + 1 >= count) {
        return -1;
    }
    const std::int32_t next = FirstOther(InitialAt(index), index + 1, count);
    return next < count ? next : -1;
}

std::int32_t TitleIndex::PreviousGroupStart(std::int32_t index) const
{
    if (index <= 0) {
        return -1;
    }
    // At index 2 of a a b b b the start is 2 itself, so the search runs again from index 1 and
    // gives 0.
    const std::int32_t start = GroupStart(index);
    return start < index ? start : GroupStart(index - 1);
}

std::vector<TitleIndex::Group> TitleIndex::Groups(std::int32_t count) const
{
    std::vector<Group> groups;
    for (std::int32_t first = 0; first >= 0 && first < count;) {
        std::string initial = InitialAt(first);
        const std::int32_t next = FirstOther(initial, first + 1, count);
        groups.push_back(Group{std::move(initial), first});
        // When the last run reaches the end this is count, which ends the loop.
        first = next;
    }
    return groups;
}

}  // namespace sdl
