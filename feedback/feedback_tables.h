#pragma once
// Feedback events, the six sounds they map to, and the WAV base name of each sound.

#include <cstdint>
#include <map>
#include <string>

namespace sdl {

using FeedbackEvent = std::int32_t;

enum FeedbackSound : std::int32_t {
    Startup = 0,
    Ok = 1,
    Cancel = 2,
    HorizontalScroll = 3,
    VerticalScroll = 4,
    EndOfList = 5,
};

constexpr std::int32_t kFeedbackSoundCount = 6;
constexpr FeedbackEvent kStartupEvent = 0;

struct FeedbackSoundInfo {
    std::string label;
    std::string baseName;  // the file is baseName + ".wav"
};

extern const std::map<std::int32_t, FeedbackSoundInfo> FeedbackSounds;
extern const std::map<FeedbackEvent, std::int32_t> FeedbackEventSounds;

}  // namespace sdl
