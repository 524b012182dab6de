// Saving the stand-in campaign's first level and loading it again.
#include "level/saved_game.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "base/bytes.h"
#include "base/crc.h"
#include "base/fixed.h"
#include "base/paths.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "level/saved_game_fixture.h"
#include "level/setup.h"
#include "level/stand_in_game.h"
#include "menus/control_panel.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "world/map.h"

namespace zorv {
namespace {

using test::kHeaderStart;
using test::Read;
using test::Reseal;
using test::Write;

class SavedGameTest : public test::SavedGameTest {
protected:
    void SetUp() override {
        test::SavedGameTest::SetUp();
        if (IsSkipped()) return;
        InitializeGameCommands();
    }
    void TearDown() override {
        if (started) ShutdownGameCommands();
        test::SavedGameTest::TearDown();
    }
    // Save, load and save again: the two files differ only in the tic at saving and the CRC.
    void SaveLoadSave() {
        gamestorage_t game = Header("first level");
        ASSERT_TRUE(SaveTheGame(0, &game));
        EXPECT_TRUE(pickquick);
        const std::vector<uint8_t> first = Read(Slot(0));
        const int32_t tics = GetTicCount();

        gamestorage_t loaded{};
        loadedgame = true;  // as the load page sets it, so that the level keeps its switches
        ASSERT_TRUE(LoadTheGame(0, &loaded));
        loadedgame = false;
        EXPECT_STREQ(loaded.message, "first level");
        EXPECT_EQ(loaded.picture, game.picture);
        // The clock goes on from the saved tic; the rest of the load takes a few tics.
        EXPECT_GE(GetTicCount(), tics);
        EXPECT_LT(GetTicCount(), tics + 35);
        gamestorage_t again = Header("first level");
        ASSERT_TRUE(SaveTheGame(1, &again));
        test::ExpectSameSave(first, Read(Slot(1)));
    }
    // Tics of play, turning and pushed along, with the controls running as in the frame loop.
    void Play(int32_t tics) {
        StartupClientControls();
        for (int32_t i = 0; i < tics; i++) {
            player->angle = static_cast<int16_t>((player->angle + 40) & (FINEANGLES - 1));
            locplayerstate->anglefrac = player->angle << 16;
            player->momentumx = 0x4000;
            UpdateGameObjects();
        }
        ShutdownClientControls();
    }
};

TEST_F(SavedGameTest, SavingWhatWasLoadedGivesTheSameFile) {
    for (int32_t moment : {0, 35, 140}) {
        SCOPED_TRACE(moment);
        Play(moment);
        SaveLoadSave();
        Play(10);  // play goes on
    }
}

TEST_F(SavedGameTest, EveryLevelSavesWhatItLoads) {
    for (int32_t map : {0, 1, 3, 6, 8, 14, 16, 22, 24, 30, 32, 33}) {
        SCOPED_TRACE(map);
        gamestate.mapon = map;
        GetEpisode(map);
        SetupGameLevel();
        Play(70);
        SaveLoadSave();
        Play(35);
    }
}

TEST_F(SavedGameTest, TheFileHoldsItsFieldsWhereTheyAreStored) {
    gamestorage_t game = Header("layout");
    ASSERT_TRUE(SaveTheGame(10, &game));
    EXPECT_NE(Slot(10).find("zorvgama.zor"), std::string::npos);
    const std::vector<uint8_t> file = Read(Slot(10));
    ASSERT_GT(file.size(), kHeaderStart + GAMESTORAGESIZE);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "ZORV");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[kHeaderStart])), "layout");
    EXPECT_EQ(file[kHeaderStart + 30], 1);          // episode
    EXPECT_EQ(file[kHeaderStart + 32], 14);         // version
    EXPECT_EQ(file[kHeaderStart + 33 + 700], 100);  // the picture as the menu holds it
    EXPECT_EQ(file[kHeaderStart + 16048], 1);       // a user level file
    const size_t texts = kHeaderStart + GAMESTORAGESIZE;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[texts])), GameLevels.path);
    const size_t name = texts + std::strlen(GameLevels.path) + 1;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[name])), "VESPRIN.ZVL");
    EXPECT_EQ(std::string(file.begin() + name + 12, file.begin() + name + 16), "DOOR");
    const word crc = CalculateCRC(file.data(), static_cast<uint32_t>(file.size() - 4));
    EXPECT_EQ(file[file.size() - 4], crc & 0xFF);
    EXPECT_EQ(file[file.size() - 3], crc >> 8);
    EXPECT_EQ(file[file.size() - 2], 0);
    EXPECT_EQ(CalculateSaveGameCheckSum(Slot(10).c_str()),
              CalculateCRC(file.data(), static_cast<uint32_t>(file.size())));

    gamestorage_t header{};
    ASSERT_TRUE(GetSavedHeader(10, &header));
    EXPECT_EQ(header.picture, game.picture);
    char message[SAVEDMESSAGELENGTH];
    GetSavedMessage(10, message);
    EXPECT_STREQ(message, "layout");
    EXPECT_EQ(GetLevel(2, 9), 2);
}

TEST_F(SavedGameTest, PlayerRecordKeepsItsNaturalLayout) {
    playertype p{};
    p.lives = 3;
    p.ammo = -1;
    p.poweruptime = 0x1234;
    p.new_weapon = wp_bazooka;
    p.player = 2;
    p.buttonstate[26] = 1;
    p.horizon = 512;
    p.targettime = 77;
    p.falling = 1;
    std::snprintf(p.codename, sizeof p.codename, "VESPER");
    p.team = 4;
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SavePlayerState(out, p);
    ASSERT_EQ(bytes.size(), PLAYERSTATESIZE);
    const std::pair<size_t, uint8_t> fields[] = {
        {0, 3},      {12, 0xFF},  {14, 0x34}, {15, 0x12}, {20, wp_bazooka}, {56, 2},  {107 + 26, 1},
        {136, 0x00}, {137, 0x02}, {184, 77},  {188, 1},   {200, 'V'},       {216, 4},
    };
    for (auto [offset, value] : fields) EXPECT_EQ(bytes[offset], value) << offset;
    for (size_t i = 176; i < 184; i++) EXPECT_EQ(bytes[i], 0) << i;

    playertype back{};
    ByteReader in(bytes, ByteFaults::Flag);
    ASSERT_TRUE(LoadPlayerState(in, back));
    EXPECT_EQ(back.poweruptime, 0x1234);
    EXPECT_STREQ(back.codename, "VESPER");
    EXPECT_EQ(back.team, 4);

    // A character, weapon or team out of range refuses the record and keeps the old one.
    for (size_t offset : {size_t{56}, size_t{20}, size_t{216}}) {
        std::vector<uint8_t> bad = bytes;
        bad[offset] = 99;
        playertype kept{};
        kept.lives = 9;
        ByteReader badin(bad, ByteFaults::Flag);
        EXPECT_FALSE(LoadPlayerState(badin, kept)) << offset;
        EXPECT_EQ(kept.lives, 9);
    }
}

// What is refused before the level is touched leaves the game as it was.
TEST_F(SavedGameTest, ARefusedLoadChangesNothing) {
    gamestorage_t game = Header("refused");
    ASSERT_TRUE(SaveTheGame(2, &game));
    const std::vector<uint8_t> good = Read(Slot(2));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        std::vector<uint8_t> b = good;
        b[kHeaderStart + 32] = 13;  // version
        Reseal(b);
        cases.push_back({"version", b});
    }
    {
        std::vector<uint8_t> b = good;
        b[kHeaderStart + 16034] ^= 0x5A;  // the map's CRC
        Reseal(b);
        cases.push_back({"map", b});
    }
    {
        std::vector<uint8_t> b = good;
        b[kHeaderStart + 31] = 200;  // no such map
        Reseal(b);
        cases.push_back({"area", b});
    }
    {
        std::vector<uint8_t> b = good;
        b.back() ^= 1;  // the CRC: the player declines to go on
        cases.push_back({"crc", b});
    }
    Answer('n');
    cases.push_back({"short", std::vector<uint8_t>(good.begin(), good.begin() + 600)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Slot(3), c.bytes);
        const AlternateInformation levels = GameLevels;
        gamestate.mapon = 0;
        gamestate.episode = 1;
        pickquick = false;
        objtype* const before = player;
        gamestorage_t loaded{};
        EXPECT_FALSE(LoadTheGame(3, &loaded));
        EXPECT_EQ(gamestate.mapon, 0);
        EXPECT_EQ(gamestate.episode, 1);
        EXPECT_STREQ(GameLevels.file, levels.file);
        EXPECT_EQ(player, before);
        EXPECT_FALSE(pickquick);
    }
    // Told to go on, the damaged file loads as it is.
    std::vector<uint8_t> damaged = good;
    damaged.back() ^= 1;
    Write(Slot(3), damaged);
    Answer('y');
    gamestorage_t anyway{};
    EXPECT_TRUE(LoadTheGame(3, &anyway));
    EXPECT_STREQ(anyway.message, "refused");

    // A header too short to read is no description, and no trouble for the menu.
    Write(Slot(4), std::vector<uint8_t>(good.begin(), good.begin() + 20));
    gamestorage_t header{};
    EXPECT_FALSE(GetSavedHeader(4, &header));
    char message[SAVEDMESSAGELENGTH] = "x";
    GetSavedMessage(4, message);
    EXPECT_STREQ(message, "");
}

TEST_F(SavedGameTest, ADamagedSectionIsAClearError) {
    gamestorage_t game = Header("damaged");
    ASSERT_TRUE(SaveTheGame(5, &game));
    std::vector<uint8_t> bytes = Read(Slot(5));
    const std::string image(bytes.begin(), bytes.end());
    const size_t gs = image.find("GAMESTATE");
    ASSERT_NE(gs, std::string::npos);
    bytes[gs + 1] = 'X';
    Reseal(bytes);
    Write(Slot(5), bytes);
    gamestorage_t loaded{};
    EXPECT_FATAL(LoadTheGame(5, &loaded), "Could not locate GAMESTATE header");
    EXPECT_FATAL(GetSavedGameFileName(16, nullptr, "Load"), "Illegal Load game value=16");
}

// Loaded from the load page, the level keeps no actors of its own: an error in a section read
// before the actors names no place of a player whose actor is gone.
TEST_F(SavedGameTest, AnErrorBeforeTheActorsAreReadIsClear) {
    gamestorage_t game = Header("damaged");
    ASSERT_TRUE(SaveTheGame(5, &game));
    std::vector<uint8_t> bytes = Read(Slot(5));
    const std::string image(bytes.begin(), bytes.end());
    const size_t statics = image.find("STATIC");
    ASSERT_NE(statics, std::string::npos);
    bytes[statics + 1] = 'X';
    Reseal(bytes);
    Write(Slot(5), bytes);
    gamestorage_t loaded{};
    loadedgame = true;
    EXPECT_FATAL(LoadTheGame(5, &loaded), "Could not locate STATIC header");
    loadedgame = false;
}

TEST_F(SavedGameTest, AFailedWriteKeepsTheEarlierSave) {
    gamestorage_t game = Header("earlier");
    ASSERT_TRUE(SaveTheGame(6, &game));
    const std::vector<uint8_t> earlier = Read(Slot(6));
    Play(20);
    for (rlim_t limit : {rlim_t{0}, rlim_t{4}, rlim_t{16000}, rlim_t{earlier.size() - 10}}) {
        SCOPED_TRACE(limit);
        auto attempt = [&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limit, limit};
            setrlimit(RLIMIT_FSIZE, &r);
            gamestorage_t later = Header("later");
            _exit(SaveTheGame(6, &later) ? 2 : 0);
        };
        EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(Read(Slot(6)), earlier) << limit;
    }
    gamestorage_t loaded{};
    EXPECT_TRUE(LoadTheGame(6, &loaded));
    EXPECT_STREQ(loaded.message, "earlier");
}

// Each file that saving writes, made impossible in turn (a directory stands where its new
// contents would be written): the slot keeps the game it held, whole and loadable, and the
// failure is reported as such.
TEST_F(SavedGameTest, FailingEachWriteOfASaveKeepsTheEarlierSaveLoadable) {
    InitializeMessages();
    gamestorage_t game = Header("earlier");
    ASSERT_TRUE(SaveTheGame(8, &game));
    const std::vector<uint8_t> earlier = Read(Slot(8));
    const std::string backup = dir.Path("zorvgamf.zor");
    auto posted = [](const std::string& text) {
        for (const messagetype& m : Messages)
            if (m.active && std::string(m.Text()) == text) return true;
        return false;
    };
    struct Case {
        const char* what;
        std::string blocked;  // the file whose new contents cannot be written
        std::function<bool()> save;
    };
    const Case cases[] = {
        {"the save page's save", Slot(8),
         [this] {
             gamestorage_t later = Header("later");
             return !SaveTheGame(8, &later);
         }},
        {"the quick save's copy of the earlier save", backup,
         [&] {
             QuickSaveGame();
             return posted("Game Not Saved.");
         }},
        {"the quick save itself", Slot(8),
         [&] {
             QuickSaveGame();
             return posted("Game Not Saved.") && Read(backup) == earlier;
         }},
    };
    ScanForSavedGames();
    quicksaveslot = 8;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(20);
        InitializeMessages();
        ASSERT_EQ(mkdir((c.blocked + ".tmp").c_str(), 0700), 0);
        EXPECT_TRUE(c.save()) << "the failure went unreported";
        ASSERT_EQ(rmdir((c.blocked + ".tmp").c_str()), 0);
        EXPECT_EQ(Read(Slot(8)), earlier);
        gamestorage_t loaded{};
        loadedgame = true;
        EXPECT_TRUE(LoadTheGame(8, &loaded));
        loadedgame = false;
        EXPECT_STREQ(loaded.message, "earlier");
    }
    quicksaveslot = -1;
}

// The quick save's thumbnail, like the save page's, shows the whole view at every width.
TEST_F(SavedGameTest, QuickSaveThumbnailShowsTheWholeView) {
    struct Screen {
        int32_t width, height, step;
    };
    gamestorage_t game = Header("quick");
    ASSERT_TRUE(SaveTheGame(9, &game));
    ScanForSavedGames();
    quicksaveslot = 9;
    for (const Screen& screen : {Screen{320, 200, 2}, Screen{640, 480, 4}, Screen{800, 600, 4}}) {
        SCOPED_TRACE(screen.width);
        SetTextMode();
        SetZorvScreenRes(screen.width, screen.height);
        VL_SetVGAPlaneMode();
        // Each block of step by step pixels has a colour of its own, column and row mixed.
        for (int32_t y = 0; y < screen.height; y++)
            for (int32_t x = 0; x < screen.width; x++)
                bufferofs[ylookup[y] + x] =
                    static_cast<byte>(x / screen.step + 7 * (y / screen.step));
        QuickSaveGame();
        gamestorage_t saved{};
        ASSERT_TRUE(GetSavedHeader(9, &saved));
        for (int32_t c = 0; c < THUMBNAILWIDTH; c++)
            for (int32_t r = 0; r < THUMBNAILHEIGHT; r++)
                ASSERT_EQ(saved.picture[c * THUMBNAILHEIGHT + r], static_cast<byte>(c + 7 * r))
                    << "column " << c << " row " << r;
    }
    SetTextMode();
    SetZorvScreenRes(320, 200);
    VL_SetVGAPlaneMode();
    quicksaveslot = -1;
}

// F6 saves over the slot and keeps its old file; the undo puts the old file back.
TEST_F(SavedGameTest, QuickSaveKeepsTheOldGameForTheUndo) {
    InitializeMessages();
    gamestorage_t game = Header("quick");
    ASSERT_TRUE(SaveTheGame(7, &game));
    const std::vector<uint8_t> before = Read(Slot(7));
    Play(30);
    ScanForSavedGames();
    quicksaveslot = 7;
    QuickSaveGame();
    bool saved = false;
    for (const messagetype& m : Messages)
        saved = saved || (m.active && std::string(m.Text()) == "Game Saved: quick");
    EXPECT_TRUE(saved);
    const std::vector<uint8_t> after = Read(Slot(7));
    EXPECT_NE(after, before);
    EXPECT_EQ(Read(dir.Path("zorvgamf.zor")), before);
    UndoQuickSaveGame();
    EXPECT_EQ(Read(Slot(7)), before);
    quicksaveslot = -1;
}

}  // namespace
}  // namespace zorv
