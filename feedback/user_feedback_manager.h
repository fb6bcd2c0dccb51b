// SPDX-License-Identifier: Zlib
#pragma once
/// @file
/// Passes numbered feedback events to the one registered handler.

#include "feedback_tables.h"

namespace sdl {

/// Hands feedback events to whoever turns them into sound (the audio module, or a test).
class UserFeedbackManager {
public:
    /// Receives every signalled feedback event.
    class IUserFeedbackHandler {
    public:
        /// Called by Signal, on the thread that signalled.
        virtual void OnFeedbackEvent(const FeedbackEvent& event) = 0;
        virtual ~IUserFeedbackHandler() = default;
    };

    /// Makes the handler the one that receives events; null drops them. Not owned.
    static void SetHandler(IUserFeedbackHandler* handler);
    /// Passes the event to the current handler, if there is one.
    static void Signal(FeedbackEvent event);
};

extern UserFeedbackManager::IUserFeedbackHandler* CurrentFeedbackHandler;  ///< not owned

}  // namespace sdl
