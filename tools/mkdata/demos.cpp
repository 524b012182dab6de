#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/bytes.h"
#include "generators.h"
#include "net/demos.h"
#include "state/game_state.h"

namespace zorv::mkdata {
namespace {

constexpr int32_t kFirstCommandTime = 20;  // the clock's start when a recording begins
constexpr int32_t kDemoViolence = 3;       // the level every demo falls back to
constexpr int32_t kDemoDifficulty = 2;

// The game state as a new game on the first map leaves it when a recording begins.
gametype DemoHeader() {
    gametype g{};
    g.Version = GAMEVERSION;
    g.Product = GAMEPRODUCT;
    g.difficulty = kDemoDifficulty;
    g.violence = kDemoViolence;
    g.mapon = 0;
    g.episode = 1;
    g.battlemode = battle_StandAloneGame;
    g.randomseed = -1;
    // The battle rules' start gives every player a gun, in a game of one player too.
    for (boolean& gun : g.PlayerHasGun) gun = true;
    return g;
}

Bytes Demo(const std::filesystem::path& source) {
    std::ifstream in(source);
    if (!in) Fatal("Cannot read " + source.string());
    Bytes bytes;
    ByteWriter out(bytes);
    SaveGameState(out, DemoHeader());
    int32_t time = kFirstCommandTime;
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int32_t tics = 0, momx = 0, momy = 0, dangle = 0, buttons = 0;
        if (!(fields >> tics >> momx >> momy >> dangle >> buttons) || tics < 1)
            Fatal(source.string() + ":" + std::to_string(number) + ": a move needs five numbers");
        for (int32_t i = 0; i < tics; i++, time++) {
            out.Int32(time);
            out.Int16(static_cast<int16_t>(momx));
            out.Int16(static_cast<int16_t>(momy));
            out.UInt16(static_cast<uint16_t>(dangle));
            out.UInt16(static_cast<uint16_t>(buttons));
        }
    }
    if (bytes.size() > static_cast<size_t>(DEMOBUFFERSIZE)) Fatal(source.string() + " is too long");
    return bytes;
}

}  // namespace

void WriteDemos(const Paths& paths) {
    for (int32_t n = 1; n <= NUMDEMOS; n++) {
        const std::filesystem::path source =
            std::filesystem::path(paths.source) / "demos" / ("demo" + std::to_string(n) + ".txt");
        if (!std::filesystem::exists(source)) continue;
        WriteFile(
            paths.out + "/DEMO" + std::to_string(n) + "_" + std::to_string(kDemoViolence) + ".DMO",
            Demo(source));
    }
}

}  // namespace zorv::mkdata
