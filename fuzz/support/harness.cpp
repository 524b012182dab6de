/*
 * Runs the game inside a long-lived fuzzing process and cleans up between inputs. Start prepares
 * the process once and saves the game state; ResetGame restores that state before an input,
 * PlayTics advances the game, and EndLevel releases what is left. Fatal errors travel as
 * exceptions from the hook to Guarded, which skips the game's own clean-up, so leaked zone blocks
 * and file descriptors are found by comparing them with those that belong.
 */
#include "support/harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "base/errors.h"
#include "base/paths.h"
#include "base/script.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "host/host.h"
#include "level/stand_in_game.h"
#include "net/commands.h"
#include "net/demos.h"
#include "render/frame.h"
#include "state/game_state.h"
#include "state/play_state.h"

namespace zorv::fuzz {

namespace {

constexpr int32_t kMainZone = 50000;
constexpr int32_t kLevelZone = 1000000;
// Tics between two drawn frames of PlayTics.
constexpr int32_t kTicsAFrame = 4;

std::string datadir;
std::string workdir;
std::vector<byte> colors;
// Filled by Start for World::StandInGame; with World::Bare it stays value-initialized.
gametype startstate{};
constexpr uintptr_t kInUseWithoutOwner = 2;  // a zone block's owner marker
// The main zone's blocks of no owner that were in use when the first input began.
std::set<const memblock_t*> startblocks;
bool startblockstaken = false;

// In a sanitizer build the zone keeps its block headers poisoned; this walk reads them as the
// zone's own code does.
#ifdef ZORV_SANITIZE
#define ZONE_WALK __attribute__((no_sanitize_address))
#else
#define ZONE_WALK
#endif

// The list is circular and ends at its own head. The loop reads block->next after the visit, so a
// visitor must not free the block; FreeLeftBlocks collects first for that reason.
template <typename Visit>
ZONE_WALK void ForEachUnownedBlock(Visit&& visit) {
    for (memblock_t* block = mainzone->blocklist.next; block != &mainzone->blocklist;
         block = block->next) {
        const bool unowned = reinterpret_cast<uintptr_t>(block->user) == kInUseWithoutOwner;
        if (unowned && block->tag < PU_PURGABLE) visit(block);
    }
}

[[noreturn]] void ThrowFatal(const char* message) {
    throw FatalError{message};
}

}  // namespace

bool showerrors = false;

void ShowError(const FatalError& error) {
    if (showerrors) std::fprintf(stderr, "  refused: %s\n", error.message.c_str());
}

void Start(World world, void (*writeseeds)(const std::string& folder)) {
    quiet = true;
    // From here a fatal error throws, but nothing in Start catches it, so one during start-up
    // still ends the process.
    FatalErrorHook = ThrowFatal;
    host::Reset();
    Z_Init(kMainZone, kLevelZone);

    const char* data = std::getenv("ZORV_DATA");
    datadir = data != nullptr ? data : ZORV_FUZZ_DATA;

    char folder[] = "/tmp/zorv-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        std::perror("the working folder");
        std::exit(1);
    }
    workdir = folder;
    // Registered after workdir was constructed, so it runs before that string is destroyed. The
    // error code keeps a failed removal from throwing during exit.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(workdir, ignored);
    });
    std::snprintf(VelmarPath, sizeof VelmarPath, "%s/", folder);

    if (world == World::StandInGame) {
        test::StartStandInGame(datadir.c_str(), colors);
        gamestate.violence = 3;
        InitializeGameCommands();
        startstate = gamestate;
    }
    const char* seeds = std::getenv("ZORV_FUZZ_SEEDS");
    if (seeds != nullptr && writeseeds != nullptr) {
        std::filesystem::create_directories(seeds);
        writeseeds(seeds);
    }
}

const std::string& DataDir() {
    return datadir;
}

const std::string& WorkDir() {
    return workdir;
}

std::string WorkPath(const std::string& name) {
    return workdir + "/" + name;
}

void WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    std::fclose(out);
}

void ResetGame() {
    // Taken at the first input, not in Start, so blocks that a target allocates in its own
    // initialization also count as belonging.
    if (!startblockstaken) {
        ForEachUnownedBlock([](memblock_t* block) { startblocks.insert(block); });
        startblockstaken = true;
    }
    host::OnSleep(nullptr);
    gamestate = startstate;
    GameLevels.avail = 1;
    std::snprintf(GameLevels.path, sizeof GameLevels.path, "%s", datadir.c_str());
    std::snprintf(GameLevels.file, sizeof GameLevels.file, "VESPRIN.ZVL");
    playstate = ex_stillplaying;
    NewGame = true;
    loadedgame = false;
}

void PlayTics(int32_t tics) {
    for (int32_t tic = 0; tic < tics; tic++) {
        UpdateGameObjects();
        // Frames fall on tics 0, 4, 8 and so on: 24 tics draw six.
        if (tic % kTicsAFrame == 0) ThreeDRefresh();
        if (playstate != ex_stillplaying && playstate != ex_demoplayback) break;
    }
}

void CloseLeftOpen() {
    std::set<int> archives;
    for (int32_t i = 0; i < numlumps; i++) archives.insert(lumpinfo[i].handle);
    std::vector<int> left;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(entry.path(), unreadable);
        // The added slash keeps a sibling folder whose name merely begins the same from matching.
        // An unreadable link gives an empty target, which matches neither.
        const bool ours = target.starts_with(workdir + "/") || target.starts_with(datadir + "/");
        const int fd = std::stoi(entry.path().filename().string());
        if (ours && !archives.contains(fd)) left.push_back(fd);
    }
    for (int fd : left) close(fd);
}

// ResetGame must have run before: with startblocks empty, every unowned block below PU_PURGABLE
// would count as left over.
void FreeLeftBlocks() {
    std::vector<void*> left;
    ForEachUnownedBlock([&](memblock_t* block) {
        if (!startblocks.contains(block))
            left.push_back(reinterpret_cast<byte*>(block) + sizeof(memblock_t));
    });
    for (void* data : left) {
        // The script reader keeps its last file until the next one replaces it.
        if (data == scriptbuffer) scriptbuffer = script_p = scriptend_p = nullptr;
        Z_Free(data);
    }
}

// Each game call is guarded on its own, so a second fatal error cannot skip the remaining steps.
// Left blocks go after the level's memory, once the game has freed what it still tracks.
void EndLevel(bool refused) {
    host::OnSleep(nullptr);
    if (controlupdatestarted != 0) Guarded(ShutdownClientControls);
    FreeDemo();
    // The game loop marks a level as in memory only after its set-up; free it whatever it did.
    Guarded(FreeLevelMemory);
    if (refused) FreeLeftBlocks();
    CloseLeftOpen();
}

}  // namespace zorv::fuzz
