// SPDX-License-Identifier: Zlib
#include "widgets/hint_bar_widget.h"

#include <algorithm>
#include <cmath>

#include "app/settings.h"
#include "events/event_manager.h"
#include "resources/button_glyphs.h"
#include "widgets/button_glyph_widget.h"
#include "widgets/focus.h"
#include "widgets/label_widget.h"

namespace sdl {

namespace {

// Turns the actions described along the focus path under a watched widget into a row of button and
// word pairs. Watch, the loop service and the glyph family listener all lead to Refresh, which
// collects the hints and calls Rebuild when they differ from the last ones. Rebuild adds the
// children strictly as glyph, label, glyph, label, and GetNaturalSize and Layout depend on that
// pairing.
constexpr float kGlyphOverWords = 1.5f;  // the button's height over the words' line
constexpr float kWordGap = 0.3f;         // between a button and its word, of the glyph height
constexpr float kHintGap = 0.9f;         // between one hint and the next
constexpr float kLiftOverWords = 0.1f;   // the buttons' rise over the words' line, of its height

// Sort key for Collect. All other actions share rank 2, so the stable sort leaves them in the
// order they were described.
int Rank(Action action)
{
    if (action == Action::Select) {
        return 0;
    }
    return action == Action::Back ? 1 : 2;
}

}  // namespace

HintBarWidget::HintBarWidget()
{
    AddLoopService(watcher);
    listener = Prompts().AddListener([this](GlyphFamily /*family*/) { Refresh(); });
}

HintBarWidget::~HintBarWidget()
{
    // Both registrations lead back into this object, so they end before its members, the watcher
    // among them, are destroyed.
    RemoveLoopService(watcher);
    Prompts().RemoveListener(listener);
}

void HintBarWidget::Watch(Widget* watched)
{
    scope = watched;
    Refresh();
}

std::vector<ActionHint> HintBarWidget::Collect(Widget& scope, GlyphFamily family)
{
    std::vector<ActionHint> described;
    Widget* leaf = FocusedLeaf(scope);
    // Goes from the focused leaf up to `scope`, so the innermost widget describes its actions
    // first. With nothing focused, `scope` alone is asked.
    for (const Widget* at = leaf != nullptr ? leaf : &scope; at != nullptr; at = at->parent) {
        at->DescribeActions(described);
        if (at == &scope) {
            break;
        }
    }
    std::vector<ActionHint> hints;
    for (const ActionHint& hint : described) {
        // The first description of an action wins: if a leaf calls Select "Play" and its container
        // calls it "Open", the bar shows "Play".
        const bool known = std::any_of(hints.begin(), hints.end(),
                                       [&hint](const ActionHint& taken) { return taken.action == hint.action; });
        if (!known && hint.action != Action::None && !GlyphForAction(family, hint.action).shape.empty()) {
            hints.push_back(hint);
        }
    }
    std::stable_sort(hints.begin(), hints.end(),
                     [](const ActionHint& a, const ActionHint& b) { return Rank(a.action) < Rank(b.action); });
    return hints;
}

void HintBarWidget::Refresh()
{
    Widget* watched = scope.Get();
    const GlyphFamily family = Prompts().Family();
    std::vector<ActionHint> now = watched != nullptr ? Collect(*watched, family) : std::vector<ActionHint>{};
    // A new family rebuilds the row even when the hints are equal. A new bar starts with no hints,
    // so an empty result in the Keyboard family returns here.
    if (now == shown && family == shownFamily) {
        return;
    }
    shown = std::move(now);
    shownFamily = family;
    Rebuild();
}

std::string HintBarWidget::SpokenText() const
{
    return HintWords(shown);
}

FontSpec HintBarWidget::WordFont() const
{
    // The file name alone decides: a height or colour set in `font` without one is not used.
    return font.fileName.empty() ? ThemeWordFont() : font;
}

FontSpec HintBarWidget::ThemeWordFont()
{
    const Theme& theme = Settings.theme;
    FontSpec words = theme.defaultFont;
    if (theme.captionFont.height > 0) {
        words.height = theme.captionFont.height;
    }
    return words;
}

std::int32_t HintBarWidget::GlyphHeightFor(const FontSpec& words)
{
    // Words 20 high give a glyph of 30; 15 gives 22.5, rounded to 23. The lower bound of 1 keeps a
    // zero height from making a glyph of no size.
    return static_cast<std::int32_t>(std::lround(static_cast<float>(std::max(1, words.height)) * kGlyphOverWords));
}

std::int32_t HintBarWidget::BandHeight()
{
    // Counts the theme's words only, not a bar's own `font`. With words 20 high and a grid unit of
    // 8 this is 30 + 16 = 46.
    return GlyphHeightFor(ThemeWordFont()) + 2 * Settings.theme.gridUnit;
}

std::int32_t HintBarWidget::GetPreferredHeight()
{
    return GlyphHeight();
}

void HintBarWidget::Rebuild()
{
    RemoveAllChildren();
    for (const ActionHint& hint : shown) {
        Add<ButtonGlyphWidget>(hint.action);
        auto& word = Add<LabelWidget>();
        word.textStyle.font = WordFont();
        word.SetText(hint.word);
    }
    Layout();
    redrawRequested = true;
}

void HintBarWidget::OnThemeChanged(const Theme& previous)
{
    Container::OnThemeChanged(previous);
    // Called directly because Refresh would return early: a new theme changes neither the hints
    // nor the family.
    Rebuild();  // the words' font is derived from the theme's, not copied from one of its fonts
}

Size HintBarWidget::GetNaturalSize()
{
    const auto height = static_cast<float>(GlyphHeight());
    float width = 0.0f;
    // Writing `index + 1 < size` keeps an empty row out of the loop, where `size - 1` would wrap
    // around.
    for (std::size_t index = 0; index + 1 < children.size(); index += 2) {
        // The cast holds because Rebuild puts a glyph at each even place; a child added in any
        // other way would break it.
        auto* glyph = static_cast<ButtonGlyphWidget*>(children[index]);
        width += (index == 0 ? 0.0f : height * kHintGap) + static_cast<float>(glyph->GlyphWidth(GlyphHeight())) +
                 height * kWordGap + children[index + 1]->GetNaturalSize().w;
    }
    return Size{width, height};
}

void HintBarWidget::Layout()
{
    const std::int32_t glyphHeight = GlyphHeight();
    const auto height = static_cast<float>(glyphHeight);
    const Size natural = GetNaturalSize();
    float x = 0.0f;
    if (horizontalAlignment == HorizontalAlignment::Center) {
        // A row wider than the bar starts at a negative x and sticks out equally on both sides.
        x = std::round((size.w - natural.w) / 2.0f);
    } else if (horizontalAlignment == HorizontalAlignment::Right) {
        x = size.w - natural.w;
    }
    // The words' line keeps room for descenders below their letters: the buttons sit a little
    // higher, level with the letters rather than with the line.
    const float lift = std::round(static_cast<float>(WordFont().height) * kLiftOverWords);
    // In a bar 46 high with glyphs of 30 and words of 20: round(16 / 2) - 2 = 6.
    const float top = std::round((size.h - height) / 2.0f) - lift;
    for (std::size_t index = 0; index + 1 < children.size(); index += 2) {
        auto* glyph = static_cast<ButtonGlyphWidget*>(children[index]);
        Widget* word = children[index + 1];
        x += index == 0 ? 0.0f : std::round(height * kHintGap);
        const auto glyphWidth = static_cast<float>(glyph->GlyphWidth(glyphHeight));
        glyph->SetPosition(Point{x, top});
        glyph->SetSize(Size{glyphWidth, height});
        x += glyphWidth + std::round(height * kWordGap);
        const Size wordSize = word->GetNaturalSize();
        word->SetPosition(Point{x, std::round((size.h - wordSize.h) / 2.0f)});
        word->SetSize(wordSize);
        x += wordSize.w;
    }
}

}  // namespace sdl
