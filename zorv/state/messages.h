// The in-game messages: short text lines in the corner of the play view. Up to MAXMSGS exist at
// once; ordinary ones age away in six seconds of play, fixed lines (the chat input and its
// recipients) stay until deleted. This module keeps the queue and its display order; the hud
// draws it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/types.h"

namespace zorv {

// Message types (the type decides the colour and how the message ages).
enum : int32_t {
    MSG_SYSTEM = 2,       // detail level, autorun, quick save, synchronisation
    MSG_PLAYER = 3,       // player notices of the network layer
    MSG_CHEAT = 7,        // cheat and debug notices, bosses defeated
    MSG_QUIT = 9,         // the battle-game exit question
    MSG_CHATNOTICE = 10,  // chat notices
    MSG_POWERUP = 11,     // power-up notices
    MSG_BONUS = 12,       // pick-up notices
    MSG_MSGSTATUS = 13,   // messages enabled or disabled
    MSG_REMOTE = 68,      // received chat text
    MSG_GAME = 69,        // stacking notices
    MSG_MODEM = 129,      // the chat input line
    MSG_NAMEMENU = 200,   // the chat's recipient list
};

// Type bits.
constexpr int32_t MSG_FIXED = 0x80;     // never ages, fixed text buffer, ordered by posting
constexpr int32_t MSG_STACKING = 0x40;  // does not replace older messages of its type

constexpr int32_t MAXMSGS = 15;
constexpr int32_t MESSAGETIME = 210;   // tics an ordinary message stays
constexpr int32_t FIXEDMSGSIZE = 34;   // a fixed line's buffer, terminator included
constexpr int32_t MSGERASEFRAMES = 3;  // frames in which a changed row's border is repaired

struct messagetype {
    boolean active;
    byte flags;              // the message type
    int32_t tictime;         // tics left; a fixed line holds a negative ordering key instead
    std::vector<char> text;  // the message's own copy, terminated

    const char* Text() const { return text.data(); }
};

using msgt = messagetype;

extern std::array<messagetype, MAXMSGS> Messages;
// Slot numbers top row first, -1 for an empty place.
extern std::array<int32_t, MAXMSGS> MessageOrder;
extern int32_t TotalMessages;
// Per display row: frames in which the border behind it must still be repaired.
extern std::array<int32_t, MAXMSGS> EraseMessage;
extern int32_t UpdateMessageBackground;  // the sum of EraseMessage
extern boolean MessageSystemStarted;

// Starts the messages, or clears every one when started.
void InitializeMessages();
// Posts a copy of `text`; returns its slot.
int32_t AddMessage(const char* text, int32_t type);
void SetMessage(int32_t num, const char* text, int32_t type);
// A free slot; when all are taken, the ordinary message closest to expiry makes room.
int32_t GetFreeMessage();
void DeleteMessage(int32_t num);
// Deletes every message of the type.
void DeletePriorityMessage(int32_t type);
// Ages the messages by the tics since the last call; nothing ages while the game is paused.
void UpdateMessages();
// Messages age from the current tic on.
void ResetMessageTime();

}  // namespace zorv
