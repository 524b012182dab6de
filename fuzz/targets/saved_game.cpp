// A saved game from outside, in slot 0: it is loaded over the stand-in campaign's level and,
// when the game accepts it, played for some tics and drawn. Its last four bytes are made the
// right checksum first, so that the fuzzer's changes reach the sections instead of the question
// about a damaged file.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "level/saved_game.h"
#include "level/setup.h"
#include "menus/menu_board.h"
#include "net/commands.h"
#include "state/game_state.h"
#include "support/harness.h"

namespace zorv {
namespace {

constexpr int32_t kTicsPlayed = 24;
constexpr size_t kTrailerSize = 4;
// Seeds: saved at level start and after some play, on the first two maps.
constexpr int32_t kSeedMaps = 2;
constexpr int32_t kSeedPlay[] = {0, 70};

std::string SlotFile() {
    char name[256];
    GetSavedGameFileName(0, name, "Load");
    return name;
}

void WriteSeeds(const std::string& folder) {
    for (int32_t map = 0; map < kSeedMaps; map++) {
        for (int32_t tics : kSeedPlay) {
            fuzz::ResetGame();
            gamestate.mapon = map;
            SetupGameLevel();
            StartupClientControls();
            fuzz::PlayTics(tics);
            gamestorage_t game{};
            std::snprintf(game.message, sizeof game.message, "map %d after %d", map, tics);
            game.episode = static_cast<byte>(gamestate.episode);
            game.area = static_cast<byte>(gamestate.mapon);
            game.version = SAVEDGAMEVERSION;
            if (!SaveTheGame(0, &game)) std::perror("the seed saved game");
            fuzz::EndLevel(false);
            std::filesystem::copy_file(
                SlotFile(),
                folder + "/map" + std::to_string(map) + "-" + std::to_string(tics) + ".zor",
                std::filesystem::copy_options::overwrite_existing);
        }
    }
}

}  // namespace
}  // namespace zorv

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zorv;
    fuzz::Start(fuzz::World::StandInGame, WriteSeeds);
    SetupMenuBuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorv;
    fuzz::ResetGame();
    std::vector<byte> file(data, data + size);
    if (file.size() >= kTrailerSize) {
        const size_t body = file.size() - kTrailerSize;
        const word crc = DoCheckSum(std::span<const byte>(file.data(), body), 0);
        file[body] = static_cast<byte>(crc & 0xFF);
        file[body + 1] = static_cast<byte>(crc >> 8);
        file[body + 2] = file[body + 3] = 0;
    }
    fuzz::WriteFile(SlotFile(), file);
    const bool played = fuzz::Guarded([] {
        gamestorage_t game{};
        if (LoadTheGame(0, &game)) {
            StartupClientControls();
            fuzz::PlayTics(kTicsPlayed);
        }
    });
    fuzz::EndLevel(!played);
    return 0;
}
