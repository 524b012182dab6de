// The one way the program fails: Error reports a message and ends the process with status 1.
// Also the optional text logs, the command-line look-ups and the stub line of stand-in
// functions for devices that this machine does not have.
#pragma once

#include <cstdint>

namespace zorv {

// Formats into a 300-byte buffer, prints it word by word, reports where the player was, shuts
// the game down and exits with status 1. A second error while reporting aborts at once.
[[noreturn]] void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace zorv
