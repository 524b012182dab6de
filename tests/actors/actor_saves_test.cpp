// The actor section of a saved game: records, links and the level-wide actor variables.
#include "actors/actor_saves.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/states.h"
#include "base/bytes.h"
#include "net/game_kind.h"
#include "support/actor_world.h"
#include "support/fatal.h"
#include "world/statics.h"

namespace zorv {
namespace {

// Offset of record i, counted from 0 after the header. With n actors kRecord(n) is also the length
// of the whole section, which the size checks use.
constexpr size_t kRecord(size_t i) {
    return SAVEDACTORHEADERSIZE + SAVEDACTORSIZE * i;
}
// Byte offsets inside one record. The two links are read as four bytes each, the state is patched
// as two bytes and the class as one.
constexpr size_t kWhatever = 64, kTarget = 68, kState = 76, kClass = 81;

int32_t Field(const std::vector<uint8_t>& data, size_t at) {
    ByteReader in(std::span<const uint8_t>(data).subspan(at, 4));
    return in.Int32();
}

// Stores the low byte first: 1300 is 0x0514, so 0x14 goes to data[at] and 0x05 to the byte after
// it.
void Put16(std::vector<uint8_t>& data, size_t at, int16_t value) {
    data[at] = static_cast<uint8_t>(value & 0xFF);
    data[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Gives each test a fresh world and an empty static list. The statics live in a vector owned by
// the fixture, and actors link to its elements by address.
class ActorSaves : public ::testing::Test {
protected:
    ActorSaves() : world(test::kSmallRoom) { InitStaticList(); }

    // The number given here is what identifies the static in a saved link. The returned pointer
    // holds only until the vector grows, so the tests reserve room before the first call.
    statobj_t* AddBrazier(int16_t number) {
        statics.push_back(statobj_t{});
        statobj_t* stat = &statics.back();
        stat->which = SPRITE;
        stat->whichstat = number;
        AddStatic(stat);
        return stat;
    }

    std::vector<uint8_t> Save() {
        std::vector<uint8_t> data;
        SaveActors(data);
        return data;
    }

    test::ActorWorld world;
    std::vector<statobj_t> statics = std::vector<statobj_t>();
};

// Links are saved as numbers: an actor by its place in the list, a static as 0x4000 combined with
// its number, so brazier 7 becomes 0x4007, and anything else as -1. Rider and carrier point at
// each other, so one of the two links names a record further on in the file, and loading has to
// cope with that.
TEST_F(ActorSaves, LinksSurviveAsNumbersWhateverTheOrder) {
    statics.reserve(4);
    objtype* me = world.SpawnPlayer(5, 2, test::kWest);
    objtype* rider = world.SpawnActor(lowguardobj, 2, 1, &s_lowgrdstand);
    objtype* carrier = world.SpawnActor(highguardobj, 3, 1, &s_highgrdstand);
    objtype* missile = world.SpawnActor(p_heatseekobj, 4, 1, &s_lowgrdstand);
    rider->whatever = carrier;
    carrier->whatever = rider;
    statobj_t* brazier = AddBrazier(7);
    missile->target = brazier;
    me->target = actorat[0][0];  // a wall
    MISCVARS->numgibs = 12;

    std::vector<uint8_t> data = Save();
    ASSERT_EQ(data.size(), kRecord(4));
    EXPECT_EQ(Field(data, kRecord(2) + kWhatever), 1);
    EXPECT_EQ(Field(data, kRecord(3) + kTarget), 0x4000 | 7);
    EXPECT_EQ(Field(data, kRecord(0) + kTarget), -1);

    // Cleared so that the 12 found after loading must have come from the file.
    MISCVARS->numgibs = 0;
    LoadActors(data);
    ASSERT_EQ(objlist.size(), 4u);
    EXPECT_EQ(objcount, 4);
    EXPECT_EQ(player, objlist[0]);
    EXPECT_EQ(PLAYER[0], objlist[0]);
    EXPECT_EQ(objlist[1]->whatever, objlist[2]);
    EXPECT_EQ(objlist[2]->whatever, objlist[1]);
    EXPECT_EQ(objlist[3]->target, brazier);
    EXPECT_EQ(objlist[0]->target, nullptr);
    EXPECT_EQ(objlist[1]->obclass, lowguardobj);
    EXPECT_EQ(objlist[1]->state, &s_lowgrdstand);
    // Loading also puts the actors back on the tile map, not just in the list.
    EXPECT_EQ(actorat[objlist[1]->tilex][objlist[1]->tiley], objlist[1]);
    EXPECT_EQ(MISCVARS->numgibs, 12);
    // Saving what was loaded gives the same section.
    EXPECT_EQ(Save(), data);
}

// A link that could not be found again on loading is stored as none, so that the save loads.
TEST_F(ActorSaves, LinksToWhatHasGoneAreSavedAsNone) {
    statics.reserve(4);
    world.SpawnPlayer(5, 2, test::kWest);
    objtype* hunter = world.SpawnActor(lowguardobj, 2, 1, &s_lowgrdstand);
    objtype* prey = world.SpawnActor(highguardobj, 3, 1, &s_highgrdstand);
    statobj_t* gone = AddBrazier(3);
    // The static leaves its list while the hunter still points at it, and prey is removed below in
    // the same way. Saving has to notice both dead links itself, since nothing clears them first.
    RemoveStatic(gone);
    hunter->whatever = gone;
    hunter->target = prey;
    RemoveObj(prey);
    const std::vector<uint8_t> data = Save();
    // The player and the hunter only; the removed prey gets no record.
    ASSERT_EQ(data.size(), kRecord(2));
    EXPECT_EQ(Field(data, kRecord(1) + kWhatever), -1);
    EXPECT_EQ(Field(data, kRecord(1) + kTarget), -1);
    LoadActors(data);
    EXPECT_EQ(objlist[1]->whatever, nullptr);
    EXPECT_EQ(objlist[1]->target, nullptr);
}

TEST_F(ActorSaves, AnEmptyLevelSavesTheHeaderAlone) {
    numplayers = 0;
    std::vector<uint8_t> data = Save();
    EXPECT_EQ(data.size(), SAVEDACTORHEADERSIZE);
    // The players' numbers: one player, console player 0.
    data[476] = 1;
    EXPECT_FATAL(LoadActors(data), "holds 0 actors for 1 players");
}

// The saved console player must win over the current one: it is 1 when saving and 0 just before
// loading, and player has to end up as the second actor.
TEST_F(ActorSaves, TheConsolePlayerComesFromTheFile) {
    test::ActorWorld two(test::kSmallRoom, 2);
    InitStaticList();
    two.SpawnPlayer(5, 2, test::kWest, 0);
    two.SpawnPlayer(4, 2, test::kWest, 1);
    consoleplayer = 1;
    std::vector<uint8_t> data = Save();
    consoleplayer = 0;
    LoadActors(data);
    EXPECT_EQ(PLAYER[0], objlist[0]);
    EXPECT_EQ(PLAYER[1], objlist[1]);
    EXPECT_EQ(player, objlist[1]);
}

// The robot boss turns through sixteen headings, past the eight ways and none of the others.
TEST_F(ActorSaves, AHeadingOfSixteenLoadsAgain) {
    world.SpawnPlayer(5, 2, test::kWest);
    objtype* robot = world.SpawnActor(lowguardobj, 2, 1, &s_lowgrdstand);
    // The highest of the sixteen headings, which run from 0 to 15.
    robot->dir = static_cast<dirtype>(15);
    const std::vector<uint8_t> data = Save();
    LoadActors(data);
    EXPECT_EQ(objlist[1]->dir, 15);
}

// Each case damages one value in a copy of a good section, and loading must stop with a message
// that fits. The word flag tells whether the value is written as two bytes or as one.
TEST_F(ActorSaves, ValuesOutOfRangeAreClearErrors) {
    world.SpawnPlayer(5, 2, test::kWest);
    world.SpawnActor(lowguardobj, 2, 1, &s_lowgrdstand);
    const std::vector<uint8_t> good = Save();
    struct Case {
        size_t at;
        int16_t value;
        bool word;
        const char* message;
    };
    // The class lowguardobj is valid in itself and fails only because record 0 belongs to the
    // player. In the last case bytes 2 and 3 are the upper half of a 16.16 position, so x lands in
    // tile 0x7FFF.
    const Case cases[] = {
        {kRecord(1) + kState, 1300, true, "the saved actors: value 1300"},
        {kRecord(1) + kClass, 200, false, "the saved actors: value 200"},
        {kRecord(0) + kClass, lowguardobj, false, "is no player"},
        {kRecord(1) + 2, 0x7FFF, true, "the saved actors"},  // x past the map
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = good;
        if (c.word)
            Put16(bad, c.at, c.value);
        else
            bad[c.at] = static_cast<uint8_t>(c.value);
        EXPECT_FATAL(LoadActors(bad), c.message) << c.at;
    }
    // Three bytes short, the last record is incomplete, so the length alone gives the damage away.
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    EXPECT_FATAL(LoadActors(cut), "not a header and whole records");
}

}  // namespace
}  // namespace zorv
