// Chat entry: the input line of a battle game and its recipients.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zorv {

struct ModemMessage {
    boolean messageon;       // the input line is open and takes the keyboard
    boolean directed;        // the message goes through the recipient list first
    boolean inmenu;          // the recipient list is shown
    int32_t rizavedadudidi;  // taunt to send with it, -1 none
    int32_t towho;           // a player, 254 the own team, 255 everybody
    int32_t textnum;         // the input line's message slot
    int32_t length;          // characters with the cursor
};
extern ModemMessage MSG;

// The last characters typed, for the cheat codes; LastLetter is the next slot.
extern char LetterQueue[32];
extern int32_t LastLetter;

// On every poll of the controls: typed characters go into LetterQueue and, while the input line
// is open, into the line or the recipient choice.
void QueueLetterInput();
// Adds `c` before the cursor of the input line in message slot `num`.
void UpdateModemMessage(int32_t num, char c);
// Removes the character before the cursor.
void ModemMessageDeleteChar(int32_t num);
// Posts the recipient list below the input line.
void DrawPlayerSelectionMenu();
// Sends (or with `send` false cancels) the message and removes the input line.
void FinishModemMessage(int32_t num, boolean send);

}  // namespace zorv
