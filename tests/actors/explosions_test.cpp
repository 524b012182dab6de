/*
 * Bursts fire bombs, fire walls and blasts in a small walled room and checks where the new actors
 * land, what they carry and whom they hurt. Every missile is launched from one owner in the
 * corner, fetched through new_ and moved by hand before the function under test is called. No test
 * runs the world's tics, so actors change only through the calls made here.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "actors/explosions.h"
#include "actors/missiles.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "support/actor_world.h"
#include "world/map.h"

namespace zorv {
namespace {

// A room with a wall one tile east of the burst point (4, 2).
constexpr const char* kRoom = R"(
map
##########
#........#
#....#...#
#........#
#.......>#
##########
)";

const statetype s_idle = {0, 0, 0, nullptr, 0, &s_idle};

class Explosions : public ::testing::Test {
protected:
    Explosions() : world(kRoom) { owner = world.SpawnActor(lowguardobj, 1, 1, &s_idle); }
    // Returns a snapshot in list order and skips actors whose state is null. Callers may therefore
    // spawn while looping over it, and back() is the matching actor nearest the end of the list.
    std::vector<objtype*> OfClass(classtype c) {
        std::vector<objtype*> found;
        for (objtype* a = FIRSTACTOR; a != nullptr; a = a->next)
            if (a->obclass == c && a->state != nullptr) found.push_back(a);
        return found;
    }
    test::ActorWorld world;
    objtype* owner;
};

TEST_F(Explosions, AFireBombBurstAgainstAWallKeepsTheBlockedLineAtTheImpact) {
    SpawnMissile(owner, p_firebombobj, 0, 0, &s_explosion1, 0);
    objtype* bomb = new_;
    // Positions are 16.16 fixed point, so this is the centre of tile 4, at 4.5. The tile fields
    // are set as well because writing x and y does not update them.
    bomb->x = (4 << 16) + 0x8000;
    bomb->y = (2 << 16) + 0x8000;
    bomb->tilex = 4;
    bomb->tiley = 2;
    bomb->temp3 = 4;
    SpawnFirebomb(bomb, 200, 4);
    std::set<std::pair<int, int>> tiles;
    for (objtype* e : OfClass(p_firebombobj)) {
        if (e == bomb) continue;
        tiles.insert({e->x >> 16, e->y >> 16});
        EXPECT_EQ(e->temp3, 3);
        EXPECT_EQ(e->whatever, owner);
        EXPECT_TRUE(FirstExplosionState(e->state));
    }
    // East is the wall: that link stays on the bomb's own tile.
    EXPECT_EQ(tiles, (std::set<std::pair<int, int>>{{4, 2}, {4, 1}, {3, 2}, {4, 3}}));
}

TEST_F(Explosions, AFireWallHasAtMostFourteenFlames) {
    SpawnMissile(owner, p_firewallobj, 0, 512, &s_p_grenade, 0);
    objtype* shot = new_;
    shot->x = (3 << 16) + 0x8000;
    shot->y = (3 << 16) + 0x8000;
    StartFirewall(shot, nominalheight);
    EXPECT_EQ(shot->state, &s_megaremove);
    EXPECT_EQ(OfClass(p_firewallobj).size(), 4u);  // the shot and three flames
    // FL_SPREAD lets each flame spread once, and flames born in a pass wait for the next snapshot.
    // Forty passes leave ample room to go past 14 if the limit failed.
    for (int i = 0; i < 40; i++)
        for (objtype* f : OfClass(p_firewallobj))
            if (f != shot && !(f->flags & FL_SPREAD))
                SpawnFirewall(f, 0, f->z), f->flags |= FL_SPREAD;
    EXPECT_EQ(MISCVARS->firespawned, 14);
}

TEST_F(Explosions, AFireWallStopsSpreadingOnceTwoFlamesMetWalls) {
    SpawnMissile(owner, p_firewallobj, 0, 0, &s_p_grenade, 0);
    objtype* shot = new_;
    // Near the north wall: the flame spreading north starts inside it.
    shot->x = (8 << 16) + 0x8000;
    shot->y = (1 << 16) + 0x1000;
    StartFirewall(shot, nominalheight);
    EXPECT_EQ(owner->temp1, 1);
    int32_t before = MISCVARS->firespawned;
    // The owner, not the shot, holds the number of flames that met walls. The first was counted
    // above; setting 2 here stands for the second.
    owner->temp1 = 2;
    objtype* flame = OfClass(p_firewallobj).back();
    SpawnFirewall(flame, 0, flame->z);
    EXPECT_EQ(MISCVARS->firespawned, before);
}

TEST_F(Explosions, ABlastAtNoDistanceStaysFiniteAndNamesTheOwnerToAPlayer) {
    objtype* p = world.SpawnPlayer(6, 3, test::kEast);
    SpawnMissile(owner, p_bazookaobj, 0, 0, &s_explosion3, 0);
    objtype* blast = new_;
    blast->x = p->x;
    blast->y = p->y;
    blast->z = p->z;
    blast->ticcount = 0;
    T_Explosion(blast);
    EXPECT_EQ(p->target, owner);
}

// Every explosion chain deals its blast on one frame: the bosses' final blasts too.
TEST_F(Explosions, EveryChainsBlastFrameHurtsWhatStandsNearIt) {
    // One blast frame per chain, called directly with ticcount at zero. The blast sits half a tile
    // east of its victim, so distance alone cannot spare it.
    for (const statetype* frame : {&s_explosion3, &s_grexplosion3, &s_staticexplosion3,
                                   &s_dexplosion3, &s_zodaexp3, &s_altexplosion2}) {
        objtype* victim = world.SpawnActor(lowguardobj, 6, 3, &s_idle);
        victim->flags |= FL_SHOOTABLE;
        victim->hitpoints = 1000;
        SpawnMissile(owner, p_bazookaobj, 0, 0, frame, 0);
        objtype* blast = new_;
        blast->x = victim->x + 0x8000;
        blast->y = victim->y;
        blast->z = victim->z;
        blast->ticcount = 0;
        ASSERT_NE(frame->think, nullptr) << frame->shapenum;
        frame->think(blast);
        EXPECT_LT(victim->hitpoints, 1000) << frame->shapenum;
        NewState(victim, nullptr);
        NewState(blast, nullptr);
    }
}

}  // namespace
}  // namespace zorv
