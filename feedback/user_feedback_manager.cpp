// SPDX-License-Identifier: Zlib
#include "feedback/user_feedback_manager.h"

namespace sdl {

// Calls straight through one global pointer when an event is signalled, so a handler must be
// cleared with SetHandler(nullptr) before it is destroyed.
UserFeedbackManager::IUserFeedbackHandler* CurrentFeedbackHandler = nullptr;

void UserFeedbackManager::SetHandler(IUserFeedbackHandler* handler)
{
    CurrentFeedbackHandler = handler;
}

void UserFeedbackManager::Signal(FeedbackEvent event)
{
    if (CurrentFeedbackHandler != nullptr) {
        CurrentFeedbackHandler->OnFeedbackEvent(event);
    }
}

}  // namespace sdl
