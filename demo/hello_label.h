// SPDX-License-Identifier: Zlib
#pragma once
// The demo's one widget: a 200 x 100 label reading "Hello World" with its outline forced on.

#include "widgets/container.h"
#include "widgets/label_widget.h"

// Adds the label to the container, which owns it.
sdl::LabelWidget& AddHelloLabel(sdl::Container& parent);
