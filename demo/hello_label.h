#pragma once
// The demo's one widget: a 200 x 100 label reading "Hello World" with its outline forced on.

#include "widgets/label_widget.h"

sdl::LabelWidget* CreateHelloLabel();
