// SPDX-License-Identifier: Zlib
#include "render/svg/svg_use_expansion.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/svg/svg_document.h"

namespace sdl {

namespace {

long CountElements(const SvgElement& element)
{
    long count = 0;
    ForEachElement(element, [&count](const SvgElement&) { ++count; });
    return count;
}

// Replaces each <use> in the tree by a group holding a copy of its target. The constructor indexes
// all ids before anything is replaced, so a <use> may name an element that comes later in the
// document. Expand walks the tree and Replace calls it again on each copy, so nested uses are
// resolved as well; `chain` holds the ids being copied at that moment.
class UseExpander {
public:
    explicit UseExpander(SvgElement& root) { Index(root); }

    const char* Expand(SvgElement& parent, std::vector<std::string>& chain)
    {
        // Replace swaps the pointer in its slot and leaves the length of this list alone, so the
        // iteration stays valid.
        for (auto& child : parent.children) {
            if (child->LocalName() == "use") {
                if (const char* refusal = Replace(child, chain)) {
                    return refusal;
                }
            } else if (const char* refusal = Expand(*child, chain)) {
                return refusal;
            }
        }
        return nullptr;
    }

private:
    void Index(SvgElement& root)
    {
        ForEachElement(root, [this](SvgElement& element) {
            if (const std::string* id = element.Find("id")) {
                ids_.emplace(*id, &element);  // the first element of an id wins
            }
        });
    }

    // A missing attribute or one that is not a number gives 0; a unit after the number is ignored.
    static float Number(const SvgElement& element, const char* name)
    {
        const std::string* value = element.Find(name);
        return value == nullptr ? 0.0f : std::strtof(value->c_str(), nullptr);
    }

    // The copy of a symbol: a group scaled from its viewBox into the use's width and height.
    static void SymbolToGroup(SvgElement& copy, const SvgElement& use)
    {
        copy.name = "g";
        const std::string* viewBox = copy.Find("viewBox");
        const float width = Number(use, "width");
        const float height = Number(use, "height");
        if (viewBox != nullptr && width > 0.0f && height > 0.0f) {
            float box[4] = {};
            const char* at = viewBox->c_str();
            // Where a number is missing strtof does not advance and gives 0, so a short viewBox
            // fails the size test below.
            for (float& value : box) {
                char* end = nullptr;
                value = std::strtof(at, &end);
                for (at = end; *at == ',' || *at == ' ';) {
                    ++at;
                }
            }
            if (box[2] > 0.0f && box[3] > 0.0f) {
                // The smaller ratio keeps the whole box visible, and the offsets centre it. A
                // viewBox of "2 0 10 20" in 100 x 100 gives scale min(10, 5) = 5, dx = 25 - 10 =
                // 15 and dy = 0, so x = 2 lands at 2 * 5 + 15 = 25.
                const float scale = std::min(width / box[2], height / box[3]);
                const float dx = (width - box[2] * scale) / 2.0f - box[0] * scale;
                const float dy = (height - box[3] * scale) / 2.0f - box[1] * scale;
                copy.Set("transform", "translate(" + std::to_string(dx) + " " + std::to_string(dy) + ") scale(" +
                                          std::to_string(scale) + ")");
            }
        }
        copy.Remove("viewBox");
        copy.Remove("preserveAspectRatio");
    }

    const char* Replace(std::unique_ptr<SvgElement>& use, std::vector<std::string>& chain)
    {
        const std::string* href = use->Href();
        auto group = std::make_unique<SvgElement>();
        group->name = "g";
        std::string transform;
        for (const auto& [name, value] : use->attributes) {
            if (name == "transform") {
                transform.insert(0, value + " ");
            } else if (name != "x" && name != "y" && name != "width" && name != "height" && name != "href" &&
                       name != "xlink:href" && name != "id") {
                group->attributes.emplace_back(name, value);
            }
        }
        // The shift comes after the element's own transform in the list, so that transform acts on
        // it too: scale(2) with x = 5 moves the copy by 10.
        transform += " translate(" + std::to_string(Number(*use, "x")) + " " + std::to_string(Number(*use, "y")) + ")";
        group->Set("transform", transform);
        // Only "#id" references are looked up; with anything else, or an unknown id, the <use>
        // becomes an empty group.
        const auto target =
            href != nullptr && !href->empty() && (*href)[0] == '#' ? ids_.find(href->substr(1)) : ids_.end();
        if (target != ids_.end()) {
            const std::string& id = target->first;
            // A <use> inside its own target is copied once with it; the copy then finds the id in
            // the chain and is refused.
            for (const std::string& open : chain) {
                if (open == id) {
                    return "a <use> reference loop";
                }
            }
            if (static_cast<int>(chain.size()) >= kMaxSvgUseDepth) {
                return "<use> references nested too deeply";
            }
            // Counted before cloning, so an oversized copy is refused before it is made.
            elements_ += CountElements(*target->second);
            if (elements_ > kMaxSvgUseElements) {
                return "<use> copies too large";
            }
            std::unique_ptr<SvgElement> copy = target->second->Clone();
            copy->Remove("id");
            if (copy->LocalName() == "symbol") {
                SymbolToGroup(*copy, *use);
            }
            group->children.push_back(std::move(copy));
            chain.push_back(id);
            const char* refusal = Expand(*group, chain);
            // Taken off even on refusal, so the chain is as the caller left it.
            chain.pop_back();
            if (refusal != nullptr) {
                return refusal;
            }
        }
        replaced_.push_back(std::move(use));  // the index may still point at it
        use = std::move(group);
        return nullptr;
    }

    std::map<std::string, SvgElement*> ids_;
    std::vector<std::unique_ptr<SvgElement>> replaced_;
    // Summed over the whole document, since many small copies cost as much as one large one.
    long elements_ = 0;
};

// Symbols that were copied for a <use> have been renamed to "g" by now, so only the definitions
// go.
void DropSymbols(SvgElement& element)
{
    auto& children = element.children;
    for (auto it = children.begin(); it != children.end();) {
        if ((*it)->LocalName() == "symbol") {
            it = children.erase(it);
        } else {
            DropSymbols(**it);
            ++it;
        }
    }
}

}  // namespace

const char* ExpandUses(SvgElement& root)
{
    std::vector<std::string> chain;
    // The expander is gone once this expression ends, so its index holds no pointers to the
    // symbols dropped below. They must stay until then, as copies are made from them.
    if (const char* refusal = UseExpander(root).Expand(root, chain)) {
        return refusal;
    }
    DropSymbols(root);
    return nullptr;
}

}  // namespace sdl
