// SPDX-License-Identifier: Zlib
#pragma once
// The rules of a document's <style> elements, applied to its elements as the cascade does:
// type, class, id and universal selectors, compounds of them (path.a.b#c) and groups
// (a, .b), ranked by specificity and then by order; inline style wins over rules, rules win
// over presentation attributes, and !important rules win over inline style. Selectors with
// combinators, attributes or pseudo-classes are not matched.

#include <string>
#include <utility>
#include <vector>

namespace sdl {

struct SvgElement;

using SvgDeclarations = std::vector<std::pair<std::string, std::string>>;

// Reads "name: value; ..." (comments already gone); "!important" is taken off the values.
SvgDeclarations ReadDeclarations(const std::string& text, std::vector<bool>* important = nullptr);
// Writes them back as "name:value;...".
std::string WriteDeclarations(const SvgDeclarations& declarations);

class SvgStyleSheet {
public:
    // Adds the rules of one style sheet; @-rules and their blocks are skipped.
    void Add(const std::string& css);
    bool Empty() const { return rules_.empty(); }

    // Folds the matching rules into the element's own style attribute (last, so that the
    // parser reads it after the presentation attributes it overrides) and drops its class.
    void Apply(SvgElement& element) const;

private:
    struct Selector {
        std::string type;  // empty: any
        std::string id;
        std::vector<std::string> classes;
        int specificity = 0;
    };
    struct Rule {
        Selector selector;
        SvgDeclarations declarations;
        std::vector<bool> important;
        size_t order = 0;
    };

    static bool ReadSelector(const std::string& text, Selector& selector);
    static bool Matches(const Selector& selector, const SvgElement& element, const std::string& localName,
                        const std::vector<std::string>& classes);

    std::vector<Rule> rules_;
};

}  // namespace sdl
