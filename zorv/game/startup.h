// Program start-up and shut-down: the road from the command line to the outer game loop.
#pragma once

namespace zorv {

// Runs the whole program; returns only when start-up ends it early (VER, HELP).
int ZorvMain(int argc, char* argv[]);

}  // namespace zorv
