// SPDX-License-Identifier: Zlib
// Fast travel through a list sorted by title (bench/fast_travel.sh):
//   bench_fast_travel presses CORPUS        the presses from the first to the last of 5,000
//                                           titles: NextLetter to the last initial, then pages
//                                           and moves; and the fewest presses of any sequence
//                                           (a breadth-first search over the real view's moves)
//   bench_fast_travel jump COUNT CORPUS     one NextLetter inside JumpOnce, for Valgrind's
//                                           callgrind to count, and the titles it read
// Titles are two to four words of the corpus (a licence text), a few starting with a digit
// or an accented capital, sorted by folded initial, then case-insensitively: 5,000 titles of
// real words, as a library of that size has.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "motion/animation_clock.h"
#include "widgets/list_widget.h"
#include "widgets/title_index.h"
#include "widgets/title_initial.h"

namespace {

class Row : public sdl::Widget {
public:
    bool IsFocusable() override { return true; }
};

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_fast_travel: %s\n", why);
    std::exit(1);
}

std::vector<std::string> CorpusWords(const char* path)
{
    std::ifstream in(path);
    if (!in) {
        Fail("cannot read the corpus");
    }
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> distinct;
    std::string word;
    for (const char c : text.str() + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            if (word.size() >= 2) {
                distinct.insert(word);
            }
            word.clear();
        }
    }
    return {distinct.begin(), distinct.end()};
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

std::vector<std::string> MakeTitles(const std::vector<std::string>& words, std::size_t count)
{
    std::mt19937 random(36008);  // the same sequence everywhere
    std::set<std::string> seen;
    std::vector<std::string> titles;
    while (titles.size() < count) {
        const unsigned length = 2 + random() % 3;
        std::string title;
        for (unsigned i = 0; i < length; ++i) {
            std::string w = words[random() % words.size()];
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            if (i > 0) {
                title += ' ';
            }
            title += w;
        }
        switch (random() % 50) {
        case 0:
            title = std::to_string(random() % 2100) + " " + title;  // "1984 ..."
            break;
        case 1:
            title = "\xC3\x89" + title.substr(1);  // "É..."
            break;
        default:
            break;
        }
        if (seen.insert(title).second) {
            titles.push_back(title);
        }
    }
    // Sorted by folded title: "#" first, then by initial, then without case.
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const std::string& title : titles) {
        const std::string initial = sdl::TitleInitial(title);
        keyed.emplace_back((initial == sdl::kOtherInitial ? std::string(1, '\0') : initial) + '\x01' + Lower(title),
                           title);
    }
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        titles[i] = keyed[i].second;
    }
    return titles;
}

struct View {
    explicit View(const std::vector<std::string>& shown) : titles(shown)
    {
        list.SetSize(sdl::Size{1280.0f, 720.0f});
        list.itemSize = sdl::Size{1280.0f, 40.0f};
        list.SetDataSource(static_cast<std::int32_t>(titles.size()),
                           [](std::int32_t) { return std::make_unique<Row>(); });
        list.SetSortedByTitle([this](std::size_t index) {
            ++lookups;
            return titles[index];
        });
    }
    const std::vector<std::string>& titles;
    sdl::ListWidget list;
    long lookups = 0;
};

// Presses a player makes, a second apart on the animation clock: none is a held repeat.
std::int64_t clockMs = 0;

std::int32_t Press(View& view, std::int32_t from, sdl::Action action)
{
    clockMs += 1000;
    view.list.SetCurrentIndex(from);
    view.list.HandleAction(action);
    return view.list.CurrentIndex();
}

void CountPresses(const char* corpus)
{
    const std::vector<std::string> titles = MakeTitles(CorpusWords(corpus), 5000);
    const auto start = sdl::LoopClock::now();
    sdl::AnimationClock::Instance().SetTimeSource([start] { return start + std::chrono::milliseconds(clockMs); });
    View view(titles);
    const auto last = static_cast<std::int32_t>(titles.size()) - 1;

    // NextLetter until it ends, then pages while they do not pass the last, then Down.
    int jumps = 0;
    int moves = 0;
    std::int32_t at = 0;
    for (std::int32_t next = Press(view, at, sdl::Action::NextLetter); next != at;
         next = Press(view, at, sdl::Action::NextLetter)) {
        at = next;
        ++jumps;
    }
    const std::int32_t lastInitialStart = at;
    for (std::int32_t next = Press(view, at, sdl::Action::PageDown); next != at && at != last;
         next = Press(view, at, sdl::Action::PageDown)) {
        at = next;
        ++moves;
    }
    if (at != last) {
        Fail("the strategy did not reach the last title");
    }

    // The fewest presses of any sequence of the view's moves, from the first title.
    const sdl::Action actions[] = {sdl::Action::NextLetter, sdl::Action::PreviousLetter, sdl::Action::PageDown,
                                   sdl::Action::PageUp,     sdl::Action::Down,           sdl::Action::Up};
    std::vector<int> presses(titles.size(), -1);
    std::deque<std::int32_t> queue{0};
    presses[0] = 0;
    while (!queue.empty() && presses[static_cast<std::size_t>(last)] < 0) {
        const std::int32_t from = queue.front();
        queue.pop_front();
        for (const sdl::Action action : actions) {
            const std::int32_t to = Press(view, from, action);
            if (presses[static_cast<std::size_t>(to)] < 0) {
                presses[static_cast<std::size_t>(to)] = presses[static_cast<std::size_t>(from)] + 1;
                queue.push_back(to);
            }
        }
    }
    std::printf(
        "presses: first to last of %zu titles: %d NextLetter + %d PageDown = %d (last initial \"%s\" from "
        "item %d, %d items; a page is %d items); fewest of any sequence %d\n",
        titles.size(), jumps, moves, jumps + moves, sdl::TitleInitial(titles.back()).c_str(), lastInitialStart + 1,
        last - lastInitialStart + 1, static_cast<int>(view.list.size.h / view.list.itemSize.h),
        presses[static_cast<std::size_t>(last)]);
    std::string initials;
    for (const sdl::TitleIndex::Group& group : sdl::TitleIndex([&titles](std::size_t i) {
                                                   return titles[i];
                                               }).Groups(static_cast<std::int32_t>(titles.size()))) {
        initials += group.initial;
    }
    std::printf("presses: initials %s\n", initials.c_str());
    sdl::AnimationClock::Instance().SetTimeSource({});
}

// What callgrind counts: one jump, the view's move with it (items made, scrolled, the
// indicator shown).
__attribute__((noinline)) void JumpOnce(sdl::ListWidget& list)
{
    list.HandleAction(sdl::Action::NextLetter);
}

void Jump(std::size_t count, const char* corpus)
{
    const std::vector<std::string> titles = MakeTitles(CorpusWords(corpus), count);
    View view(titles);
    // From the first item of the first initial past the middle with at least 40 items: at both
    // sizes the jump lands beyond the items made around the view (a page and four on each side),
    // so both make a new page of items.
    const auto initialAt = [&titles](std::size_t at) { return sdl::TitleInitial(titles[at]); };
    std::size_t from = titles.size() / 2;
    for (;;) {
        while (from < titles.size() && initialAt(from) == initialAt(from - 1)) {
            ++from;
        }
        std::size_t end = from + 1;
        while (end < titles.size() && initialAt(end) == initialAt(from)) {
            ++end;
        }
        if (end >= titles.size()) {
            Fail("no initial of 40 items past the middle");
        }
        if (end - from >= 40) {
            break;
        }
        from = end;
    }
    view.list.SetCurrentIndex(static_cast<std::int32_t>(from));
    view.lookups = 0;
    JumpOnce(view.list);
    std::printf("jump: %zu titles, from item %zu to %d, %ld titles read\n", count, from, view.list.CurrentIndex(),
                view.lookups);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "presses" && argc == 3) {
        CountPresses(argv[2]);
        return 0;
    }
    if (mode == "jump" && argc == 4) {
        Jump(static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10)), argv[3]);
        return 0;
    }
    std::fprintf(stderr, "usage: bench_fast_travel presses CORPUS | jump COUNT CORPUS\n");
    return 2;
}
