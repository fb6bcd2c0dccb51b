// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// The initials of a run of titles sorted by title, found without reading every title: the
/// items of one initial (title_initial.h) lie together, so the edge of a group is found by a
/// binary search, in O(log n) title lookups, however long the list. Titles sorted by their
/// folded text keep each initial's items together; a list whose order splits an initial (the
/// symbols of "#" sorted both before and after the letters) still works, each part counting as
/// a group of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sdl {

/// Finds where initials begin in a sorted run of titles, by binary search.
class TitleIndex {
public:
    /// The title of the item at an index; called for the indices below the count asked about.
    using TitleOf = std::function<std::string(std::size_t index)>;

    /// One initial present, and the index of its first item.
    struct Group {
        std::string initial;     ///< folded, as TitleInitial gives it
        std::int32_t first = 0;  ///< the index of its first item
    };

    /// Reads titles through `titles`.
    explicit TitleIndex(TitleOf titles);

    /// The initial of the item at `index`.
    std::string InitialAt(std::int32_t index) const;
    /// The first item of the group `index` is in.
    std::int32_t GroupStart(std::int32_t index) const;
    /// The first item of the group after the one `index` is in; -1 when it is in the last.
    std::int32_t NextGroupStart(std::int32_t index, std::int32_t count) const;
    /// The first item of the group `index` is in, or of the one before when `index` is that
    /// first item already; -1 when it is the list's first item.
    std::int32_t PreviousGroupStart(std::int32_t index) const;
    /// Every group in order: a search per group, never a walk through the items.
    std::vector<Group> Groups(std::int32_t count) const;
    /// How many titles were read since the index was made (the cost of the searches).
    std::uint64_t Lookups() const { return lookups; }

private:
    /// The first index in [from, to) whose initial differs from `initial`; `to` when none does.
    std::int32_t FirstOther(const std::string& initial, std::int32_t from, std::int32_t to) const;
    /// The first index in [from, to] whose initial is `initial`, with `to`'s being it.
    std::int32_t FirstSame(const std::string& initial, std::int32_t from, std::int32_t to) const;

    TitleOf titleOf;
    mutable std::uint64_t lookups = 0;
};

}  // namespace sdl
