// SPDX-License-Identifier: Zlib
// Must not compile: a screen stack's children are screens, and Add<T> says so at compile time.
// Built only by the test that expects the compiler's refusal (tests/widgets/CMakeLists.txt).

#include "widgets/label_widget.h"
#include "widgets/screen_stack.h"

void AddALabelToAStack(sdl::ScreenStack& stack)
{
    stack.Add<sdl::LabelWidget>();
}
