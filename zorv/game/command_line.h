// The command line, read in two passes at start-up: the game switches, help, version and the
// multiplayer words first; then, after the settings files, the screen switches, the user level
// files and the list of lump archives, which it opens. Switches are case-blind words; what
// they switch on lives in state/switches.h.
#pragma once

namespace zorv {

// May print the help or the version and exit with status 0.
void CheckCommandLineParameters();
// The screen switches override the settings just read, and the settings writer keeps them.
void SetupWads();

}  // namespace zorv
