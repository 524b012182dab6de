// The slot list and the quick save's messages, without a level.
#include "menus/load_save.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/paths.h"
#include "level/saved_game.h"
#include "menus/control_panel.h"
#include "state/messages.h"
#include "support/test_archive.h"

namespace zorv {
namespace {

class LoadSaveSlots : public test::ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
        InitializeMessages();
        quicksaveslot = -1;
    }
    void TearDown() override {
        std::snprintf(VelmarPath, sizeof VelmarPath, "./");
        ArchiveTest::TearDown();
    }

    // A file that begins like a saved game with the description `name`.
    void SaveFile(const std::string& file, const std::string& name) {
        std::vector<uint8_t> bytes(4 + GAMESTORAGESIZE, 0);
        bytes[0] = 'Z', bytes[1] = 'O', bytes[2] = 'R', bytes[3] = 'V';
        std::copy(name.begin(), name.end(), bytes.begin() + 4);
        dir.Write(file, bytes);
    }

    static bool Posted(const std::string& text) {
        for (const messagetype& m : Messages)
            if (m.active && m.Text() == text) return true;
        return false;
    }
};

TEST_F(LoadSaveSlots, OnlyTheFourteenSlotsAreListed) {
    SaveFile("zorvgam0.zor", "first");
    SaveFile("zorvgamd.zor", "last");
    SaveFile("zorvgame.zor", "fifteenth");
    SaveFile("zorvgamf.zor", "backup");
    SaveFile("zorvgamx.zor", "stray");
    dir.Write("zorvgam5.zor", std::vector<uint8_t>{'Z', 'O'});  // damaged: listed, no name
    MainMenu[loadgame].active = CP_Inactive;
    ScanForSavedGames();
    for (int32_t slot = 0; slot < NUMSAVEGAMES; slot++)
        EXPECT_EQ(SaveGamesAvail[slot] != 0, slot == 0 || slot == 5 || slot == 13) << slot;
    EXPECT_STREQ(SaveGameNames[0].data(), "first");
    EXPECT_STREQ(SaveGameNames[13].data(), "last");
    EXPECT_STREQ(SaveGameNames[5].data(), "");
    EXPECT_EQ(MainMenu[loadgame].active, CP_Active);

    for (const char* name : {"zorvgam0.zor", "zorvgam5.zor", "zorvgamd.zor"})
        std::remove(dir.Path(name).c_str());
    ScanForSavedGames();
    EXPECT_EQ(MainMenu[loadgame].active, CP_Inactive);
}

TEST_F(LoadSaveSlots, AQuickSaveWithoutItsFilesSaysSo) {
    UndoQuickSaveGame();
    EXPECT_TRUE(Posted("No Quick Save Slot Selected."));

    quicksaveslot = 3;  // chosen, but its file has gone
    QuickSaveGame();
    EXPECT_TRUE(Posted("No Quick Save Slot."));
    UndoQuickSaveGame();
    EXPECT_TRUE(Posted("No Previous Quicksave Game."));

    // With a backup, the undo puts it back in the slot's place.
    SaveFile("zorvgamf.zor", "before");
    UndoQuickSaveGame();
    EXPECT_TRUE(Posted("Previous Quicksave Game Restored."));
    ScanForSavedGames();
    EXPECT_STREQ(SaveGameNames[3].data(), "before");
}

// A slot whose backup cannot be made is left as it was: the save could not be undone.
TEST_F(LoadSaveSlots, AQuickSaveWithoutItsBackupLeavesTheSlot) {
    SaveFile("zorvgam2.zor", "kept");
    ASSERT_EQ(mkdir(dir.Path("zorvgamf.zor").c_str(), 0700), 0);  // in the backup's place
    quicksaveslot = 2;
    QuickSaveGame();
    EXPECT_TRUE(Posted("Game Not Saved."));
    ScanForSavedGames();
    EXPECT_STREQ(SaveGameNames[2].data(), "kept");
    rmdir(dir.Path("zorvgamf.zor").c_str());
}

}  // namespace
}  // namespace zorv
