// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// "Jump to letter": a strip of the initials present in a list sorted by title, one of them
/// chosen. Left and Right choose (NextLetter and PreviousLetter too), Select jumps to the
/// chosen initial's first item and closes, Back closes; the other directions and pages are
/// taken and do nothing, so that the list under it stays where it is while it is open. Each
/// new choice is posted for narration (its letter). A list view opens it over itself; a
/// program may show one of its own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "label_widget.h"
#include "title_index.h"
#include "title_initial.h"

namespace sdl {

/// The initials of a sorted list in a row, one chosen, to jump to.
class LetterStripWidget : public Widget {
public:
    /// Closed until opened.
    LetterStripWidget() { visible = false; }
    /// Shows `groups` (in order, as TitleIndex::Groups gives them) with `chosen` chosen, and
    /// opens: visible, and taking its actions.
    void Open(std::vector<TitleIndex::Group> shown, std::int32_t chosenGroup);
    /// Hides it; it takes no action until opened again.
    void Close();
    /// True between Open and Close.
    bool IsOpen() const { return visible; }
    /// The chosen group's place among the groups.
    std::int32_t Chosen() const { return chosen; }
    /// The groups shown.
    const std::vector<TitleIndex::Group>& Groups() const { return groups; }

    /// While open: the strip's actions (see the file comment); false for the others.
    bool HandleAction(Action action) override;
    /// The panel, the chosen initial's highlight, the initials.
    void Draw(IRenderer& renderer) override;
    void ReleaseCachedTextures() override;
    /// The chosen initial as shown.
    std::string GetAccessibleValue() const override;

    /// Select: the index of the chosen initial's first item (the strip has closed already).
    std::function<void(std::int32_t index)> onJump;
    std::function<void()> onClose;   ///< Back closed it
    Color panelColor = 0xE0101010;   ///< behind the initials, with its alpha
    float cellWidth = 32.0f;         ///< each initial's width
    Color chosenColor = 0xFF2A5DB0;  ///< behind the chosen initial, with its alpha

private:
    void Choose(std::int32_t group);
    /// The first cell drawn: the chosen one stays in sight on a strip wider than the view.
    std::int32_t FirstShown() const;

    std::vector<TitleIndex::Group> groups;
    std::vector<std::unique_ptr<LabelWidget>> labels;  ///< one per group, drawn in the strip
    std::int32_t chosen = 0;
};

}  // namespace sdl
