// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Feedback events, the six sounds they map to, and the WAV base name of each sound.

#include <cstdint>
#include <map>
#include <string>

namespace sdl {

/// The number of something that happened and may sound; FeedbackEventSounds maps it to a sound.
using FeedbackEvent = std::int32_t;

/// The six feedback sounds, numbered as in FeedbackSounds.
enum FeedbackSound : std::int32_t {
    Startup = 0,           ///< the start-up sound (intro.wav)
    Ok = 1,                ///< a choice was confirmed
    Cancel = 2,            ///< a screen was left or a choice refused
    HorizontalScroll = 3,  ///< the focus moved sideways
    VerticalScroll = 4,    ///< the focus moved up or down
    EndOfList = 5,         ///< the focus could not move further
};

/// How many sounds FeedbackSound names.
constexpr std::int32_t kFeedbackSoundCount = 6;
/// The event the application signals once its window is up.
constexpr FeedbackEvent kStartupEvent = 0;

/// A sound's name and file.
struct FeedbackSoundInfo {
    std::string label;     ///< a readable name
    std::string baseName;  ///< the file is baseName + ".wav"
};

/// Each FeedbackSound's name and file.
extern const std::map<std::int32_t, FeedbackSoundInfo> FeedbackSounds;
/// The sound each feedback event plays; an event not listed plays nothing.
extern const std::map<FeedbackEvent, std::int32_t> FeedbackEventSounds;

}  // namespace sdl
