// The menu board: the buffer the menus draw into, shown on the spinning board.
#pragma once

namespace zorv {

void SetupMenuBuf();
void ShutdownMenuBuf();

}  // namespace zorv
