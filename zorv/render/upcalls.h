// What the renderer asks of the floors above it.
#pragma once

#include "base/types.h"

namespace zorv {

// A menu is on screen: the page is presented unshaken.
boolean MenuIsShown();
// The holiday decoration at the screen's top left.
void CheckHolidays();
// A screenshot: an LBM file when `saveLBM` is set, else a PCX file.
void SaveScreen(boolean saveLBM);
// Set around a screenshot taken from a screen of its own: the page on show is saved.
extern boolean inhmenu;
struct CursorInfo;
// Direction and buttons from keyboard, mouse and joystick, as the menus read them.
void ReadAnyControl(CursorInfo* ci);

}  // namespace zorv
