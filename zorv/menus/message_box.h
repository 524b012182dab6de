// Message boxes, notice pages, sliders and paged lists: the page kinds that the load and save,
// options, battle and violence pages, the quick load and the jukebox share.
#pragma once

#include <cstdint>

#include "base/types.h"
#include "menus/menu_loop.h"

namespace zorv {

// Message pictures: 0 to 10 the quit pictures, then the emblems.
enum : int32_t {
    MSG_INFO = 11,
    MSG_QUESTION = 12,
    MSG_NOTICE = 13,  // no buttons: waits for a key
};

// How the last message box was left: 1 yes, 0 no, -1 escaped.
extern int32_t CP_Acknowledge;

// Asks yes or no beside picture `number` (true for yes); number 13 only waits for a key.
boolean CP_DisplayMsg(const char* text, int32_t number);
// A page with a title and a word-wrapped text in intensity font `font`; waits for a key.
void CP_ErrorMsg(const char* title, const char* text, int32_t font);

// Edits `value` between lower and upper in steps of `step`; true when left with a select key.
boolean SliderMenu(int32_t* value, int32_t upper, int32_t lower, int32_t erasex, int32_t erasey,
                   int32_t erasew, int32_t step, const char* blockname, menuptr routine,
                   const char* title, const char* left, const char* right);

// Picks one of `amount` names, twelve a page, starting at `curpos`; `routine` is called with
// each chosen index and `redraw` on each page. Returns the index when `exitonselect`, -1 after
// Escape.
int32_t HandleMultiPageCustomMenu(const char* const* names, int32_t amount, int32_t curpos,
                                  const char* title, menuptr routine, void (*redraw)(),
                                  boolean exitonselect);
void DrawMultiPageCustomMenu(const char* title, void (*redraw)());

// Edits a line of at most `maxchars` characters and `maxwidth` pixels at (x, y), starting from
// `def` (none when null); colour 0 edits in the menu board. True when left with Enter, with the
// text in `buf`.
boolean US_LineInput(int32_t x, int32_t y, char* buf, const char* def, boolean escok,
                     int32_t maxchars, int32_t maxwidth, int32_t color);

}  // namespace zorv
