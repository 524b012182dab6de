// What every fuzzing target shares: a fatal error of the game becomes an exception that the
// target catches, so that a clear error counts as a handled input and only a sanitizer report,
// a signal, a hang or running out of memory counts as a fault. The targets run the game on the
// scripted host, in a private working folder, with the stand-in data set.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zorv::fuzz {

// Thrown by the fatal-error hook with the game's message.
struct FatalError {
    std::string message;
};

enum class World { Bare, StandInGame };
// Once per process: quiet start-up lines, the zones, a fresh host, the hook, the working
// folder made and entered; with World::StandInGame, the stand-in archive opened, a 320x200
// screen and the tables made, a one-player game of the stand-in campaign chosen and the game
// commands started. Then, when ZORV_FUZZ_SEEDS names a folder, `writeseeds` fills it.
void Start(World world, void (*writeseeds)(const std::string& folder) = nullptr);

// Set by the replay program: each fatal error's message is printed on standard error.
extern bool showerrors;
void ShowError(const FatalError& error);

// Runs `body`; a fatal error in it returns false.
template <typename Body>
bool Guarded(Body&& body) {
    try {
        body();
        return true;
    } catch (const FatalError& error) {
        ShowError(error);
        return false;
    }
}

// The stand-in data set: ZORV_DATA, else the build's own.
const std::string& DataDir();
// The private working folder (also the current directory); a path in it.
const std::string& WorkDir();
std::string WorkPath(const std::string& name);
void WriteFile(const std::string& path, std::span<const uint8_t> bytes);

// Back to the game state that Start left, before each input.
void ResetGame();
// Runs `tics` tics and draws a frame every few of them; the level must be set up.
void PlayTics(int32_t tics);
// A fatal error in the game ends the program, which closes its files; here the files of the
// working folder and the data set that are still open, but for the archives, are closed.
void CloseLeftOpen();
// A refused input leaves the blocks that its unwound callers would have freed (the game would
// have ended instead): the unowned blocks made since the first input began are freed, so that a
// long run does not fill the zone.
void FreeLeftBlocks();
// Frees whatever an input left of a level and of the client controls, and, when the game
// refused the input, the blocks that the unwound calls would have freed.
void EndLevel(bool refused);

}  // namespace zorv::fuzz
