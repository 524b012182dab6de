/*
 * Pins down the stored form of the game state, a 272-byte record that must equal the structure in
 * memory. SampleState supplies the values, the Save functions write them through a ByteWriter into
 * a vector, and the tests read that vector at fixed offsets or pass it back through a ByteReader.
 * Loading has to be all or nothing: a record that is too short or holds a value out of range
 * returns false and leaves the target as it was.
 */
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zorv {
namespace {

// Builds the value from little-endian bytes whatever the host's order. The top byte is shifted as
// unsigned, so FF FF FF FF comes back as -1 without shifting into a sign bit. The caller must make
// sure that offset + 3 lies inside the vector.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// A record with a distinct value in every field, so that a field written to the wrong place or
// read from the wrong place shows.
gametype SampleState() {
    // The empty braces zero the fields not set below, the two named padding bytes among them. The
    // memcmp tests depend on that, since padding is saved as zero.
    gametype g{};
    g.Version = GAMEVERSION;
    g.Product = GAMEPRODUCT;
    // Four different bytes, so that the byte order shows: 04 must land at offset 8 and 01 at
    // offset 11.
    g.TimeCount = 0x01020304;
    g.frame = 777;
    g.killtotal = 31;
    g.plantcount = 5;
    g.qorballs = 2;
    g.difficulty = 2;
    g.violence = 3;
    g.mapon = 13;
    g.score = -123456;
    g.episode = 2;
    g.battlemode = battle_Tag;
    g.battleoption = 4;
    g.randomseed = -1;
    g.teamplay = 1;
    g.DOGROUNDZEROBONUS = 1;
    g.autorun = 1;
    g.BattleOptions.Gravity = 30000;
    g.BattleOptions.Kills = -2;
    g.BattleOptions.DangerDamage = -1;
    g.BattleOptions.RespawnTime = 30;
    g.ShowScores = 1;
    // The first and last gun flags are set, which fixes both ends of the array at offsets 196 and
    // 206.
    g.PlayerHasGun[0] = 1;
    g.PlayerHasGun[10] = 1;
    g.SpecialsTimes.GodModeTime = 2100;
    g.SpecialsTimes.MercuryModeRespawnTime = 73500;
    return g;
}

TEST(GameStateRecord, SavesEveryFieldAtItsStoredOffset) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SaveGameState(out, SampleState());

    // The battle options take 68 bytes from offset 124, flags and padding fill 192 to 207, and the
    // specials take 64 bytes from 208, which ends at 272.
    ASSERT_EQ(bytes.size(), 272u);
    EXPECT_EQ(Int32At(bytes, 0), 14);
    EXPECT_EQ(Int32At(bytes, 4), 1);
    EXPECT_EQ(bytes[8], 0x04);  // little-endian
    EXPECT_EQ(bytes[11], 0x01);
    EXPECT_EQ(Int32At(bytes, 12), 777);
    EXPECT_EQ(Int32At(bytes, 24), 31);
    EXPECT_EQ(Int32At(bytes, 76), 5);
    EXPECT_EQ(Int32At(bytes, 80), 2);
    EXPECT_EQ(Int32At(bytes, 92), 13);
    EXPECT_EQ(Int32At(bytes, 96), -123456);
    EXPECT_EQ(Int32At(bytes, 104), 6);
    EXPECT_EQ(Int32At(bytes, 112), -1);
    EXPECT_EQ(bytes[116], 1);
    EXPECT_EQ(bytes[117], 0);
    EXPECT_EQ(bytes[118], 1);
    EXPECT_EQ(bytes[119], 0);
    EXPECT_EQ(Int32At(bytes, 120), 1);
    EXPECT_EQ(Int32At(bytes, 124), 30000);
    // Written as the start of the battle options plus the offset within them, so these stay
    // readable beside the 68-byte block that can also be saved alone.
    EXPECT_EQ(Int32At(bytes, 124 + 52), -2);
    EXPECT_EQ(Int32At(bytes, 124 + 56), -1);
    EXPECT_EQ(Int32At(bytes, 124 + 64), 30);
    EXPECT_EQ(bytes[195], 1);
    EXPECT_EQ(bytes[196], 1);
    EXPECT_EQ(bytes[206], 1);
    EXPECT_EQ(bytes[207], 0);
    EXPECT_EQ(Int32At(bytes, 208), 2100);
    // The last of the specials' words, 60 bytes into the block, so it also ends the record.
    EXPECT_EQ(Int32At(bytes, 268), 73500);
}

TEST(GameStateRecord, SavedImageMatchesTheRecordInMemory) {
    // Saved games and demo headers carry the record byte for byte as it lies in memory.
    gametype g = SampleState();
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SaveGameState(out, g);
    // Equal sizes mean that the compiler adds no padding of its own. A new field that needs
    // alignment must therefore bring a named padding member, and a matching write in
    // SaveGameState.
    ASSERT_EQ(bytes.size(), sizeof g);
    EXPECT_EQ(std::memcmp(bytes.data(), &g, sizeof g), 0);
}

TEST(GameStateRecord, LoadRestoresWhatWasSaved) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SaveGameState(out, SampleState());

    gametype loaded{};
    ByteReader in(bytes, ByteFaults::Flag);
    ASSERT_TRUE(LoadGameState(in, loaded));
    // Nothing may be left over, since whatever follows the record in a stream is read from this
    // point.
    EXPECT_EQ(in.Remaining(), 0u);
    gametype expected = SampleState();
    EXPECT_EQ(std::memcmp(&loaded, &expected, sizeof expected), 0);
}

TEST(GameStateRecord, RefusedRecordLeavesTheOldOneWhole) {
    // Every case breaks one rule in an otherwise good record.
    struct Case {
        const char* what;
        size_t offset;  // 0 with size cut: a short record
        uint8_t value;
        size_t size;
    };
    const Case cases[] = {
        {"short record", 0, 0, 271},
        {"difficulty 4", 84, 4, 272},
        {"violence 4", 88, 4, 272},
        {"map 100", 92, 100, 272},
        {"battle mode 10", 104, 10, 272},
        {"team play 2", 116, 2, 272},
        {"gun of player 11 is 2", 206, 2, 272},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        ByteWriter out(bytes);
        SaveGameState(out, SampleState());
        bytes.resize(c.size);
        // Only the lowest byte of a field changes. At offset 92 the sample's 13 becomes 100,
        // because the three bytes above it are zero.
        if (c.offset != 0) bytes[c.offset] = c.value;

        gametype old{};
        // The sample holds score -123456 and map 13, so a loader that filled the target field by
        // field before finding the fault would disturb the 99 or the 0 checked below. The gun flag
        // at 206 is the sharpest case, as both fields come well before it.
        old.score = 99;
        ByteReader in(bytes, ByteFaults::Flag);
        EXPECT_FALSE(LoadGameState(in, old)) << c.what;
        EXPECT_EQ(old.score, 99) << c.what;
        EXPECT_EQ(old.mapon, 0) << c.what;
    }
}

TEST(GameStateRecord, PaddingIsWrittenAndLoadedAsZero) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    gametype g = SampleState();
    g.padding119 = 0xAA;
    g.padding207 = 0xBB;
    SaveGameState(out, g);
    EXPECT_EQ(bytes[119], 0);
    EXPECT_EQ(bytes[207], 0);

    // Padding is cleared on loading too, so stray bytes in a file can't make two equal records
    // differ in a memcmp.
    bytes[119] = 0xCC;
    bytes[207] = 0xDD;
    gametype loaded{};
    ByteReader in(bytes, ByteFaults::Flag);
    ASSERT_TRUE(LoadGameState(in, loaded));
    EXPECT_EQ(loaded.padding119, 0);
    EXPECT_EQ(loaded.padding207, 0);
}

TEST(GameStateRecord, BattlePartsTravelAlone) {
    gametype g = SampleState();
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    SaveBattleOptions(out, g.BattleOptions);
    SaveSpecials(out, g.SpecialsTimes);
    ASSERT_EQ(bytes.size(), 68u + 64u);

    battle_type options{};
    specials times{};
    ByteReader in(bytes, ByteFaults::Flag);
    // The blocks carry no tag or length, so they must be read in the order in which they were
    // written.
    ASSERT_TRUE(LoadBattleOptions(in, options));
    ASSERT_TRUE(LoadSpecials(in, times));
    EXPECT_EQ(options.Kills, -2);
    EXPECT_EQ(options.RespawnTime, 30u);
    EXPECT_EQ(times.MercuryModeRespawnTime, 73500);

    ByteReader empty(std::span<const uint8_t>{}, ByteFaults::Flag);
    EXPECT_FALSE(LoadSpecials(empty, times));
    // The 2100 is from the successful load above; the failed one must not clear it.
    EXPECT_EQ(times.GodModeTime, 2100);
}

TEST(GameStateRecord, DisplayedAreaCountsWithinTheEpisode) {
    struct Case {
        int32_t mapon, episode, area;
    };
    // The area is mapon - 8 * (episode - 1) + 1, so map 33 in episode 4 gives 33 - 24 + 1 = 10.
    // Episode 4 runs past eight maps, which is why the episode can't be worked out by dividing the
    // map number by 8.
    for (const Case c : {Case{0, 1, 1}, Case{7, 1, 8}, Case{8, 2, 1}, Case{15, 2, 8},
                         Case{24, 4, 1}, Case{33, 4, 10}}) {
        gametype g{};
        g.mapon = c.mapon;
        g.episode = c.episode;
        EXPECT_EQ(DisplayedArea(g), c.area) << "map " << c.mapon;
    }
}

}  // namespace
}  // namespace zorv
