// The violence level and its password lock: once a password is set, the level and the
// password itself change only after it is typed.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "state/password.h"

namespace zorv {

// The password (at most 12 characters), empty when none is set, and whether one is set.
extern char pword[PASSWORDCHARS + 1];
extern boolean POK;

// Decodes the stored lock into the password and the game's violence level.
void GetMenuInfo();

void CP_ViolenceMenu(int32_t);
void DrawViolenceMenu();
void CP_ViolenceLevel(int32_t);
void DrawViolenceLevel();
void CP_PWMenu(int32_t);
// The password entry page with `prompt` at (x, 46); false after Escape, else the typed text
// in `typed`.
boolean DrawViolenceLevelPWord(const char* prompt, int32_t x, char* typed);
void DrawPWMenu();

}  // namespace zorv
