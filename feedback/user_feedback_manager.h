#pragma once
// Passes numbered feedback events to the one registered handler.

#include "feedback/feedback_tables.h"

namespace sdl {

class UserFeedbackManager {
public:
    class IUserFeedbackHandler {
    public:
        virtual void OnFeedbackEvent(const FeedbackEvent& event) = 0;
        virtual ~IUserFeedbackHandler() = default;
    };

    static void SetHandler(IUserFeedbackHandler* handler);
    static void Signal(FeedbackEvent event);
};

extern UserFeedbackManager::IUserFeedbackHandler* CurrentFeedbackHandler;  // not owned

}  // namespace sdl
