// SPDX-License-Identifier: Zlib
#pragma once
// Collects the feedback events signalled while it is the registered handler.

#include <vector>

#include "feedback/user_feedback_manager.h"

namespace padui_test {

class RecordingFeedback : public sdl::UserFeedbackManager::IUserFeedbackHandler {
public:
    RecordingFeedback() { sdl::UserFeedbackManager::SetHandler(this); }
    ~RecordingFeedback() override { sdl::UserFeedbackManager::SetHandler(nullptr); }
    RecordingFeedback(const RecordingFeedback&) = delete;
    RecordingFeedback& operator=(const RecordingFeedback&) = delete;

    void OnFeedbackEvent(const sdl::FeedbackEvent& event) override { events.push_back(event); }

    std::vector<sdl::FeedbackEvent> events;
};

}  // namespace padui_test
