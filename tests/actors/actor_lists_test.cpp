/*
 * Checks the bookkeeping of actor records by spawning, removing and relisting actors in a small
 * room and then reading the game's own globals. One record can be on the list of all actors, the
 * active list and its area's list at once, so the tests walk or probe each of these after a
 * change. The lists and counters are shared state, which is why each test builds its own world
 * before touching them.
 */
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/states.h"
#include "support/actor_world.h"
#include "support/fatal.h"

namespace zorv {
namespace {

constexpr const char* kRoom = test::kSmallRoom;

std::vector<objtype*> AllActors() {
    std::vector<objtype*> all;
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) all.push_back(ob);
    return all;
}

int ActiveCount() {
    int n = 0;
    for (objtype* ob = firstactive; ob != nullptr; ob = ob->nextactive) n++;
    return n;
}

// Freed records come back last in, first out: a is freed, then b, so the next two requests give b
// and then a. Both join the end of the actor list, hence the order keep, b, a.
TEST(ActorLists, FreedRecordsAreReusedClearedAndLastFreedFirst) {
    test::ActorWorld world(kRoom);
    objtype* keep = world.SpawnActor(lowguardobj, 1, 1, nullptr);
    objtype* a = world.SpawnActor(lowguardobj, 2, 1, nullptr);
    objtype* b = world.SpawnActor(lowguardobj, 3, 1, nullptr);
    // A leftover value, so that the later check for 0 proves the record was cleared on reuse.
    a->temp1 = 7;
    RemoveObj(a);
    RemoveObj(b);
    EXPECT_EQ(objcount, 1);

    objtype* first = GetNewActor();
    objtype* second = GetNewActor();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_EQ(second->temp1, 0);
    EXPECT_EQ(second->door_to_open, -1);
    EXPECT_EQ(second->soundhandle, -1);
    EXPECT_EQ(new_, second);
    EXPECT_EQ(AllActors(), (std::vector<objtype*>{keep, b, a}));
    EXPECT_EQ(objcount, 3);
}

TEST(ActorLists, RemovingClearsItsTileAndLeavesEveryList) {
    test::ActorWorld world(kRoom);
    objtype* ob = world.SpawnActor(lowguardobj, 2, 2, nullptr);
    // Read before the removal, so that the check of the area list does not depend on what
    // RemoveObj leaves in the record.
    int32_t area = ob->areanumber;
    RemoveObj(ob);
    EXPECT_EQ(actorat[2][2], nullptr);
    EXPECT_EQ(firstactive, nullptr);
    EXPECT_EQ(firstareaactor[area], nullptr);
    EXPECT_TRUE(ob->flags & FL_NOOCCUPY);
    EXPECT_EQ(ob->state, nullptr);
}

TEST(ActorLists, MakeActiveTwiceListsOnce) {
    test::ActorWorld world(kRoom);
    objtype* ob = world.SpawnActor(lowguardobj, 1, 1, nullptr);
    MakeInactive(ob);
    MakeActive(ob);
    MakeActive(ob);  // the only member: no links, yet recognised as listed
    EXPECT_EQ(ActiveCount(), 1);
    objtype* other = world.SpawnActor(lowguardobj, 2, 1, nullptr);
    MakeActive(other);
    EXPECT_EQ(ActiveCount(), 2);
    MakeInactive(ob);
    // Making an unlisted actor inactive again must change nothing; other has to stay the head of
    // the list.
    MakeInactive(ob);
    EXPECT_EQ(firstactive, other);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST(ActorLists, InertActorsStayOffTheAreaLists) {
    test::ActorWorld world(kRoom);
    objtype* body = world.SpawnActor(inertobj, 1, 1, nullptr);
    body->areanumber = 200;  // never looked at for an inert actor
    EXPECT_EQ(firstareaactor[0], nullptr);
    // Removal skips the area check for an inert actor too: 200 passes here, while a guard with
    // area 48 is a fatal error.
    RemoveObj(body);
    EXPECT_EQ(objcount, 0);
}

TEST(ActorLists, FatalErrorsNameTheActor) {
    test::ActorWorld world(kRoom);
    objtype* guard = world.SpawnActor(lowguardobj, 1, 1, nullptr);
    guard->areanumber = 48;
    EXPECT_FATAL(MakeLastInArea(guard), "ob type lowguard at 1,1 has illegal areanumber of 48");
    EXPECT_FATAL(RemoveObj(guard), "remove an instance of lowguard with invalid areanumber 48");
    objtype* p = world.SpawnPlayer(3, 1, test::kEast);
    EXPECT_FATAL(RemoveObj(p), "RemoveObj: Tried to remove the player!");
}

TEST(ActorLists, LevelStartResetsTheLevelWideValues) {
    test::ActorWorld world(kRoom);
    // Both values are moved off their defaults, so that the zeros below can only come from
    // InitActorList.
    MISCVARS->REDTIME = 5;
    NUMDEAD = 3;
    InitActorList();
    EXPECT_EQ(MISCVARS->REDTIME, 0);
    EXPECT_EQ(MISCVARS->gibgravity, -1);
    EXPECT_EQ(MISCVARS->gibspeed, 0x2F00);
    EXPECT_EQ(NUMDEAD, 0);
    EXPECT_TRUE(MissileSound);
    EXPECT_EQ(FIRSTACTOR, nullptr);
}

}  // namespace
}  // namespace zorv
