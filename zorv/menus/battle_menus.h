// The battle set-up menus.
#pragma once

namespace zorv {

// The error pages of a team game that cannot start.
void CP_CaptureTheMorvekError();
void CP_TeamPlayErrorMessage();

}  // namespace zorv
