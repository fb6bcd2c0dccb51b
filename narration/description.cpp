// SPDX-License-Identifier: Zlib
#include "narration/description.h"

#include "widgets/widget.h"

namespace sdl {

namespace {

// Builds the phrase narration says for a widget by joining its parts with commas. Append skips an
// empty part, so DescribeWidget can hand over whatever the widget reports without leaving a stray
// separator. A role without a word comes back as an empty string and drops out the same way.
void Append(std::string& said, const std::string& part)
{
    if (part.empty()) {
        return;
    }
    if (!said.empty()) {
        said += ", ";
    }
    said += part;
}

}  // namespace

const char* RoleWord(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Button:
        return "button";
    case AccessibleRole::Image:
        return "image";
    case AccessibleRole::Dialog:
        return "dialog";
    case AccessibleRole::Slider:
        return "slider";
    case AccessibleRole::Switch:
        return "switch";
    case AccessibleRole::Tab:
        return "tab";
    default:
        return "";
    }
}

std::string DescribePosition(const AccessiblePosition& place)
{
    // A count of zero or less means the widget has no place, whatever its index holds.
    if (place.count <= 0) {
        return {};
    }
    return std::to_string(place.index) + " of " + std::to_string(place.count);
}

std::string DescribeWidget(const Widget& widget)
{
    std::string said;
    Append(said, widget.GetAccessibleName());
    const AccessibleRole role = widget.GetAccessibleRole();
    const std::string place = DescribePosition(widget.GetAccessiblePosition());
    // A tab without a place takes the general order below, giving "Audio, tab".
    if (role == AccessibleRole::Tab && !place.empty()) {
        // A tab is said with its place as one phrase: "tab 2 of 3".
        Append(said, std::string(RoleWord(role)) + " " + place);
        Append(said, widget.GetAccessibleValue());
        return said;
    }
    Append(said, RoleWord(role));
    Append(said, widget.GetAccessibleValue());
    Append(said, place);
    return said;
}

}  // namespace sdl
