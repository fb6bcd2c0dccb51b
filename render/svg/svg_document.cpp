// SPDX-License-Identifier: Zlib
#include "render/svg/svg_document.h"

#include <cstring>

namespace sdl {

// Cuts after the last colon: svg:path gives path, and a name without a colon comes back whole.
std::string SvgElement::LocalName() const
{
    const size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Compares names exactly, prefix included; the first of duplicates wins. The pointer leads into
// attributes, so adding or removing an attribute can leave it dangling.
const std::string* SvgElement::Find(const std::string& attribute) const
{
    for (const auto& [key, value] : attributes) {
        if (key == attribute) {
            return &value;
        }
    }
    return nullptr;
}

// An href that is present but empty still counts, so xlink:href is then not looked at.
const std::string* SvgElement::Href() const
{
    const std::string* href = Find("href");
    return href != nullptr ? href : Find("xlink:href");
}

// Overwrites the first match in place, which keeps the attribute order; a new name goes to the
// end.
void SvgElement::Set(const std::string& attribute, const std::string& value)
{
    for (auto& [key, existing] : attributes) {
        if (key == attribute) {
            existing = value;
            return;
        }
    }
    attributes.emplace_back(attribute, value);
}

// Takes out duplicates too, which the reader lets through; erase hands back the next position, so
// nothing is skipped.
void SvgElement::Remove(const std::string& attribute)
{
    for (auto it = attributes.begin(); it != attributes.end();) {
        it = it->first == attribute ? attributes.erase(it) : it + 1;
    }
}

std::unique_ptr<SvgElement> SvgElement::Clone() const
{
    auto copy = std::make_unique<SvgElement>();
    copy->name = name;
    copy->attributes = attributes;
    copy->text = text;
    for (const auto& child : children) {
        copy->children.push_back(child->Clone());
    }
    return copy;
}

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads the text from the start: one pass, no backtracking.
class Reader {
public:
    // Keeps only a reference, so the text must outlive the reader.
    explicit Reader(const std::string& text) : text_(text) {}

    // Builds the tree in root while open holds the path from the root to the innermost unclosed
    // element. Those raw pointers stay valid as children are added, because each element sits in
    // its own unique_ptr. Character data goes to the innermost open element; outside the root it
    // is dropped.
    std::unique_ptr<SvgElement> Read()
    {
        std::vector<SvgElement*> open;
        std::unique_ptr<SvgElement> root;
        while (at_ < text_.size()) {
            const size_t lt = text_.find('<', at_);
            if (lt == std::string::npos) {
                break;
            }
            if (!open.empty()) {
                open.back()->text.append(text_, at_, lt - at_);
            }
            at_ = lt + 1;
            if (!ReadMarkup(open, root)) {
                return nullptr;
            }
        }
        // An element left open, a text without elements and a root other than svg all end as null.
        if (!open.empty() || !root || root->LocalName() != "svg") {
            return nullptr;
        }
        return root;
    }

private:
    bool StartsWith(const char* prefix) const { return text_.compare(at_, std::strlen(prefix), prefix) == 0; }

    bool SkipPast(const char* terminator)
    {
        const size_t end = text_.find(terminator, at_);
        if (end == std::string::npos) {
            return false;
        }
        at_ = end + std::strlen(terminator);
        return true;
    }

    // A declaration such as <!DOCTYPE ...>, with any internal subset in brackets.
    bool SkipDeclaration()
    {
        // A '>' counts only outside brackets, so the ones that close entity declarations in an
        // internal subset are passed over.
        int brackets = 0;
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            brackets += c == '[' ? 1 : c == ']' ? -1 : 0;
            if (c == '>' && brackets <= 0) {
                ++at_;
                return true;
            }
        }
        return false;
    }

    // Starts just past the '<'. The order of tests matters: comments and CDATA also begin with
    // '!', and read as declarations they could end at the wrong '>'.
    bool ReadMarkup(std::vector<SvgElement*>& open, std::unique_ptr<SvgElement>& root)
    {
        if (StartsWith("!--")) {
            return SkipPast("-->");
        }
        if (StartsWith("![CDATA[")) {
            const size_t begin = at_ + 8;
            if (!SkipPast("]]>")) {
                return false;
            }
            if (!open.empty()) {
                // at_ is now past the three characters of the terminator, so they are taken off
                // the length again.
                open.back()->text.append(text_, begin, at_ - 3 - begin);
            }
            return true;
        }
        if (StartsWith("!")) {
            return SkipDeclaration();
        }
        if (StartsWith("?")) {
            return SkipPast("?>");
        }
        if (StartsWith("/")) {
            return ReadEndTag(open);
        }
        return ReadStartTag(open, root);
    }

    std::string ReadName()
    {
        const size_t begin = at_;
        // strchr also finds the terminating zero, so a zero byte ends a name too. The result can
        // be empty.
        while (at_ < text_.size() && !IsSpace(text_[at_]) && std::strchr("/>=", text_[at_]) == nullptr) {
            ++at_;
        }
        return text_.substr(begin, at_ - begin);
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && IsSpace(text_[at_])) {
            ++at_;
        }
    }

    bool ReadEndTag(std::vector<SvgElement*>& open)
    {
        ++at_;
        const std::string name = ReadName();
        SkipSpace();
        // Names are compared as written, prefix included, and only with the innermost open
        // element, so crossed tags fail.
        if (at_ >= text_.size() || text_[at_] != '>' || open.empty() || open.back()->name != name) {
            return false;
        }
        ++at_;
        open.pop_back();
        return true;
    }

    bool ReadAttribute(SvgElement& element)
    {
        std::string name = ReadName();
        SkipSpace();
        if (name.empty() || at_ >= text_.size() || text_[at_] != '=') {
            return false;
        }
        ++at_;
        SkipSpace();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) {
            return false;
        }
        // Searches for the same quote that opened the value, so the other quote, '<' and '>' may
        // stand inside it.
        const size_t close = text_.find(text_[at_], at_ + 1);
        if (close == std::string::npos) {
            return false;
        }
        element.attributes.emplace_back(std::move(name), text_.substr(at_ + 1, close - at_ - 1));
        at_ = close + 1;
        return true;
    }

    bool ReadStartTag(std::vector<SvgElement*>& open, std::unique_ptr<SvgElement>& root)
    {
        auto element = std::make_unique<SvgElement>();
        element->name = ReadName();
        if (element->name.empty()) {
            return false;
        }
        for (;;) {
            SkipSpace();
            if (at_ >= text_.size()) {
                return false;
            }
            if (text_[at_] == '>' || StartsWith("/>")) {
                break;
            }
            if (!ReadAttribute(*element)) {
                return false;
            }
        }
        const bool empty = text_[at_] == '/';
        at_ += empty ? 2 : 1;
        // Taken before the move empties element; the object itself stays where it is.
        SvgElement* added = element.get();
        if (open.empty()) {
            if (root) {
                return false;  // a second root
            }
            root = std::move(element);
        } else {
            open.back()->children.push_back(std::move(element));
        }
        if (!empty) {
            // Tested before the push, so at most 256 elements are open at once; a self-closing
            // element at that depth still passes.
            if (open.size() >= static_cast<size_t>(kMaxSvgDocumentDepth)) {
                return false;
            }
            open.push_back(added);
        }
        return true;
    }

    const std::string& text_;
    size_t at_ = 0;
};

void Write(const SvgElement& element, std::string& out)
{
    out += '<';
    out += element.name;
    for (const auto& [name, value] : element.attributes) {
        // A value from the reader never holds the quote that enclosed it, so one of the two kinds
        // fits.
        const char quote = value.find('"') == std::string::npos ? '"' : '\'';
        out += ' ';
        out += name;
        out += '=';
        out += quote;
        out += value;
        out += quote;
    }
    if (element.children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    for (const auto& child : element.children) {
        Write(*child, out);
    }
    out += "</";
    out += element.name;
    out += '>';
}

}  // namespace

std::unique_ptr<SvgElement> ReadSvgDocument(const std::string& text)
{
    return Reader(text).Read();
}

std::string WriteSvgDocument(const SvgElement& root)
{
    std::string out;
    Write(root, out);
    return out;
}

}  // namespace sdl
