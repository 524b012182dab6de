// The two files of the outside setup program: setup.zor (the folders of the taunt sounds and
// the user and battle levels, the player's code name and the ten battle message macros; only
// read) and the one-shot zorv.zor (the file names of those three; deleted once read).
#pragma once

#include <array>
#include <cstdint>

#include "base/paths.h"
#include "base/types.h"

namespace zorv {

// One optional user file. `avail` counts the sources that supplied a usable file: any non-zero
// count means that the file is there.
struct AlternateInformation {
    char path[PATH_BUFFER];
    byte avail;
    char file[PATH_BUFFER];
};

extern AlternateInformation RemoteSounds;
extern AlternateInformation GameLevels;
extern AlternateInformation BattleLevels;

constexpr int32_t CODENAMELENGTH = 8;
extern char CodeName[CODENAMELENGTH + 1];

constexpr int32_t MAXMACROS = 10;
constexpr int32_t MAXMACROLENGTH = 32;
struct MacroList {
    byte avail;
    char macro[MAXMACROLENGTH + 1];
};
extern std::array<MacroList, MAXMACROS> DazodarMacros;

// Reads both files from VelmarPath; zorv.zor is deleted afterwards whatever it held. A missing
// file leaves its values unset; setup.zor without a code name is fatal.
void ReadSETUPFiles();

// The file's name in the home folder, repaired for case.
void SettingsPath(char* path, const char* filename);

}  // namespace zorv
