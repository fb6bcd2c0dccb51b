// SPDX-License-Identifier: Zlib
#pragma once
// A small element tree of an SVG document, read so that the preparation step can rewrite what
// the parser would misread (style sheets, references, path syntax) and write it back as plain
// markup the parser reads in its simple way.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdl {

struct SvgElement {
    std::string name;                                             // as written, with any namespace prefix
    std::vector<std::pair<std::string, std::string>> attributes;  // values as written
    std::vector<std::unique_ptr<SvgElement>> children;
    std::string text;  // character data, kept for style sheets

    // The name after any namespace prefix.
    std::string LocalName() const;
    const std::string* Find(const std::string& attribute) const;
    // The element's reference: href, else the older xlink:href; null when it has neither.
    const std::string* Href() const;
    void Set(const std::string& attribute, const std::string& value);
    void Remove(const std::string& attribute);
    std::unique_ptr<SvgElement> Clone() const;
};

// Visits the element, then every element below it, depth first in document order.
template <typename Element, typename Visit>
void ForEachElement(Element& element, const Visit& visit)
{
    visit(element);
    for (auto& child : element.children) {
        ForEachElement(*child, visit);
    }
}

// Deeper documents are not read (the parser's own stack of attributes is far smaller).
constexpr int kMaxSvgDocumentDepth = 256;

// The document's root element, or null when the text is not markup this reader understands
// (unbalanced or broken tags, too deep) or its root is not an svg element: such documents go
// to the parser as they are.
std::unique_ptr<SvgElement> ReadSvgDocument(const std::string& text);

// The tree as markup: no comments, declarations or character data; every empty element
// written as `<name ... />`, every value in double quotes unless it holds one.
std::string WriteSvgDocument(const SvgElement& root);

}  // namespace sdl
