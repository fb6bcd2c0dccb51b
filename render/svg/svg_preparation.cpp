// SPDX-License-Identifier: Zlib
#include "render/svg/svg_preparation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "app/log.h"
#include "render/svg/svg_document.h"
#include "render/svg/svg_path_data.h"
#include "render/svg/svg_style_sheet.h"
#include "render/svg/svg_use_expansion.h"

namespace sdl {

namespace {

// Takes the <style> elements out of the tree and returns their rules.
void TakeStyleSheets(SvgElement& element, SvgStyleSheet& sheet, long long& rules)
{
    auto& children = element.children;
    for (auto it = children.begin(); it != children.end();) {
        if ((*it)->LocalName() == "style") {
            sheet.Add((*it)->text);
            rules += static_cast<long long>((*it)->text.size());
            it = children.erase(it);
        } else {
            TakeStyleSheets(**it, sheet, rules);
            ++it;
        }
    }
}

void ApplyStyleSheets(SvgElement& root)
{
    SvgStyleSheet sheet;
    long long sheetSize = 0;
    TakeStyleSheets(root, sheet, sheetSize);
    long long elements = 0;
    ForEachElement(root, [&elements](SvgElement&) { ++elements; });
    if (sheetSize * elements > kMaxSvgStyleWork) {
        Log("CreateSurfaceFromSVG: style sheets of %lld bytes ignored for %lld elements (too costly)\n", sheetSize,
            elements);
        sheet = SvgStyleSheet();
    }
    ForEachElement(root, [&sheet](SvgElement& element) { sheet.Apply(element); });
}

bool IsCurrentColor(const std::string& value, size_t at)
{
    static const char kName[] = "currentcolor";
    for (size_t i = 0; i < sizeof kName - 1; ++i) {
        if (at + i >= value.size() || std::tolower(static_cast<unsigned char>(value[at + i])) != kName[i]) {
            return false;
        }
    }
    return true;
}

bool HasCurrentColor(const std::string& value)
{
    for (size_t at = value.find_first_of("cC"); at != std::string::npos; at = value.find_first_of("cC", at + 1)) {
        if (IsCurrentColor(value, at)) {
            return true;
        }
    }
    return false;
}

std::string ReplaceCurrentColor(const std::string& value, const std::string& color)
{
    std::string out;
    for (size_t at = 0; at < value.size();) {
        if (IsCurrentColor(value, at)) {
            out += color;
            at += 12;
        } else {
            out += value[at++];
        }
    }
    return out;
}

// The element's own colour property (its style wins over its attribute), or empty.
std::string OwnColor(const SvgElement& element)
{
    std::string color;
    if (const std::string* attribute = element.Find("color")) {
        color = *attribute;
    }
    if (const std::string* style = element.Find("style")) {
        for (const auto& [name, value] : ReadDeclarations(*style)) {
            if (name == "color") {
                color = value;
            }
        }
    }
    const bool inherits = color == "inherit" || (!color.empty() && IsCurrentColor(color, 0));
    return inherits ? std::string() : color;
}

void ResolveCurrentColor(SvgElement& element, const std::string& inherited)
{
    const std::string own = OwnColor(element);
    const std::string& color = own.empty() ? inherited : own;
    for (auto& attribute : element.attributes) {
        if (attribute.first != "d" && HasCurrentColor(attribute.second)) {
            attribute.second = ReplaceCurrentColor(attribute.second, color);
        }
    }
    for (auto& child : element.children) {
        ResolveCurrentColor(*child, color);
    }
}

bool IsPaintProperty(const std::string& name)
{
    return name == "fill" || name == "stroke" || name == "stop-color" || name == "color";
}

// A colour written with '#' that is not 3 or 6 hex digits ("#value_light" in a theme that
// forgot to fill in its template). Such a declaration counts as not written, so the inherited
// colour applies; the parser would paint it grey instead.
bool IsBrokenHexColour(const std::string& value)
{
    if (value.empty() || value[0] != '#') {
        return false;
    }
    const size_t digits = value.find_first_not_of("0123456789abcdefABCDEF", 1);
    const size_t count = (digits == std::string::npos ? value.size() : digits) - 1;
    const bool rest = digits == std::string::npos || value.find_first_not_of(" \t", digits) == std::string::npos;
    return !rest || (count != 3 && count != 6);
}

void DropBrokenColours(SvgElement& root)
{
    ForEachElement(root, [](SvgElement& element) {
        auto& attributes = element.attributes;
        for (auto it = attributes.begin(); it != attributes.end();) {
            const bool broken = IsPaintProperty(it->first) && IsBrokenHexColour(it->second);
            it = broken ? attributes.erase(it) : it + 1;
        }
        const std::string* style = element.Find("style");
        if (style != nullptr && style->find('#') != std::string::npos) {
            SvgDeclarations kept = ReadDeclarations(*style);
            const auto broken = std::remove_if(kept.begin(), kept.end(), [](const auto& declaration) {
                return IsPaintProperty(declaration.first) && IsBrokenHexColour(declaration.second);
            });
            if (broken != kept.end()) {
                kept.erase(broken, kept.end());
                element.Set("style", WriteDeclarations(kept));
            }
        }
    });
}

bool IsGradient(const SvgElement& element)
{
    const std::string name = element.LocalName();
    return name == "linearGradient" || name == "radialGradient";
}

bool HasStops(const SvgElement& element)
{
    for (const auto& child : element.children) {
        if (child->LocalName() == "stop") {
            return true;
        }
    }
    return false;
}

// Copies what a gradient leaves out from the gradients it references, nearest first, and
// drops the reference.
// Copies into `gradient` what it leaves out and `from` has: the shared attributes, the
// geometry (only a gradient of the same kind has the same names), and the stops if it has none.
void InheritFrom(SvgElement& gradient, const SvgElement& from)
{
    static const char* const kInherited[] = {
        "gradientUnits", "gradientTransform", "spreadMethod", "x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    for (const char* name : kInherited) {
        const std::string* value = from.Find(name);
        if (value != nullptr && gradient.Find(name) == nullptr) {
            gradient.Set(name, *value);
        }
    }
    if (HasStops(gradient) || !HasStops(from)) {
        return;
    }
    for (const auto& child : from.children) {
        if (child->LocalName() == "stop") {
            gradient.children.push_back(child->Clone());
        }
    }
}

// Copies what a gradient leaves out from the gradients it references, nearest first, and
// drops the reference. A chain is followed for at most 16 links (a loop ends there too).
void InheritGradients(SvgElement& root)
{
    std::map<std::string, SvgElement*> gradients;
    std::vector<SvgElement*> referencing;
    ForEachElement(root, [&gradients, &referencing](SvgElement& element) {
        if (!IsGradient(element)) {
            return;
        }
        if (const std::string* id = element.Find("id")) {
            gradients.emplace(*id, &element);
        }
        if (element.Href() != nullptr) {
            referencing.push_back(&element);
        }
    });
    for (SvgElement* gradient : referencing) {
        const SvgElement* from = gradient;
        for (int link = 0; link < 16; ++link) {
            const std::string* href = from->Href();
            const auto next = href != nullptr && !href->empty() ? gradients.find(href->substr(1)) : gradients.end();
            if (next == gradients.end() || next->second == gradient) {
                break;
            }
            from = next->second;
            InheritFrom(*gradient, *from);
        }
        gradient->Remove("href");
        gradient->Remove("xlink:href");
    }
}

void NormalisePaths(SvgElement& root)
{
    ForEachElement(root, [](SvgElement& element) {
        if (element.LocalName() == "path") {
            if (const std::string* data = element.Find("d")) {
                element.Set("d", NormalisePathData(*data));
            }
        }
    });
}

// A length in user units (plain or px), or 0 for anything else (percentages, other units).
float Length(const std::string* value)
{
    if (value == nullptr) {
        return 0.0f;
    }
    char* end = nullptr;
    const float length = std::strtof(value->c_str(), &end);
    const std::string unit(end);
    return unit.empty() || unit == "px" ? length : 0.0f;
}

// The root fitted as the default asks (whole and centred), and set to the size asked for:
// a document without a viewBox gets one of its own size first, so that it scales.
void SizeRoot(SvgElement& root, const SvgRasterOptions& options)
{
    if (options.width > 0 && options.height > 0 && root.Find("viewBox") == nullptr) {
        const float width = Length(root.Find("width"));
        const float height = Length(root.Find("height"));
        if (width > 0.0f && height > 0.0f) {
            root.Set("viewBox", "0 0 " + std::to_string(width) + " " + std::to_string(height));
        }
    }
    if (root.Find("viewBox") != nullptr && root.Find("preserveAspectRatio") == nullptr) {
        root.Set("preserveAspectRatio", "xMidYMid meet");
    }
    // The parser looks for the vertical alignment as "yMin", "yMid" or "yMax", so the written
    // "YMid" is never found and every drawing would sit at the top.
    if (const std::string* aspect = root.Find("preserveAspectRatio")) {
        std::string value = *aspect;
        for (size_t at = value.find('Y'); at != std::string::npos; at = value.find('Y', at + 1)) {
            value[at] = 'y';
        }
        root.Set("preserveAspectRatio", value);
    }
    if (options.width > 0 && options.height > 0 && root.Find("viewBox") != nullptr) {
        root.Set("width", std::to_string(options.width));
        root.Set("height", std::to_string(options.height));
    }
}

// The parser's own style-sheet support dereferences a rule without a body (".b{{{}") when an
// element's class names it. A document read here leaves no style sheet to the parser; one that
// could not be read is kept away from the parser's classes: the attribute is renamed. The parser
// starts an attribute's name after white space or right after the previous value's closing quote.
void HideClassesFromTheParser(std::string& text)
{
    for (std::size_t at = text.find("class"); at != std::string::npos; at = text.find("class", at + 5)) {
        const char before = at > 0 ? text[at - 1] : '\0';
        const bool attributeName = before == ' ' || before == '\t' || before == '\n' || before == '\r' ||
                                   before == '\v' || before == '\f' || before == '\'' || before == '"';
        if (attributeName) {
            text[at] = 'k';  // "klass": an attribute the parser does not know
        }
    }
}

}  // namespace

bool PrepareSvg(const std::string& text, const SvgRasterOptions& options, std::string& prepared, std::string& refusal)
{
    const std::unique_ptr<SvgElement> root = ReadSvgDocument(text);
    if (!root) {
        prepared = text;
        HideClassesFromTheParser(prepared);
        return true;
    }
    ApplyStyleSheets(*root);
    DropBrokenColours(*root);
    if (const char* reason = ExpandUses(*root)) {
        refusal = reason;
        return false;
    }
    ResolveCurrentColor(*root, options.currentColor);
    InheritGradients(*root);
    NormalisePaths(*root);
    SizeRoot(*root, options);
    prepared = WriteSvgDocument(*root);
    return true;
}

}  // namespace sdl
