/*
 * Draws the message lines over the picture and repairs the border behind them. DrawMessages loads
 * the font, draws each active message with the colour that kLooks gives its type, and then calls
 * UpdateMessages, even when there are no messages. RestoreMessageBackground retiles rows whose
 * EraseMessage counter is not 0, one step a call, and UpdateMessageBackground holds the sum of
 * those counters.
 */
#include "hud/message_drawing.h"

#include "base/converters.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/chat.h"
#include "render/view.h"
#include "state/messages.h"
#include "state/settings.h"
#include "state/upcalls.h"

namespace zorv {

namespace {

constexpr int32_t kNarrowRowHeight = 9;
constexpr int32_t kWideRowHeight = 18;
constexpr int32_t kFirstRowY = 2;
constexpr int32_t kTopBarRows = 16;
constexpr int32_t kChatTextOffsetNarrow = 64;
constexpr int32_t kChatTextOffsetWide = 128;
constexpr int32_t kChatPromptColour = 9;
constexpr int32_t kChatTextColour = 7;
constexpr int32_t kOtherColour = 10;

// The border rows that the repair covers: y = 18 + 9 x row, each three strips of 9 lines.
constexpr int32_t kRepairFirstY = 18;
constexpr int32_t kRepairRowStep = 9;
constexpr int32_t kRepairStripHeight = 9;
constexpr int32_t kRepairStripStep = 8;
constexpr int32_t kRepairStrips = 3;
constexpr int32_t kJapeFirstY = 118;
constexpr int32_t kJapeLastY = 133;

struct MessageLook {
    int32_t type;
    int32_t colour;  // egacolor index
    bool shownWhenDisabled;
};

constexpr MessageLook kLooks[] = {
    {.type = MSG_SYSTEM, .colour = 4, .shownWhenDisabled = false},
    {.type = MSG_PLAYER, .colour = 15, .shownWhenDisabled = false},
    {.type = 6, .colour = 2, .shownWhenDisabled = false},  // locked doors and push walls
    {.type = MSG_CHEAT, .colour = 14, .shownWhenDisabled = false},
    {.type = MSG_QUIT, .colour = 4, .shownWhenDisabled = true},
    {.type = MSG_CHATNOTICE, .colour = 4, .shownWhenDisabled = true},
    {.type = MSG_POWERUP, .colour = 2, .shownWhenDisabled = false},
    {.type = MSG_BONUS, .colour = 2, .shownWhenDisabled = false},
    {.type = MSG_MSGSTATUS, .colour = 4, .shownWhenDisabled = true},
    {.type = MSG_REMOTE, .colour = 15, .shownWhenDisabled = false},
    {.type = MSG_GAME, .colour = 2, .shownWhenDisabled = false},
    {.type = MSG_MODEM, .colour = kChatTextColour, .shownWhenDisabled = true},
    {.type = MSG_NAMEMENU, .colour = 2, .shownWhenDisabled = true},
};

MessageLook LookOf(int32_t type) {
    for (const MessageLook& look : kLooks)
        if (look.type == type) return look;
    // Types missing from the table get colour 10 and are dropped while messages are disabled.
    return {.type = type, .colour = kOtherColour, .shownWhenDisabled = false};
}

void DisplayMessage(int32_t num, int32_t row) {
    const messagetype& m = Messages[num];
    const MessageLook look = LookOf(m.flags);
    if (!MessagesEnabled && !look.shownWhenDisabled) {
        // A disabled type is deleted, not just left undrawn, so it does not reappear when messages
        // are enabled again.
        DeleteMessage(num);
        return;
    }
    const int32_t y = MessageRowY(row);
    if (m.flags == MSG_MODEM) {
        DrawIntensityString(1, y, "Message>", egacolor[kChatPromptColour]);
        const int32_t offset =
            iGLOBAL_SCREENWIDTH == 320 ? kChatTextOffsetNarrow : kChatTextOffsetWide;
        DrawIntensityString(1 + offset, y, m.Text(), egacolor[kChatTextColour]);
        return;
    }
    // DrawIString takes no colour argument, so fontcolor has to be set before the call.
    fontcolor = egacolor[look.colour];
    DrawIString(1, y, m.Text(), m.flags);
}

}  // namespace

void CloseChatInput() {
    // Only stops QueueLetterInput from feeding the line; the message slot and its text are left as
    // they are.
    MSG.messageon = false;
}

int32_t MessageRowY(int32_t row) {
    // Row 2 on a 320 screen is at 2 * 9 + 2 = 20, or 36 below the top bar. On a wider screen it is
    // at 38, or 54.
    int32_t y = row * (iGLOBAL_SCREENWIDTH == 320 ? kNarrowRowHeight : kWideRowHeight) + kFirstRowY;
    if (StatusBar & STATUS_TOPBAR) y += kTopBarRows;
    return y;
}

void DrawMessages() {
    if (TotalMessages > 0) {
        IFont = CacheIntensityFont("ifnt", PU_CACHE);
        // A row may delete its message, which reorders the rest: draw from a copy.
        const std::array<int32_t, MAXMSGS> order = MessageOrder;
        const int32_t rows = TotalMessages;
        for (int32_t row = 0; row < rows; row++)
            if (order[row] >= 0 && Messages[order[row]].active) DisplayMessage(order[row], row);
    }
    UpdateMessages();
}

void RestoreMessageBackground() {
    if (UpdateMessageBackground == 0) return;
    const auto* tile = W_CacheLumpName<const pic_t>("backtile", PU_CACHE, Cvt_pic_t, 1);
    for (int32_t row = 0; row < MAXMSGS; row++) {
        if (EraseMessage[row] == 0) continue;
        // Both counts go down together; otherwise the early return above would stop repairs too
        // soon or never take effect.
        EraseMessage[row]--;
        UpdateMessageBackground--;
        const int32_t y = kRepairFirstY + kRepairRowStep * row;
        for (int32_t strip = 0; strip < kRepairStrips; strip++) {
            const int32_t top = y + strip * kRepairStripStep;
            DrawTiledRegion(0, top, iGLOBAL_SCREENWIDTH, kRepairStripHeight, 0, top, tile);
        }
        // Drawn after the tiles, which would otherwise cover it. Only row 12, at y = 126, falls
        // within 118 to 133.
        if (viewsize == 0 && y >= kJapeFirstY && y <= kJapeLastY) DrawCPUJape();
    }
}

}  // namespace zorv
