// SPDX-License-Identifier: Zlib
#include "narration/description.h"

#include "widgets/widget.h"

namespace sdl {

namespace {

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
    default:
        return "";
    }
}

std::string DescribePosition(const AccessiblePosition& place)
{
    if (place.count <= 0) {
        return {};
    }
    return std::to_string(place.index) + " of " + std::to_string(place.count);
}

std::string DescribeWidget(const Widget& widget)
{
    std::string said;
    Append(said, widget.GetAccessibleName());
    Append(said, RoleWord(widget.GetAccessibleRole()));
    Append(said, widget.GetAccessibleValue());
    Append(said, DescribePosition(widget.GetAccessiblePosition()));
    return said;
}

}  // namespace sdl
