// SPDX-License-Identifier: Zlib
#include "render/svg/svg_style_sheet.h"

#include <algorithm>
#include <cctype>

#include "render/svg/svg_document.h"

namespace sdl {

namespace {

std::string Trim(const std::string& text)
{
    const size_t begin = text.find_first_not_of(" \t\n\r\f\v");
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t\n\r\f\v");
    return text.substr(begin, end - begin + 1);
}

// Copies the stretches between comments and joins them with nothing in between. A comment that
// never closes swallows the rest of the sheet.
std::string WithoutComments(const std::string& css)
{
    std::string out;
    size_t at = 0;
    while (at < css.size()) {
        const size_t open = css.find("/*", at);
        out.append(css, at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) {
            break;
        }
        const size_t close = css.find("*/", open + 2);
        at = close == std::string::npos ? css.size() : close + 2;
    }
    return out;
}

// The loop runs one step past the last character so that the text after the last separator is
// pushed too: "a; b;" gives "a", "b" and "", and empty text gives one empty part. Both callers
// skip the empty ones.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == separator) {
            parts.push_back(Trim(text.substr(begin, at - begin)));
            begin = at + 1;
        }
    }
    return parts;
}

std::vector<std::string> ClassesOf(const SvgElement& element)
{
    std::vector<std::string> classes;
    if (const std::string* value = element.Find("class")) {
        std::string current;
        // The added space ends the last name, which would otherwise not be pushed.
        for (const char c : *value + " ") {
            if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                if (!current.empty()) {
                    classes.push_back(current);
                }
                current.clear();
            } else {
                current += c;
            }
        }
    }
    return classes;
}

// Bytes from 0x80 up count, so UTF-8 names stay whole. The casts matter because isalnum is
// undefined for negative char values.
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Without rules, only the order changes: the inline style goes after the presentation
// attributes it overrides, and the class, which matches nothing, goes.
void MoveStyleLast(SvgElement& element)
{
    element.Remove("class");
    auto& attributes = element.attributes;
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (it->first == "style") {
            std::rotate(it, it + 1, attributes.end());
            return;
        }
    }
}

// The position of the '}' that closes the block opened at `open`, nested blocks included.
size_t EndOfBlock(const std::string& text, size_t open)
{
    int depth = 0;
    size_t end = open;
    for (; end < text.size(); ++end) {
        // The character at `open` is the '{' itself, so depth is 1 after the first step and 0
        // again at its partner. For a block that never closes the result is text.size().
        depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
        if (depth == 0) {
            break;
        }
    }
    return end;
}

}  // namespace

// Keeps the order and any repeated names, because Apply relies on a later declaration overriding
// an earlier one of the same name.
std::string WriteDeclarations(const SvgDeclarations& declarations)
{
    std::string style;
    for (const auto& [name, value] : declarations) {
        style.append(name).append(":").append(value).append(";");
    }
    return style;
}

// Splits at each ';' and then at the first ':', so a value may hold further colons; a part without
// a colon is skipped. `important` is appended to, not cleared, and gets one flag per declaration
// returned: "fill: red !important" gives the pair fill, red and the flag true.
SvgDeclarations ReadDeclarations(const std::string& text, std::vector<bool>* important)
{
    SvgDeclarations declarations;
    for (const std::string& part : Split(text, ';')) {
        const size_t colon = part.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::string name = Trim(part.substr(0, colon));
        std::string value = Trim(part.substr(colon + 1));
        const size_t bang = value.find("!important");
        if (important != nullptr) {
            important->push_back(bang != std::string::npos);
        }
        if (bang != std::string::npos) {
            value = Trim(value.substr(0, bang));
        }
        if (!name.empty()) {
            declarations.emplace_back(std::move(name), std::move(value));
        } else if (important != nullptr) {
            // The flag was pushed before the name was checked; taking it back keeps flags and
            // declarations matched by index, which Apply depends on.
            important->pop_back();
        }
    }
    return declarations;
}

// Reads one compound selector from left to right and adds up its rank: 1 for a type, 100 for each
// class, 10000 for an id, so path.a.b#c gets 1 + 200 + 10000 = 10201. When the result is false
// `selector` may be half filled and must be discarded.
bool SvgStyleSheet::ReadSelector(const std::string& text, Selector& selector)
{
    if (text.empty()) {
        return false;
    }
    size_t at = 0;
    if (text[0] == '*') {
        at = 1;
    } else {
        while (at < text.size() && IsNameCharacter(text[at])) {
            selector.type += text[at++];
        }
        selector.specificity += selector.type.empty() ? 0 : 1;
    }
    while (at < text.size()) {
        const char kind = text[at++];
        std::string name;
        while (at < text.size() && IsNameCharacter(text[at])) {
            name += text[at++];
        }
        if (name.empty() || (kind != '.' && kind != '#')) {
            return false;  // a combinator, an attribute or a pseudo-class
        }
        if (kind == '#') {
            selector.id = name;
            selector.specificity += 10000;
        } else {
            selector.classes.push_back(name);
            selector.specificity += 100;
        }
    }
    return true;
}

// Turns each selector of a group into a rule of its own with a copy of the declarations, so one
// that cannot be read drops out without taking the rest of its group along. Each call sorts the
// whole list again, so further sheets may be added at any time before Apply.
void SvgStyleSheet::Add(const std::string& css)
{
    const std::string text = WithoutComments(css);
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('{', at);
        if (open == std::string::npos) {
            break;
        }
        const std::string prelude = Trim(text.substr(at, open - at));
        if (!prelude.empty() && prelude[0] == '@') {
            // For an unclosed block this is one past the end of the text, which stops the loop.
            at = EndOfBlock(text, open) + 1;
            continue;
        }
        const size_t close = text.find('}', open);
        const std::string body =
            text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        at = close == std::string::npos ? text.size() : close + 1;
        std::vector<bool> important;
        const SvgDeclarations declarations = ReadDeclarations(body, &important);
        for (const std::string& part : Split(prelude, ',')) {
            Rule rule;
            if (ReadSelector(part, rule.selector)) {
                rule.declarations = declarations;
                rule.important = important;
                // Rules are only ever added, so this number is higher than those given by earlier
                // calls, even though the list has been sorted since.
                rule.order = rules_.size();
                rules_.push_back(std::move(rule));
            }
        }
    }
    std::stable_sort(rules_.begin(), rules_.end(), [](const Rule& a, const Rule& b) {
        return a.selector.specificity != b.selector.specificity ? a.selector.specificity < b.selector.specificity
                                                                : a.order < b.order;
    });
}

// An empty type, id or class list sets no condition, so "*" matches every element. The caller
// works out the name and classes once per element, not once per rule.
bool SvgStyleSheet::Matches(const Selector& selector, const SvgElement& element, const std::string& localName,
                            const std::vector<std::string>& classes)
{
    if (!selector.type.empty() && selector.type != localName) {
        return false;
    }
    if (!selector.id.empty()) {
        const std::string* id = element.Find("id");
        if (id == nullptr || *id != selector.id) {
            return false;
        }
    }
    return std::all_of(selector.classes.begin(), selector.classes.end(), [&classes](const std::string& name) {
        return std::find(classes.begin(), classes.end(), name) != classes.end();
    });
}

void SvgStyleSheet::Apply(SvgElement& element) const
{
    if (rules_.empty()) {
        MoveStyleLast(element);
        return;
    }
    const std::vector<std::string> classes = ClassesOf(element);
    const std::string localName = element.LocalName();
    SvgDeclarations normal;
    SvgDeclarations important;
    // The rules run from weakest to strongest, and both lists keep that order.
    for (const Rule& rule : rules_) {
        if (!Matches(rule.selector, element, localName, classes)) {
            continue;
        }
        for (size_t i = 0; i < rule.declarations.size(); ++i) {
            (rule.important[i] ? important : normal).push_back(rule.declarations[i]);
        }
    }
    for (const auto& declarations : {normal, important}) {
        for (const auto& declaration : declarations) {
            element.Remove(declaration.first);  // the rule overrides the presentation attribute
        }
    }
    const std::string* inlineStyle = element.Find("style");
    SvgDeclarations style = normal;
    if (inlineStyle != nullptr) {
        const SvgDeclarations own = ReadDeclarations(*inlineStyle);
        style.insert(style.end(), own.begin(), own.end());
    }
    // The last declaration of a name wins, so !important rules go after the inline style, which
    // goes after the normal rules. A rule with fill:red, an inline fill:blue and an !important
    // fill:green give "fill:red;fill:blue;fill:green;", which paints green.
    style.insert(style.end(), important.begin(), important.end());
    element.Remove("style");
    element.Remove("class");
    if (!style.empty()) {
        element.attributes.emplace_back("style", WriteDeclarations(style));
    }
}

}  // namespace sdl
