/*
 * Turns key presses into chat messages. QueueLetterInput walks the keyboard queue and passes a
 * character to TypeKey, or to ChooseRecipient while the recipient list is shown; keys without a
 * character go to ControlKey. They share the MSG record and the text of its message slot, which
 * while typing ends in an underscore cursor that MSG.length counts. FinishModemMessage closes the
 * line. For a directed message it runs twice: the first call posts the list and keeps the slot,
 * the second, after the choice, sends and deletes it.
 */
#include "hud/chat.h"

#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "input/keyboard.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/setup_files.h"

namespace zorv {

ModemMessage MSG{};
char LetterQueue[32];
int32_t LastLetter = 0;

namespace {

constexpr int32_t kMaxLength = 32;  // characters with the cursor
constexpr int32_t kListLines = 13;
constexpr int32_t kToTeam = MSG_DIRECTED_TO_TEAM;
constexpr int32_t kToAll = MSG_DIRECTED_TO_ALL;

// The digit keys count 1 to 9 and then 0: the place of `c` in that order, or -1.
int32_t DigitPlace(char c) {
    if (c < '0' || c > '9') return -1;
    return c == '0' ? 9 : c - '1';
}

// Lines of the recipient list posted so far.
int32_t MsgPos = 0;

// Grows the slot's text to FIXEDMSGSIZE so that callers can write by index. The pointer holds only
// until that vector is resized again.
char* LineText(int32_t slot) {
    std::vector<char>& text = Messages[slot].text;
    if (text.size() < FIXEDMSGSIZE) text.resize(FIXEDMSGSIZE, '\0');
    return text.data();
}

// Restarts the row's repair counter and adds just the difference to UpdateMessageBackground, which
// has to stay the sum of all counters. A row with 1 frame left adds MSGERASEFRAMES - 1.
void MarkLine(int32_t slot) {
    for (int32_t row = 0; row < TotalMessages; row++) {
        if (MessageOrder[row] != slot) continue;
        UpdateMessageBackground += MSGERASEFRAMES - EraseMessage[row];
        EraseMessage[row] = MSGERASEFRAMES;
    }
}

void PostListLine(const char* text) {
    AddMessage(text, MSG_NAMEMENU);
    MsgPos++;
}

// The player listed under digit position `index` (0 for key 1, 9 for key 0).
int32_t ListedPlayer(int32_t index) {
    // The list leaves out the console player. With consoleplayer 2, index 1 is player 1 and index
    // 2 is player 3. The result can pass the last player, so ChooseRecipient compares it with
    // numplayers.
    return index >= consoleplayer ? index + 1 : index;
}

void Send() {
    // Cleared before the call, because FinishModemMessage sets it again when it opens the
    // recipient list.
    MSG.messageon = false;
    FinishModemMessage(MSG.textnum, true);
}

void ClearKey(int32_t scan) {
    Keyboard[scan] = false;
    Keystate[scan] = false;
}

// The recipient key `scan` with character `c`, while the list is shown.
void ChooseRecipient(int32_t scan, char c) {
    int32_t towho = -1;
    if (c == 'A' || c == 'a') {
        towho = kToAll;
    } else if ((c == 'T' || c == 't') && gamestate.teamplay) {
        towho = kToTeam;
    } else {
        const int32_t place = DigitPlace(c);
        if (place >= 0 && ListedPlayer(place) < numplayers) towho = ListedPlayer(place);
    }
    // A key that names nobody is ignored and the list stays open. This includes T outside team
    // play.
    if (towho < 0) return;
    MSG.towho = towho;
    ClearKey(scan);
    LastScan = 0;
    Send();
}

// Replaces whatever was typed with the macro and sends it at once. Alt+1 is macro 0 and Alt+0 is
// macro 9.
void SendMacro(int32_t number) {
    const MacroList& macro = DazodarMacros[number];
    if (!macro.avail) {
        MSG.messageon = false;
        MSG.directed = false;
        FinishModemMessage(MSG.textnum, false);
        AddMessage("No macro.", MSG_CHATNOTICE);
        return;
    }
    char* text = LineText(MSG.textnum);
    const size_t length = strnlen(macro.macro, MAXMACROLENGTH);
    std::memcpy(text, macro.macro, length);
    // The cursor is added because FinishModemMessage cuts the last character of a typed line: "hi"
    // is stored as "hi_" with length 3 and goes out as "hi".
    text[length] = '_';
    text[length + 1] = '\0';
    MSG.length = static_cast<int32_t>(length) + 1;
    MarkLine(MSG.textnum);
    Send();
}

// Takes the key with character `c` while typing; true when it ended the line.
bool TypeKey(char c) {
    if (Keystate[sc_Alt] && DigitPlace(c) >= 0) {
        SendMacro(DigitPlace(c));
        return true;
    }
    // Takes up to 31 characters plus the cursor; further ones are dropped.
    if (MSG.length < kMaxLength) UpdateModemMessage(MSG.textnum, c);
    return false;
}

// A key without a character while the line is open; true when it ended the line.
bool ControlKey(int32_t scan) {
    // While the recipient list is shown, only Escape works here.
    if (!MSG.inmenu) {
        if (scan >= sc_F1 && scan <= sc_F10) {
            // F1 to F10 select 0 to 9 and send at once, together with any text already typed.
            MSG.rizavedadudidi = scan - sc_F1;
            Send();
            return true;
        }
        if (scan == sc_BackSpace) {
            if (MSG.length > 1) ModemMessageDeleteChar(MSG.textnum);
            return false;
        }
        if (scan == sc_Return) {
            Send();
            return true;
        }
    }
    if (scan == sc_Escape) {
        MSG.messageon = false;
        MSG.directed = false;
        FinishModemMessage(MSG.textnum, false);
        return true;
    }
    return false;
}

}  // namespace

void UpdateModemMessage(int32_t num, char c) {
    char* text = LineText(num);
    if (MSG.length < 1 || MSG.length >= FIXEDMSGSIZE - 1) return;
    // The new character overwrites the cursor, which moves one place on: "ab_" with length 3 and c
    // becomes "abc_" with length 4. The test above leaves room for the terminator.
    text[MSG.length - 1] = c;
    text[MSG.length] = '_';
    text[MSG.length + 1] = '\0';
    MSG.length++;
    MarkLine(num);
}

void ModemMessageDeleteChar(int32_t num) {
    char* text = LineText(num);
    if (MSG.length < 2) return;
    MSG.length--;
    text[MSG.length] = '\0';
    text[MSG.length - 1] = '_';
    MarkLine(num);
}

void DrawPlayerSelectionMenu() {
    if (!MessageSystemStarted) Error("Called AddMessage without starting Message system\n");
    // Starts at 1, so the two heading lines bring it to 3 and ten names to 13. In team play the T
    // line then takes the last place and the A line is left out, though ChooseRecipient still
    // accepts A.
    MsgPos = 1;
    PostListLine("Press a key from 0 to 9 to select");
    PostListLine("who to send your message to:");
    int32_t digit = 1;
    for (int32_t p = 0; p < numplayers && p < MAXPLAYERS; p++) {
        if (p == consoleplayer) continue;
        char line[40];
        std::snprintf(line, sizeof line, "%d - %s", digit, PLAYERSTATE[p].codename);
        PostListLine(line);
        // Runs 1 to 9 and then 0, the order DigitPlace decodes. Names follow player order without
        // the console player, as ListedPlayer expects.
        digit = (digit + 1) % 10;
    }
    if (MsgPos <= kListLines) {
        if (gamestate.teamplay) PostListLine("T - All team members");
        if (MsgPos <= kListLines) PostListLine("A - All players");
    }
    MsgPos = 0;
}

void FinishModemMessage(int32_t num, boolean send) {
    char* text = LineText(num);
    // Removes the cursor on the first call only. With the list open it is already gone, and a
    // second cut would lose a typed character.
    if (!MSG.inmenu && MSG.length > 0) {
        text[MSG.length - 1] = '\0';
        MSG.length--;
    }
    if (send) {
        if (MSG.length > 0) {
            if (MSG.directed && !MSG.inmenu) {
                DrawPlayerSelectionMenu();
                MSG.messageon = true;
                MSG.inmenu = true;
                return;
            }
            MSG.messageon = false;
            if (MSG.rizavedadudidi != -1)
                AddRizaveDadudidiCommand(consoleplayer, MSG.towho, MSG.rizavedadudidi);
            AddTextMessage(std::string_view(text, static_cast<size_t>(MSG.length)), MSG.length,
                           MSG.towho);
        } else if (MSG.rizavedadudidi != -1) {
            if (MSG.directed && !MSG.inmenu) {
                DrawPlayerSelectionMenu();
                MSG.messageon = true;
                MSG.inmenu = true;
                return;
            }
            MSG.messageon = false;
            AddRizaveDadudidiCommand(consoleplayer, MSG.towho, MSG.rizavedadudidi);
        }
    }
    if (MSG.inmenu) DeletePriorityMessage(MSG_NAMEMENU);
    DeleteMessage(num);
}

void QueueLetterInput() {
    IN_PumpEvents();
    queuegotit = true;
    // Scans the queue in place without moving Keyhead. Entries that the chat line takes are set to
    // 0, so a later reader does not find the key there.
    for (int32_t head = Keyhead; head != Keytail; head = (head + 1) % KeyboardQueueSize) {
        const int32_t key = KeyboardQueue[head];
        if (key & sc_Release) continue;
        const int32_t scan = key & (NumCodes - 1);
        const bool shift = Keystate[sc_LShift] || Keystate[sc_RShift];
        const char c = shift ? ShiftedScanChars[scan] : ScanChars[scan];
        if (c != 0) {
            LetterQueue[LastLetter] = c;
            LastLetter = (LastLetter + 1) % static_cast<int32_t>(sizeof LetterQueue);
            if (!MSG.messageon) continue;
            ClearKey(scan);
            KeyboardQueue[head] = 0;
            if (MSG.inmenu) {
                ChooseRecipient(scan, c);
            } else if (TypeKey(c)) {
                ClearKey(sc_Return);
                ClearKey(sc_Escape);
                LastScan = 0;
            }
            continue;
        }
        if (!MSG.messageon) continue;
        if (ControlKey(scan)) {
            // Return and Escape are cleared so that the press that ended the line does not also
            // count as a held key elsewhere.
            KeyboardQueue[head] = 0;
            ClearKey(sc_Return);
            ClearKey(sc_Escape);
            LastScan = 0;
        }
    }
}

}  // namespace zorv
