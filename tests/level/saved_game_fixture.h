// Saved-game tests on the stand-in campaign: the game of the first map set up with the menu
// board ready for the questions a load may ask, the saves kept in the test's directory, and
// the helpers that read, damage and compare the files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/crc.h"
#include "base/paths.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/clock.h"
#include "level/saved_game.h"
#include "level/setup.h"
#include "level/stand_in_game.h"
#include "menus/control_panel.h"
#include "menus/menu_board.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "support/test_archive.h"

namespace zorv::test {

inline std::vector<uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The CRC trailer made right again after a test changed the bytes before it.
inline void Reseal(std::vector<uint8_t>& bytes) {
    const word crc = CalculateCRC(bytes.data(), static_cast<uint32_t>(bytes.size() - 4));
    for (int i = 0; i < 4; i++) bytes[bytes.size() - 4 + i] = i < 2 ? (crc >> (8 * i)) & 0xFF : 0;
}

inline constexpr size_t kHeaderStart = 4;  // after the signature

// The tag of the section that holds byte `at`, and the offset within it.
inline std::string SectionAt(const std::vector<uint8_t>& file, size_t at) {
    const std::string image(file.begin(), file.end());
    std::string best = "header";
    size_t start = 0;
    for (const char* tag : {"DOOR", "ELEVATORS", "PWALL", "MWALL", "SWITCH", "STATIC", "ACTOR",
                            "TOUCH", "GAMESTATE", "PLAYERSTATES", "MAPSEEN", "SONG", "MISC"}) {
        const size_t found = image.find(tag, kHeaderStart + GAMESTORAGESIZE);
        if (found != std::string::npos && found <= at && found >= start) {
            best = tag;
            start = found;
        }
    }
    return best + " + " + std::to_string(at - start);
}

// Two saves of the same game, made at different times: the tic at saving (the first field of
// MISC) and so the CRC may differ, and nothing else.
inline void ExpectSameSave(const std::vector<uint8_t>& first, std::vector<uint8_t> second) {
    ASSERT_EQ(first.size(), second.size());
    const size_t misc = first.size() - 4 - 34;
    ASSERT_EQ(std::string(second.begin() + misc - 4, second.begin() + misc), "MISC");
    std::copy(first.begin() + misc, first.begin() + misc + 4, second.begin() + misc);
    Reseal(second);
    for (size_t i = 0; i < first.size(); i++)
        ASSERT_EQ(first[i], second[i]) << "byte " << i << " in " << SectionAt(first, i);
}

// The menu board is up, so that the question about a damaged file can be asked; Answer types
// the reply when the game next waits.
class SavedGameTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        const char* data = std::getenv("ZORV_DATA");
        if (data == nullptr) GTEST_SKIP() << "ZORV_DATA names no data set";
        StartStandInGame(data, colors);
        Menuflipspeed = 5;
        SetupMenuBuf();
        std::snprintf(VelmarPath, sizeof VelmarPath, "%s", dir.Path("").c_str());
        NewGame = true;
        loadedgame = false;
        SetupGameLevel();
        started = true;
    }
    void TearDown() override {
        host::OnSleep(nullptr);
        GameLevels = {};
        std::snprintf(VelmarPath, sizeof VelmarPath, "./");
        if (started) {
            ShutdownMenuBuf();
            SetTextMode();
        }
        ArchiveTest::TearDown();
    }

    // The key goes down a few tics after the game begins to wait and up two tics later; asked
    // for more, Escape.
    void Answer(int key) {
        presses = 0;
        due = -1;
        host::OnSleep([this, key] {
            // The game may set its clock back while it waits.
            if (due < 0 || due > GetTicCount() + 8) due = GetTicCount() + 8;
            if (GetTicCount() < due) return;
            host::PushKey(presses < 2 ? key : 27, presses % 2 == 0);
            presses++;
            due = GetTicCount() + (presses % 2 == 0 ? 8 : 2);
        });
    }

    gamestorage_t Header(const char* name) {
        gamestorage_t game{};
        std::snprintf(game.message, sizeof game.message, "%s", name);
        game.episode = static_cast<byte>(gamestate.episode);
        game.area = static_cast<byte>(gamestate.mapon);
        game.version = SAVEDGAMEVERSION;
        for (int32_t i = 0; i < THUMBNAILSIZE; i++) game.picture[i] = static_cast<byte>(i / 7);
        return game;
    }
    std::string Slot(int32_t slot) {
        char name[PATH_BUFFER];
        GetSavedGameFileName(slot, name, "Saved");
        return name;
    }

    int32_t due = -1;
    int presses = 0;
    bool started = false;
    std::vector<byte> colors;
};

}  // namespace zorv::test
