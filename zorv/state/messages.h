// The in-game messages: short text lines in the corner of the play view.
#pragma once

#include <cstdint>

namespace zorv {

// Message types (the type decides the colour and how the message ages).
enum : int32_t {
    MSG_SYSTEM = 2,       // detail level, autorun, quick save, synchronisation
    MSG_QUIT = 9,         // the battle-game exit question
    MSG_CHATNOTICE = 10,  // chat notices
    MSG_MSGSTATUS = 13,   // messages enabled or disabled
    MSG_REMOTE = 68,      // received chat text
    MSG_GAME = 69,        // stacking notices
    MSG_MODEM = 129,      // the chat input line
};

// Starts the messages, or clears every one when started.
void InitializeMessages();
// Posts a copy of `text`; returns its slot.
int32_t AddMessage(const char* text, int32_t type);
// Deletes every message of the type.
void DeletePriorityMessage(int32_t type);
// Messages age from the current tic on.
void ResetMessageTime();

}  // namespace zorv
