// SPDX-License-Identifier: Zlib
// The on-screen keyboard driven by a player who always takes the shortest way: an English text
// typed through the real widget in a headless application, in both letter orders; a search in
// 5,000 titles with suggestions; and the textures a key press makes.
//
// The player knows the keyboard as its header states it: the pages of keys (read from the
// widget and checked against the page data), Left and Right wrapping in a row, Up and Down to
// the key under the same column with wrap-around (the column kept across wide keys), Select
// pressing, Y (Alternate) typing a space from anywhere, shift once for one capital and twice
// for caps lock. From a state of the keyboard (page, row, key, the column kept, shift) it finds
// the fewest presses for the whole text at once: for each character in turn, a shortest-path
// search from every state the text so far can end in, at its cost, so that caps lock for a
// word in capitals or the page a symbol leaves behind are chosen when they pay. Every press is
// sent as an action, the widget's highlight, page and shift are compared with the player's
// after each one, and the typed text with the text: any difference ends the program with an
// error.
//
//   bench_keyboard [corpus] [SDL2|SDLGPU]   (default /usr/share/common-licenses/GPL-3, SDL2)

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "events/event_manager.h"
#include "render/irenderer.h"
#include "resources/file_search.h"
#include "testing/headless_app.h"
#include "text/word_suggestions.h"
#include "widgets/keyboard_layouts.h"
#include "widgets/on_screen_keyboard_widget.h"
#include "widgets/screen_stack.h"
#include "widgets/screen_widget.h"
#include "widgets/text_field_widget.h"

namespace {

using sdl::Action;
using sdl::KeyCap;
using sdl::KeyKind;
using sdl::KeyPage;
using sdl::KeyPageKind;
using Keyboard = sdl::OnScreenKeyboardWidget;
using Shift = Keyboard::ShiftState;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "keyboard: FAILED: %s\n", why.c_str());
    std::fflush(stdout);
    std::exit(1);
}

// --- Counting the textures made -------------------------------------------------------------

// Draws through another renderer and counts every texture it is asked to make.
class CountingRenderer final : public sdl::IRenderer {
public:
    explicit CountingRenderer(sdl::IRenderer& target) : inner(target) {}

    sdl::ITexture* CreateTextureFromSVG(const std::string& svg) override
    {
        return Made(inner.CreateTextureFromSVG(svg));
    }
    sdl::ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height) override
    {
        return Made(inner.CreateTextureFromSVG(svg, width, height));
    }
    sdl::ITexture* CreateTextureFromSVG(const std::string& svg, int width, int height,
                                        const sdl::Color& currentColor) override
    {
        return Made(inner.CreateTextureFromSVG(svg, width, height, currentColor));
    }
    sdl::ITexture* RenderTextToTexture(TTF_Font* font, const std::string& text, const sdl::Color& color) override
    {
        return Made(inner.RenderTextToTexture(font, text, color));
    }
    sdl::ITexture* CreateTextureFromFile(const std::string& path) override
    {
        return Made(inner.CreateTextureFromFile(path));
    }
    sdl::ITexture* CopySurfaceToTexture(SDL_Surface& surface) override
    {
        return Made(inner.CopySurfaceToTexture(surface));
    }
    sdl::ITexture* CreateTexture(const sdl::Size& size, const char* format) override
    {
        return Made(inner.CreateTexture(size, format));
    }
    sdl::ITexture* CreateRenderTargetTexture(const sdl::Size& size) override
    {
        return Made(inner.CreateRenderTargetTexture(size));
    }
    sdl::IRenderer* CreateTextureRenderer(sdl::ITexture& texture) override
    {
        return inner.CreateTextureRenderer(texture);
    }
    void DrawTexture(sdl::ITexture& texture, const sdl::Point& position) override
    {
        inner.DrawTexture(texture, position);
    }
    void RenderTextureRotated(sdl::ITexture& texture, const sdl::Point& position, float angle) override
    {
        inner.RenderTextureRotated(texture, position, angle);
    }
    void RenderTextureScaled(sdl::ITexture& texture, const sdl::Point& position, float scaleX, float scaleY) override
    {
        inner.RenderTextureScaled(texture, position, scaleX, scaleY);
    }
    void FillRect(const sdl::Rect& rect, const sdl::Color& color) override { inner.FillRect(rect, color); }
    void DrawRect(const sdl::Rect& rect, const sdl::Color& color) override { inner.DrawRect(rect, color); }
    void FillRectBlended(const sdl::Rect& rect, const sdl::Color& color) override
    {
        inner.FillRectBlended(rect, color);
    }
    sdl::Rect SetClipRect(const sdl::Rect& rect) override { return inner.SetClipRect(rect); }
    void Clear() override { inner.Clear(); }
    void Present() override { inner.Present(); }
    sdl::FramePacing GetFramePacing() override { return inner.GetFramePacing(); }
    void DrawTextureModulated(sdl::ITexture& texture, const sdl::Rect& destination,
                              const sdl::Color& modulation) override
    {
        inner.DrawTextureModulated(texture, destination, modulation);
    }
    void FillRoundedRect(const sdl::Rect& rect, float radius, const sdl::Color& color) override
    {
        inner.FillRoundedRect(rect, radius, color);
    }
    void DrawRoundedRect(const sdl::Rect& rect, float radius, float thickness, const sdl::Color& color) override
    {
        inner.DrawRoundedRect(rect, radius, thickness, color);
    }
    void FillGradient(const sdl::Rect& rect, const sdl::Color& from, const sdl::Color& to,
                      sdl::GradientAxis axis) override
    {
        inner.FillGradient(rect, from, to, axis);
    }

    long made = 0;  ///< textures made so far

private:
    sdl::ITexture* Made(sdl::ITexture* texture)
    {
        ++made;
        return texture;
    }
    sdl::IRenderer& inner;
};

// --- The player's model of the keyboard -----------------------------------------------------

// What the player knows of the keyboard's highlight: the page, the row, the key's index, the
// column kept for moves across wide keys, and shift.
struct KeyState {
    int page = 0;
    int row = 1;
    int index = 0;
    int wanted = 0;
    int shift = 0;
    bool operator==(const KeyState& other) const
    {
        return page == other.page && row == other.row && index == other.index && wanted == other.wanted &&
               shift == other.shift;
    }
};

constexpr std::array<Action, 6> kMoves{Action::Left, Action::Right,  Action::Up,
                                       Action::Down, Action::Select, Action::Alternate};

// What one press does: the state after it and the text it types (empty for a move).
struct Step {
    bool possible = false;
    KeyState next;
    std::string typed;
};

// The movement rules of the keyboard's header, on its page data.
class KeyboardModel {
public:
    KeyboardModel(sdl::LetterOrder order, const std::string& language)
    {
        for (KeyPageKind kind : {KeyPageKind::Letters, KeyPageKind::Symbols, KeyPageKind::Accents}) {
            pages.push_back(sdl::MakeKeyPage(kind, order, language));
        }
    }

    explicit KeyboardModel(std::vector<KeyPage> keyPages, bool upWraps = false)
        : pages(std::move(keyPages)), topUpWraps(upWraps)
    {
    }

    const KeyPage& Page(int page) const { return pages[static_cast<std::size_t>(page)]; }
    const KeyCap& Key(const KeyState& s) const
    {
        return Page(s.page)[static_cast<std::size_t>(s.row)][static_cast<std::size_t>(s.index)];
    }
    int ColumnOf(int page, int row, int index) const
    {
        int at = 0;
        for (int i = 0; i < index; ++i) {
            at += Page(page)[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)].span;
        }
        return at;
    }
    int IndexAtColumn(int page, int row, int column) const
    {
        const auto& keys = Page(page)[static_cast<std::size_t>(row)];
        int start = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (column < start + keys[i].span) {
                return static_cast<int>(i);
            }
            start += keys[i].span;
        }
        return static_cast<int>(keys.size()) - 1;
    }

    // One press from `s`; Up from the top row leaves the keys (to the suggestions or the
    // field) and is not a key move; Backspace, Done and the caret keys are never pressed.
    Step Press(const KeyState& s, Action action) const
    {
        Step step;
        step.next = s;
        KeyState& n = step.next;
        const int count = static_cast<int>(Page(s.page)[static_cast<std::size_t>(s.row)].size());
        const int rows = static_cast<int>(Page(s.page).size());
        switch (action) {
        case Action::Left:
        case Action::Right:
            n.index = (s.index + (action == Action::Left ? count - 1 : 1)) % count;
            n.wanted = ColumnOf(s.page, s.row, n.index);
            step.possible = true;
            break;
        case Action::Up:
        case Action::Down: {
            if (action == Action::Up && s.row == 0 && !topUpWraps) {
                return step;
            }
            const int start = ColumnOf(s.page, s.row, s.index);
            if (s.wanted < start || s.wanted >= start + Key(s).span) {
                n.wanted = start;
            }
            n.row = (s.row + (action == Action::Up ? -1 : 1) + rows) % rows;
            n.index = IndexAtColumn(s.page, n.row, n.wanted);
            step.possible = true;
            break;
        }
        case Action::Alternate:
            step.typed = " ";
            step.possible = true;
            break;
        case Action::Select: {
            const KeyCap& key = Key(s);
            step.possible = true;
            switch (key.kind) {
            case KeyKind::Character:
                step.typed = s.shift != 0 ? sdl::UpperCaseKeyText(key.text) : key.text;
                if (s.shift == static_cast<int>(Shift::Once)) {
                    n.shift = static_cast<int>(Shift::Off);
                }
                break;
            case KeyKind::Shift:
                n.shift = (s.shift + 1) % 3;
                break;
            case KeyKind::Symbols:
            case KeyKind::Accents: {
                const int other =
                    static_cast<int>(key.kind == KeyKind::Symbols ? KeyPageKind::Symbols : KeyPageKind::Accents);
                n.page = s.page == other ? static_cast<int>(KeyPageKind::Letters) : other;
                n.index = std::min(s.index, static_cast<int>(Page(n.page)[static_cast<std::size_t>(s.row)].size()) - 1);
                break;
            }
            case KeyKind::Space:
                step.typed = " ";
                break;
            case KeyKind::Backspace:
            case KeyKind::Done:
                step.possible = false;
                break;
            }
            break;
        }
        default:
            break;
        }
        return step;
    }

private:
    std::vector<KeyPage> pages;
    bool topUpWraps = false;  ///< not the keyboard's rule: for trying other rules in the model only
};

// The states the keyboard can reach from its first one, numbered, with every press between them.
class StateGraph {
public:
    StateGraph(const KeyboardModel& keyboard, const KeyState& first) : model(keyboard)
    {
        Number(first);
        for (std::size_t at = 0; at < states.size(); ++at) {
            std::vector<Edge> out;
            for (const Action action : kMoves) {
                const Step step = model.Press(states[at], action);
                if (step.possible) {
                    out.push_back(Edge{action, Number(step.next), step.typed});
                }
            }
            edges.push_back(out);
        }
    }

    struct Edge {
        Action action;
        int to;
        std::string typed;  ///< empty for a move
    };

    int Count() const { return static_cast<int>(states.size()); }
    const KeyState& State(int id) const { return states[static_cast<std::size_t>(id)]; }
    const std::vector<Edge>& From(int id) const { return edges[static_cast<std::size_t>(id)]; }
    int Find(const KeyState& s) const
    {
        const auto it = std::find(states.begin(), states.end(), s);
        return it == states.end() ? -1 : static_cast<int>(it - states.begin());
    }
    const KeyboardModel& Model() const { return model; }

private:
    int Number(const KeyState& s)
    {
        const int found = Find(s);
        if (found >= 0) {
            return found;
        }
        states.push_back(s);
        return static_cast<int>(states.size()) - 1;
    }

    const KeyboardModel& model;
    std::vector<KeyState> states;
    std::vector<std::vector<Edge>> edges;
};

constexpr int kUnreached = std::numeric_limits<int>::max() / 4;

// Fewest moves (presses that type nothing) from every state to every state: the graph is small.
std::vector<std::vector<int>> MoveDistances(const StateGraph& graph)
{
    const int n = graph.Count();
    std::vector<std::vector<int>> distance(static_cast<std::size_t>(n),
                                           std::vector<int>(static_cast<std::size_t>(n), kUnreached));
    for (int from = 0; from < n; ++from) {
        auto& row = distance[static_cast<std::size_t>(from)];
        std::vector<int> queue{from};
        row[static_cast<std::size_t>(from)] = 0;
        for (std::size_t at = 0; at < queue.size(); ++at) {
            const int s = queue[at];
            for (const auto& edge : graph.From(s)) {
                if (edge.typed.empty() && row[static_cast<std::size_t>(edge.to)] == kUnreached) {
                    row[static_cast<std::size_t>(edge.to)] = row[static_cast<std::size_t>(s)] + 1;
                    queue.push_back(edge.to);
                }
            }
        }
    }
    return distance;
}

// A shortest list of moves from one state to another.
std::vector<Action> MovesBetween(const StateGraph& graph, int from, int to)
{
    std::vector<int> parent(static_cast<std::size_t>(graph.Count()), -1);
    std::vector<Action> how(static_cast<std::size_t>(graph.Count()), Action::None);
    std::vector<int> queue{from};
    parent[static_cast<std::size_t>(from)] = from;
    for (std::size_t at = 0; at < queue.size() && parent[static_cast<std::size_t>(to)] < 0; ++at) {
        for (const auto& edge : graph.From(queue[at])) {
            if (edge.typed.empty() && parent[static_cast<std::size_t>(edge.to)] < 0) {
                parent[static_cast<std::size_t>(edge.to)] = queue[at];
                how[static_cast<std::size_t>(edge.to)] = edge.action;
                queue.push_back(edge.to);
            }
        }
    }
    if (parent[static_cast<std::size_t>(to)] < 0) {
        Fail("no way between two keyboard states");
    }
    std::vector<Action> moves;
    for (int s = to; s != from; s = parent[static_cast<std::size_t>(s)]) {
        moves.push_back(how[static_cast<std::size_t>(s)]);
    }
    std::reverse(moves.begin(), moves.end());
    return moves;
}

std::string FoldCase(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The fewest presses to type a list of characters from a state, for every state it can end in,
// after every character; and how (the state each character was typed from and the press). Only
// a few states end a character (those right after a key that types it), so each step is kept
// as a short list.
class TypingPlan {
public:
    TypingPlan(const StateGraph& graph, const std::vector<std::vector<int>>& distance, int start,
               const std::vector<std::string>& characters, bool ignoreCase)
    {
        const auto n = static_cast<std::size_t>(graph.Count());
        steps.push_back({End{start, 0, -1, -1, Action::None}});
        std::vector<int> reached(n);
        std::vector<int> origin(n);
        std::vector<int> after(n);
        std::vector<End> how(n);
        for (const std::string& wanted : characters) {
            std::fill(reached.begin(), reached.end(), kUnreached);
            for (const End& from : steps.back()) {
                const auto& row = distance[static_cast<std::size_t>(from.state)];
                for (std::size_t s = 0; s < n; ++s) {
                    if (from.cost + row[s] < reached[s]) {
                        reached[s] = from.cost + row[s];
                        origin[s] = from.state;
                    }
                }
            }
            std::fill(after.begin(), after.end(), kUnreached);
            const std::string match = ignoreCase ? FoldCase(wanted) : wanted;
            for (std::size_t s = 0; s < n; ++s) {
                if (reached[s] == kUnreached) {
                    continue;
                }
                for (const auto& edge : graph.From(static_cast<int>(s))) {
                    if (edge.typed.empty() || (ignoreCase ? FoldCase(edge.typed) : edge.typed) != match) {
                        continue;
                    }
                    const auto to = static_cast<std::size_t>(edge.to);
                    if (reached[s] + 1 < after[to]) {
                        after[to] = reached[s] + 1;
                        how[to] = End{edge.to, after[to], static_cast<int>(s), origin[s], edge.action};
                    }
                }
            }
            std::vector<End> ends;
            for (std::size_t s = 0; s < n; ++s) {
                if (after[s] != kUnreached) {
                    ends.push_back(how[s]);
                }
            }
            if (ends.empty()) {
                Fail("no key types \"" + wanted + "\"");
            }
            steps.push_back(std::move(ends));
        }
    }

    // One state a character can end in, at its cost, and how it was reached.
    struct End {
        int state;
        int cost;
        int typedFrom;  ///< the state the character's press was made in
        int origin;     ///< the state after the character before
        Action press;   ///< Select or Alternate
    };

    // The states after the first `typed` characters, with their costs.
    const std::vector<End>& EndsAfter(std::size_t typed) const { return steps[typed]; }
    // The cheapest end after the first `typed` characters.
    const End& BestEnd(std::size_t typed) const
    {
        const auto& ends = steps[typed];
        return *std::min_element(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.cost < b.cost; });
    }
    // The presses that type the first `typed` characters and end in `end`.
    std::vector<Action> Presses(const StateGraph& graph, std::size_t typed, int end) const
    {
        std::vector<std::vector<Action>> pieces;
        for (std::size_t i = typed; i > 0; --i) {
            const auto& ends = steps[i];
            const auto found = std::find_if(ends.begin(), ends.end(), [end](const End& e) { return e.state == end; });
            if (found == ends.end()) {
                Fail("a plan's step is missing");
            }
            std::vector<Action> piece = MovesBetween(graph, found->origin, found->typedFrom);
            piece.push_back(found->press);
            pieces.push_back(std::move(piece));
            end = found->origin;
        }
        std::vector<Action> all;
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            all.insert(all.end(), it->begin(), it->end());
        }
        return all;
    }

private:
    std::vector<std::vector<End>> steps;
};

// --- The text -------------------------------------------------------------------------------

// The corpus as one line: every run of white space (line breaks, indentation, form feeds)
// becomes one space, as a text reflowed into a one-line field; the ends are trimmed.
std::string ReadCorpus(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Fail("cannot read " + path);
    }
    std::stringstream raw;
    raw << file.rdbuf();
    std::string text;
    bool space = false;
    for (const char c : raw.str()) {
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            space = !text.empty();
            continue;
        }
        if (space) {
            text += ' ';
            space = false;
        }
        text += c;
    }
    return text;
}

std::vector<std::string> CodePoints(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// --- The real keyboard ----------------------------------------------------------------------

// A headless application with one screen holding a text field, the keyboard opened on it
// from a pad, and the renderer counted.
class Bench {
public:
    Bench(const std::string& backend, sdl::LetterOrder order, std::vector<std::string> suggestions)
    {
        padui_bench::Quietly([&] {
            app = std::make_unique<sdl::testing::HeadlessApp>(sdl::testing::HeadlessOptions{backend, "keyboard"});
        });
        if (sdl::CurrentRenderer == nullptr) {
            Fail("no " + backend + " renderer");
        }
        own = sdl::CurrentRenderer;
        counting = std::make_unique<CountingRenderer>(*own);
        sdl::CurrentRenderer = counting.get();
        auto& stack = app->Root().Add<sdl::ScreenStack>();
        auto& screen = stack.Push<sdl::ScreenWidget>();
        field = &screen.Add<sdl::TextFieldWidget>("Type here");
        field->SetPosition(sdl::Point{40.0f, 40.0f});
        field->SetSize(sdl::Size{560.0f, 40.0f});
        field->letterOrder = order;
        field->keyboardLanguage = "en";
        field->SetSuggestionWords(std::move(suggestions));
        screen.FocusFirst();
        app->RunUntilIdle();
        app->SendAction(Action::Select);  // an action, not a key: the on-screen keyboard opens
        app->RunUntilIdle();
        if (field->Keyboard() == nullptr) {
            Fail("Select from a pad opened no on-screen keyboard");
        }
    }
    ~Bench()
    {
        sdl::CurrentRenderer = own;
        app.reset();
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    Keyboard& Keys() const
    {
        if (field->Keyboard() == nullptr) {
            Fail("the keyboard closed");
        }
        return *field->Keyboard();
    }
    sdl::TextFieldWidget& Field() const { return *field; }

    // One press, drawn; returns the textures it made.
    long Send(Action action)
    {
        const long before = counting->made;
        app->SendAction(action);
        app->RunUntilIdle();
        ++presses;
        return counting->made - before;
    }
    // The program changes the field's text (no press), and the frame after it is drawn.
    void Reset(const std::string& text)
    {
        field->SetText(text);
        app->RunUntilIdle();
    }

    long presses = 0;

private:
    std::unique_ptr<sdl::testing::HeadlessApp> app;
    sdl::IRenderer* own = nullptr;
    std::unique_ptr<CountingRenderer> counting;
    sdl::TextFieldWidget* field = nullptr;
};

KeyState Observed(const Keyboard& keys, int wanted)
{
    return KeyState{static_cast<int>(keys.PageKind()), keys.Row(), keys.Column(), wanted,
                    static_cast<int>(keys.Shift())};
}

std::string Describe(const KeyState& s)
{
    char text[96];
    std::snprintf(text, sizeof text, "page %d row %d key %d shift %d", s.page, s.row, s.index, s.shift);
    return text;
}

bool SamePage(const KeyPage& a, const KeyPage& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size()) {
            return false;
        }
        for (std::size_t i = 0; i < a[r].size(); ++i) {
            if (a[r][i].kind != b[r][i].kind || a[r][i].text != b[r][i].text || a[r][i].span != b[r][i].span) {
                return false;
            }
        }
    }
    return true;
}

struct TextureTally {
    long worst = 0;
    long total = 0;
    long presses = 0;
    void Add(long made)
    {
        worst = std::max(worst, made);
        total += made;
        ++presses;
    }
    double Mean() const { return presses > 0 ? static_cast<double>(total) / static_cast<double>(presses) : 0.0; }
};

// Sends the presses, checking the widget against the player's model after each one.
void Play(Bench& bench, const StateGraph& graph, int& state, const std::vector<Action>& presses, TextureTally& textures)
{
    for (const Action action : presses) {
        const StateGraph::Edge* taken = nullptr;
        for (const auto& edge : graph.From(state)) {
            if (edge.action == action) {
                taken = &edge;
            }
        }
        if (taken == nullptr) {
            Fail("the plan has a press the model does not know");
        }
        textures.Add(bench.Send(action));
        state = taken->to;
        const KeyState expected = graph.State(state);
        const Keyboard& keys = bench.Keys();
        if (keys.CurrentZone() != Keyboard::Zone::Keys || !(Observed(keys, expected.wanted) == expected)) {
            Fail("after a press the keyboard shows " + Describe(Observed(keys, expected.wanted)) + ", the rules say " +
                 Describe(expected));
        }
        if (!SamePage(keys.Page(), graph.Model().Page(expected.page))) {
            Fail("the keyboard's page differs from the page data");
        }
    }
}

// --- 1. The corpus --------------------------------------------------------------------------

// The field takes the text a piece at a time: one line of text is one texture, and a field
// holds a name or a search, not a book. After each piece (the first space after 100
// characters) the field is checked and emptied by the program; the keyboard stays as it is.
constexpr std::size_t kPiece = 100;

// Where the presses go: characters of each kind and the presses spent on them (the moves
// before a character count for it).
struct Breakdown {
    static constexpr std::array<const char*, 6> kNames{"space", "lower-case letter",    "capital",
                                                       "digit", ", . ' (letters page)", "other symbol"};
    std::array<long, 6> characters{};
    std::array<long, 6> presses{};
    static std::size_t KindOf(const std::string& c, const KeyboardModel& model)
    {
        const char first = c[0];
        if (first == ' ') {
            return 0;
        }
        if (std::islower(static_cast<unsigned char>(first)) != 0) {
            return 1;
        }
        if (std::isupper(static_cast<unsigned char>(first)) != 0) {
            return 2;
        }
        if (std::isdigit(static_cast<unsigned char>(first)) != 0) {
            return 3;
        }
        for (const auto& row : model.Page(static_cast<int>(KeyPageKind::Letters))) {
            for (const KeyCap& key : row) {
                if (key.kind == KeyKind::Character && key.text == c) {
                    return 4;
                }
            }
        }
        return 5;
    }
    void Print(const char* layout) const
    {
        for (std::size_t k = 0; k < kNames.size(); ++k) {
            if (characters[k] > 0) {
                std::printf("keyboard:   %s: %s %ld characters, %.2f presses each, %.1f%% of the presses\n", layout,
                            kNames[k], characters[k],
                            static_cast<double>(presses[k]) / static_cast<double>(characters[k]),
                            100.0 * static_cast<double>(presses[k]) /
                                static_cast<double>(std::accumulate(presses.begin(), presses.end(), 0L)));
            }
        }
    }
};

double TypeCorpus(const std::string& backend, sdl::LetterOrder order, const std::string& corpus, TextureTally& textures,
                  Breakdown& breakdown)
{
    Bench bench(backend, order, {});
    const KeyboardModel model(order, "en");
    const KeyState first = Observed(bench.Keys(), 0);
    if (first.shift != 0 || bench.Keys().Column() != 0) {
        Fail("the keyboard does not open on its first key");
    }
    const StateGraph graph(model, first);
    const auto distance = MoveDistances(graph);
    const std::vector<std::string> characters = CodePoints(corpus);
    const TypingPlan plan(graph, distance, 0, characters, false);
    const std::vector<Action> presses = plan.Presses(graph, characters.size(), plan.BestEnd(characters.size()).state);

    // Replay character by character: each character's presses end with the one that types it.
    int state = 0;
    std::size_t next = 0;
    std::string piece;
    std::string typed;
    for (const auto& character : characters) {
        std::vector<Action> these;
        for (;;) {
            const Action action = presses[next++];
            these.push_back(action);
            const auto& edges = graph.From(state);
            // Follow the model to find the press that types.
            const auto edge =
                std::find_if(edges.begin(), edges.end(), [&](const auto& e) { return e.action == action; });
            const bool types = edge != edges.end() && !edge->typed.empty();
            Play(bench, graph, state, {action}, textures);
            if (types) {
                break;
            }
        }
        const std::size_t kind = Breakdown::KindOf(character, model);
        ++breakdown.characters[kind];
        breakdown.presses[kind] += static_cast<long>(these.size());
        piece += character;
        if (bench.Field().Text() != piece) {
            Fail("the field holds \"" + bench.Field().Text() + "\", the player typed \"" + piece + "\"");
        }
        if (character == " " && piece.size() >= kPiece) {
            typed += piece;
            piece.clear();
            bench.Reset("");
        }
    }
    typed += piece;
    if (typed != corpus) {
        Fail("the text typed differs from the corpus");
    }
    if (next != presses.size()) {
        Fail("presses left over");
    }
    return static_cast<double>(bench.presses) / static_cast<double>(characters.size());
}

// --- 2. Searching titles --------------------------------------------------------------------

std::vector<std::string> MakeTitles(const std::string& corpus, std::size_t count)
{
    std::set<std::string> distinct;
    std::string word;
    for (const char c : corpus + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 2) {
                distinct.insert(word);
            }
            word.clear();
        }
    }
    const std::vector<std::string> words(distinct.begin(), distinct.end());
    std::mt19937 random(20240);  // the generator's sequence is the same everywhere
    std::set<std::string> seen;
    std::vector<std::string> titles;
    while (titles.size() < count) {
        const unsigned length = 2 + random() % 3;
        std::string title;
        for (unsigned i = 0; i < length; ++i) {
            std::string w = words[random() % words.size()];
            w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
            title += (i > 0 ? " " : "") + w;
        }
        if (seen.insert(title).second) {
            titles.push_back(title);
        }
    }
    return titles;
}

struct SearchResult {
    long presses = 0;
    long characters = 0;
    int chosen = 0;  ///< titles chosen from the suggestions
    int titles = 0;
};

SearchResult Search(const std::string& backend, sdl::LetterOrder order, const std::vector<std::string>& titles,
                    std::size_t every, TextureTally& textures)
{
    Bench bench(backend, order, titles);
    const KeyboardModel model(order, "en");
    const StateGraph graph(model, Observed(bench.Keys(), 0));
    const auto distance = MoveDistances(graph);
    sdl::WordSuggestions words;
    words.SetWords(titles);
    SearchResult result;
    int state = 0;
    for (std::size_t t = 0; t < titles.size(); t += every) {
        const std::string& title = titles[t];
        const std::vector<std::string> characters = CodePoints(title);
        const TypingPlan plan(graph, distance, state, characters, true);
        const long before = bench.presses;
        // The cheapest way: a prefix (in either case: matching ignores it) that shows the title,
        // then to the top row, Up into the suggestions, across to it, Select.
        int bestCost = kUnreached;
        std::size_t bestTyped = 0;
        int bestEnd = -1;
        int bestTop = -1;
        std::size_t bestSlot = 0;
        int index = bench.Keys().SuggestionIndex();
        std::string prefix;
        for (std::size_t k = 1; k < characters.size(); ++k) {
            prefix += characters[k - 1];
            const auto shown = words.Find(FoldCase(prefix), prefix.size(), Keyboard::MaxSuggestions);
            index = std::min(index, std::max(static_cast<int>(shown.size()) - 1, 0));
            const auto found = std::find_if(shown.begin(), shown.end(), [&](const auto& s) { return s.text == title; });
            if (found == shown.end()) {
                continue;
            }
            const auto slot = static_cast<std::size_t>(found - shown.begin());
            const int across = static_cast<int>(slot) == index ? 0 : 1;
            for (const auto& end : plan.EndsAfter(k)) {
                for (int top = 0; top < graph.Count(); ++top) {
                    if (graph.State(top).row != 0) {
                        continue;
                    }
                    const int total = end.cost +
                                      distance[static_cast<std::size_t>(end.state)][static_cast<std::size_t>(top)] + 2 +
                                      across;
                    if (total < bestCost) {
                        bestCost = total;
                        bestTyped = k;
                        bestEnd = end.state;
                        bestTop = top;
                        bestSlot = slot;
                    }
                }
            }
        }
        // Typed whole, in its own case, when no suggestion is cheaper.
        const TypingPlan exact(graph, distance, state, characters, false);
        const bool typeAll = bestEnd < 0 || exact.BestEnd(characters.size()).cost <= bestCost;
        if (typeAll) {
            Play(bench, graph, state, exact.Presses(graph, characters.size(), exact.BestEnd(characters.size()).state),
                 textures);
            if (bench.Field().Text() != title) {
                Fail("typed \"" + title + "\", the field holds \"" + bench.Field().Text() + "\"");
            }
        } else {
            std::vector<Action> presses = plan.Presses(graph, bestTyped, bestEnd);
            const std::vector<Action> up = MovesBetween(graph, bestEnd, bestTop);
            presses.insert(presses.end(), up.begin(), up.end());
            Play(bench, graph, state, presses, textures);
            const auto& shown = bench.Keys().Suggestions();
            if (bestSlot >= shown.size() || shown[bestSlot].text != title) {
                Fail("\"" + title + "\" is not the suggestion expected after typing " + std::to_string(bestTyped) +
                     " characters");
            }
            textures.Add(bench.Send(Action::Up));
            if (bench.Keys().CurrentZone() != Keyboard::Zone::Suggestions) {
                Fail("Up from the top row did not reach the suggestions");
            }
            while (static_cast<std::size_t>(bench.Keys().SuggestionIndex()) != bestSlot) {
                textures.Add(bench.Send(Action::Right));
            }
            textures.Add(bench.Send(Action::Select));
            if (bench.Field().Text() != title + " ") {
                Fail("chose \"" + title + "\", the field holds \"" + bench.Field().Text() + "\"");
            }
            ++result.chosen;
        }
        result.presses += bench.presses - before;
        result.characters += static_cast<long>(characters.size());
        ++result.titles;
        bench.Reset("");  // the next search; the highlight stays where it was
        if (bench.Keys().CurrentZone() != Keyboard::Zone::Keys) {
            Fail("an empty field left the highlight outside the keys");
        }
        const Keyboard& keys = bench.Keys();
        const KeyState now = Observed(keys, graph.State(typeAll ? state : bestTop).wanted);
        state = graph.Find(now);
        if (state < 0) {
            Fail("the keyboard is in a state the model cannot reach: " + Describe(now));
        }
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string corpusPath = argc > 1 ? argv[1] : "/usr/share/common-licenses/GPL-3";
    const std::string backend = argc > 2 ? argv[2] : "SDL2";
    padui_bench::InitOnce();
    const std::string corpus = ReadCorpus(corpusPath);
    std::printf("keyboard: corpus %s, %zu characters (white space runs as one space), back end %s\n",
                corpusPath.c_str(), CodePoints(corpus).size(), backend.c_str());
    TextureTally textures;
    for (const auto& [order, name] :
         {std::pair{sdl::LetterOrder::Qwerty, "qwerty"}, std::pair{sdl::LetterOrder::Alphabetical, "alphabetical"},
          std::pair{sdl::LetterOrder::Frequency, "frequency"}}) {
        Breakdown breakdown;
        const double perCharacter = TypeCorpus(backend, order, corpus, textures, breakdown);
        std::printf("keyboard: presses per character %.3f (layout %s)\n", perCharacter, name);
        breakdown.Print(name);
        std::fflush(stdout);
    }
    std::printf("keyboard: textures per press worst %ld, mean %.3f\n", textures.worst, textures.Mean());

    constexpr std::size_t kTitles = 5000;
    constexpr std::size_t kEvery = 25;
    const std::vector<std::string> titles = MakeTitles(corpus, kTitles);
    TextureTally searchTextures;
    for (const auto& [order, name] :
         {std::pair{sdl::LetterOrder::Qwerty, "qwerty"}, std::pair{sdl::LetterOrder::Frequency, "frequency"}}) {
        const SearchResult search = Search(backend, order, titles, kEvery, searchTextures);
        std::printf(
            "keyboard: search presses per character %.3f over %d titles (%d chosen from the suggestions, "
            "list of %zu, layout %s)\n",
            static_cast<double>(search.presses) / static_cast<double>(search.characters), search.titles, search.chosen,
            titles.size(), name);
        std::fflush(stdout);
    }
    std::printf("keyboard: search textures per press worst %ld, mean %.3f\n", searchTextures.worst,
                searchTextures.Mean());
    return 0;
}
