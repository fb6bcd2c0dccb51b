// SPDX-License-Identifier: Zlib
#include "feedback/feedback_tables.h"

namespace sdl {

// Leads from an event to a file in two lookups: event 3 gives Ok, whose base name "ok" means
// ok.wav.
const std::map<std::int32_t, FeedbackSoundInfo> FeedbackSounds = {
    {Startup, {"Startup", "intro"}},
    {Ok, {"Ok", "ok"}},
    {Cancel, {"Cancel", "cancel"}},
    {HorizontalScroll, {"Horizontal scroll", "scrollh"}},
    {VerticalScroll, {"Vertical scroll", "scrollv"}},
    {EndOfList, {"End of list", "scrollend"}},
};

// Event and sound numbers differ: event 5 plays VerticalScroll, which is sound 4.
const std::map<FeedbackEvent, std::int32_t> FeedbackEventSounds = {
    {0, Startup},          {1, Ok},        {2, Cancel}, {3, Ok}, {4, Cancel}, {5, VerticalScroll},
    {6, HorizontalScroll}, {7, EndOfList},
};

}  // namespace sdl
