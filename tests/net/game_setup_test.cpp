/*
 * Checks the descriptions that machines exchange before a network game. Packets are built byte by
 * byte, or produced by SendGameDescription, and handed to SetPlayerDescription or
 * SetGameDescription, which write to the global game and player state. A value out of range makes
 * them return false and leave that state alone, while a different version or map stops the
 * program.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/zone.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/game_setup.h"
#include "net/memory_transport.h"
#include "net/packets.h"
#include "net/transport.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/setup_files.h"
#include "support/fatal.h"
#include "support/test_archive.h"
#include "support/test_maps.h"
#include "world/level_files.h"

namespace zorv {
namespace {

// Builds the packet by offset: player at 1, violence at 2, product at 3, version at 4 to 7,
// character at 8 and a nine-byte code name at 10.
std::vector<byte> PlayerDescription(int32_t player, int32_t violence, uint32_t version,
                                    int32_t character) {
    std::vector<byte> pkt(GAMEPLAYERSIZE, 0);
    pkt[0] = COM_GAMEDESC;
    pkt[1] = static_cast<byte>(player);
    pkt[2] = static_cast<byte>(violence);
    pkt[3] = GAMEPRODUCT;
    // The version goes in low byte first, so 0x0102 would be stored as 02 01 00 00.
    for (int i = 0; i < 4; i++) pkt[4 + i] = static_cast<byte>(version >> (8 * i));
    pkt[8] = static_cast<byte>(character);
    pkt[9] = 2;
    std::memcpy(pkt.data() + 10, "MAGPIE\0\0\0", 9);
    return pkt;
}

class Setup : public ::testing::Test {
protected:
    Setup() {
        // With three players the numbers 0 to 2 are valid, which makes 7 out of range below.
        numplayers = 3;
        gamestate.Version = GAMEVERSION;
        // Starting at 3 lets a lower level show at once: 1 replaces it, and a later 3 does not
        // raise it again.
        gamestate.violence = 3;
    }
    ~Setup() override { numplayers = 1; }
};

TEST_F(Setup, ThePlayerAllowingLeastViolenceSetsIt) {
    EXPECT_TRUE(SetPlayerDescription(PlayerDescription(1, 1, GAMEVERSION, 2)));
    EXPECT_EQ(gamestate.violence, 1);
    EXPECT_TRUE(SetPlayerDescription(PlayerDescription(2, 3, GAMEVERSION, 4)));
    EXPECT_EQ(gamestate.violence, 1);
    EXPECT_EQ(PLAYERSTATE[2].player, 4);
    EXPECT_STREQ(PLAYERSTATE[2].codename, "MAGPIE");
}

TEST_F(Setup, AnOutOfRangeDescriptionIsRefusedWhole) {
    playertype before = PLAYERSTATE[1];
    // The violence 0 is lower than the current 3 but comes with a character one past the last. If
    // fields were stored as they were read, the violence would already have dropped.
    EXPECT_FALSE(SetPlayerDescription(PlayerDescription(1, 0, GAMEVERSION, NUMCHARACTERS)));
    EXPECT_FALSE(SetPlayerDescription(PlayerDescription(1, 9, GAMEVERSION, 0)));
    EXPECT_FALSE(SetPlayerDescription(PlayerDescription(7, 0, GAMEVERSION, 0)));
    EXPECT_EQ(gamestate.violence, 3);
    EXPECT_EQ(PLAYERSTATE[1].player, before.player);
    // A code name of nine letters is cut to eight and terminated.
    std::vector<byte> pkt = PlayerDescription(1, 3, GAMEVERSION, 0);
    // Nine letters fill the whole field and leave no room for a terminator, so the ninth has to
    // give way to it.
    std::memcpy(pkt.data() + 10, "ABCDEFGHI", 9);
    EXPECT_TRUE(SetPlayerDescription(pkt));
    EXPECT_STREQ(PLAYERSTATE[1].codename, "ABCDEFGH");
}

TEST_F(Setup, AnotherVersionStopsTheGame) {
    // The player is named by the code name in the packet itself.
    EXPECT_FATAL(SetPlayerDescription(PlayerDescription(1, 3, GAMEVERSION + 1, 0)),
                 "Player MAGPIE is using a different version of ZORV");
}

TEST_F(Setup, AGameDescriptionWithAPathOrBadValuesIsRefused) {
    std::vector<byte> good(GAMEMASTERSIZE, 0);
    good[0] = COM_GAMEMASTER;
    good[8] = GAMEVERSION;
    // The good description gets as far as comparing the map.
    EXPECT_FATAL(SetGameDescription(good), "VESPRIN|different maps");
    int32_t mapon = gamestate.mapon;
    const struct {
        size_t at;
        const char* bytes;
        // The random index starts with a zero byte, where strlen would stop, so that row gives its
        // length itself. Its two bytes, low one first, make 0x1000.
        size_t length = 0;  // 0: the text's own
    } table[] = {
        {148, "../../etc/passwd"},
        {148, "maps/arena.rtc"},
        {148, "c:arena"},
        {148, ".."},
        {1, "\xC8"},           // no such map
        {6, "\x0A"},           // no such battle mode
        {168, "\x00\x10", 2},  // a random index beyond the table
        {173, "\x05"},         // no such character
        {174, "\x0B"},         // no such colour
    };
    for (const auto& row : table) {
        // Each row starts from a fresh copy, so faults do not add up.
        std::vector<byte> pkt = good;
        std::memcpy(pkt.data() + row.at, row.bytes,
                    row.length ? row.length : std::strlen(row.bytes));
        EXPECT_FALSE(SetGameDescription(pkt)) << row.at << " " << row.bytes;
        EXPECT_EQ(gamestate.mapon, mapon);
    }
}

TEST_F(Setup, TheDescriptionCarriesTheOptionsBeingSetUp) {
    // Other tests in the same process may have started the zone memory already, so it is set up
    // only once.
    if (!zonememorystarted) Z_Init(50000, 1000000);
    test::TempDir dir;
    test::WriteTestLevel(dir.Path("MINE.ZVL"), "map\n###\n#>#\n###\n");
    AlternateInformation saved = GameLevels;
    std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", dir.Path("").c_str());
    std::snprintf(GameLevels.file, sizeof(GameLevels.file), "MINE.ZVL");
    GameLevels.avail = 2;
    gamestate.mapon = 0;
    gamestate.battlemode = battle_StandAloneGame;
    test::MemoryTransport net;
    zorvcom_t block{};
    block.client = 1;
    SetTransport(&net);
    zorvcom = &block;

    battle_type chosen{};
    chosen.Kills = 7;
    chosen.TimeLimit = 5;
    chosen.RespawnTime = 30;
    BATTLE_SetOptions(&chosen);
    // The options in force are those of the game before; the ones chosen are sent.
    gamestate.BattleOptions = battle_type{};
    SendGameDescription();
    std::vector<test::Datagram> sent = net.Take();
    ASSERT_EQ(sent.size(), 1u);
    battle_type other{};
    // Sender and receiver share this process, so the chosen options are wiped before the packet is
    // read. The values 7, 5 and 30 must then come from its bytes.
    BATTLE_SetOptions(&other);
    EXPECT_TRUE(SetGameDescription(sent[0].bytes));
    battle_type got{};
    BATTLE_GetOptions(&got);
    EXPECT_EQ(got.Kills, 7);
    EXPECT_EQ(got.TimeLimit, 5u);
    EXPECT_EQ(got.RespawnTime, 30u);

    // The transport and the block are locals, so the globals must let go of them before the test
    // returns.
    SetTransport(nullptr);
    zorvcom = nullptr;
    GameLevels = saved;
}

}  // namespace
}  // namespace zorv
