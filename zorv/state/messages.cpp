/*
 * Keeps a fixed pool of message slots and derives from it the order in which the lines appear.
 * Posting finds or frees a slot, fills it, rebuilds the order and then marks the rows that moved.
 * Deletion marks the rows first, because a line's row is known only from the order that still
 * holds it. Ageing subtracts elapsed tics and deletes what has run out. InitializeMessages must
 * come before AddMessage, which otherwise raises an error.
 */
#include "state/messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "input/clock.h"
#include "state/play_state.h"
#include "state/upcalls.h"

namespace zorv {

std::array<messagetype, MAXMSGS> Messages;
std::array<int32_t, MAXMSGS> MessageOrder;
int32_t TotalMessages = 0;
std::array<int32_t, MAXMSGS> EraseMessage;
int32_t UpdateMessageBackground = 0;
boolean MessageSystemStarted = false;

namespace {

constexpr int32_t kOrderLimit = 1000;  // remaining times at or above this are never placed
constexpr int32_t kFixedKeyBase = 100;
constexpr int32_t kWideFontWidth = 640;

int32_t LastMessageTime = 0;
int32_t MsgPos = 0;

void ClearSlot(messagetype& m) {
    m.active = false;
    m.flags = 0;
    m.tictime = 0;
    m.text.clear();
}

// Picks the smallest remaining time again and again, so slots 0, 1 and 2 with times 210, -100 and
// 90 give the order 1, 2, 0. Equal times keep slot order, because only a strictly smaller one
// replaces the best.
void OrderMessages() {
    MessageOrder.fill(-1);
    std::array<bool, MAXMSGS> placed{};
    TotalMessages = 0;
    for (;;) {
        int32_t best = -1;
        for (int32_t i = 0; i < MAXMSGS; i++) {
            const messagetype& m = Messages[i];
            if (!m.active || placed[i] || m.tictime >= kOrderLimit) continue;
            if (best < 0 || m.tictime < Messages[best].tictime) best = i;
        }
        if (best < 0) break;
        placed[best] = true;
        MessageOrder[TotalMessages++] = best;
    }
}

int32_t RowOf(int32_t num) {
    for (int32_t row = 0; row < TotalMessages; row++)
        if (MessageOrder[row] == num) return row;
    return -1;
}

// The border behind rows [from, to) is repaired over the next frames.
void MarkRows(int32_t from, int32_t to) {
    // RowOf gives -1 for a message that has no row, and then there is nothing to repair.
    if (from < 0) return;
    for (int32_t row = from; row < to && row < MAXMSGS; row++) {
        // Adding only the difference keeps the total equal to the sum over the rows: a row still
        // at 1 adds 2.
        UpdateMessageBackground += MSGERASEFRAMES - EraseMessage[row];
        EraseMessage[row] = MSGERASEFRAMES;
    }
}

}  // namespace

void InitializeMessages() {
    if (!MessageSystemStarted) {
        MessageSystemStarted = true;
        for (messagetype& m : Messages) ClearSlot(m);
        if (!quiet) std::printf("ZV_MSG: Message System Started\n");
    } else {
        for (messagetype& m : Messages) ClearSlot(m);
    }
    LastMessageTime = 0;
    EraseMessage.fill(0);
    UpdateMessageBackground = 0;
    CloseChatInput();
    MessageOrder.fill(-1);
    TotalMessages = 0;
}

void SetMessage(int32_t num, const char* text, int32_t type) {
    messagetype& m = Messages[num];
    m.active = true;
    m.flags = static_cast<byte>(type);
    const size_t length = std::strlen(text);
    if (type & MSG_FIXED) {
        // The buffer stays FIXEDMSGSIZE long: the chat input edits it in place.
        m.text.assign(FIXEDMSGSIZE, '\0');
        std::memcpy(m.text.data(), text, std::min<size_t>(length, FIXEDMSGSIZE - 1));
        // The first fixed line gets 0 - 100 = -100 and the next -99, so they sort in posting order
        // above lines with time left.
        m.tictime = MsgPos - kFixedKeyBase;
        MsgPos++;
    } else {
        m.text.assign(text, text + length + 1);
        m.tictime = MESSAGETIME;
    }
    CurrentFont = iGLOBAL_SCREENWIDTH < kWideFontWidth ? smallfont : newfont1;
}

int32_t GetFreeMessage() {
    for (int32_t i = 0; i < MAXMSGS; i++)
        if (!Messages[i].active) return i;
    int32_t oldest = -1;
    for (int32_t i = 0; i < MAXMSGS; i++) {
        const messagetype& m = Messages[i];
        // A negative time marks a fixed line, which must not be pushed out by a new message.
        if (m.tictime < 0) continue;
        if (oldest < 0 || m.tictime < Messages[oldest].tictime) oldest = i;
    }
    // Only fixed lines: the program never holds that many, the last slot gives way.
    if (oldest < 0) oldest = MAXMSGS - 1;
    DeleteMessage(oldest);
    return oldest;
}

int32_t AddMessage(const char* text, int32_t type) {
    if (!MessageSystemStarted) Error("Called AddMessage without starting Message system\n");
    // Done before the slot search, so the replaced message's slot is already free. Type 200
    // contains the stacking bit 0x40, type 129 does not.
    if (!(type & MSG_STACKING)) DeletePriorityMessage(type);
    const int32_t num = GetFreeMessage();
    SetMessage(num, text, type);
    OrderMessages();
    MarkRows(RowOf(num), TotalMessages);
    return num;
}

void DeleteMessage(int32_t num) {
    // TotalMessages still counts the doomed line here, so with four rows, deleting row 1 marks 1
    // to 3, including the row that falls empty.
    MarkRows(RowOf(num), TotalMessages);
    ClearSlot(Messages[num]);
    OrderMessages();
}

void DeletePriorityMessage(int32_t type) {
    for (int32_t i = 0; i < MAXMSGS; i++)
        if (Messages[i].active && Messages[i].flags == type) DeleteMessage(i);
}

void UpdateMessages() {
    const int32_t now = GetTicCount();
    const int32_t elapsed = now - LastMessageTime;
    // Stored before the pause test, so tics that pass during a pause are dropped and not charged
    // afterwards.
    LastMessageTime = now;
    if (GamePaused) return;
    for (int32_t i = 0; i < MAXMSGS; i++) {
        messagetype& m = Messages[i];
        if (!m.active || (m.flags & MSG_FIXED)) continue;
        m.tictime -= elapsed;
        if (m.tictime <= 0) DeleteMessage(i);
    }
}

void ResetMessageTime() {
    LastMessageTime = GetTicCount();
}

}  // namespace zorv
