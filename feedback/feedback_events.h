// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Names for the feedback event numbers that the menu widgets signal (see FeedbackEventSounds:
/// each plays the sound named in the comment).

#include "feedback_tables.h"

namespace sdl {

constexpr FeedbackEvent kSelectEvent = 1;            ///< "ok"
constexpr FeedbackEvent kBackEvent = 2;              ///< "cancel"
constexpr FeedbackEvent kVerticalScrollEvent = 5;    ///< "scrollv"
constexpr FeedbackEvent kHorizontalScrollEvent = 6;  ///< "scrollh"
constexpr FeedbackEvent kEndOfListEvent = 7;         ///< "scrollend"

}  // namespace sdl
