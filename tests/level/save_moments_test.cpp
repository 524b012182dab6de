// Saving in the middle of things: at named moments of a fight on the stand-in levels (doors
// moving, an elevator under way, missiles in flight, a boss in its death chain, a push wall
// on its way, enemies hurt, chasing and shooting, the player dying) a save loads back to a
// game that saves to the same file, and goes on tic for tic as the game that never saved once
// what the file does not hold is put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/damage.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "actors/states.h"
#include "base/random.h"
#include "game/play_loop.h"
#include "game/world_hash.h"
#include "level/saved_game_fixture.h"
#include "menus/control_panel.h"
#include "net/commands.h"
#include "player/attacks.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "state/game_state.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/push_walls.h"

namespace zorv {
namespace {

constexpr int32_t kTicsAfter = 70;  // how long the two games are followed after the moment

objtype* Find(classtype c) {
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
        if (ob->obclass == c) return ob;
    return nullptr;
}

// One frame of play, which runs one tic on the scripted host's clock.
void Tics(int32_t n) {
    for (int32_t i = 0; i < n; i++) UpdateGameObjects();
}

// Plays until `done` holds, at most `limit` tics; false when it never did.
bool TicsUntil(const std::function<bool()>& done, int32_t limit) {
    for (int32_t i = 0; i < limit && !done(); i++) Tics(1);
    return done();
}

// The first plain guard of the level: shootable, and not the guard that rolls aside when hurt
// or the robot that feels no pain.
objtype* Guard() {
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
        if (IsWalkingEnemy(ob->obclass) && (ob->flags & FL_SHOOTABLE) &&
            ob->obclass != strikeguardobj && ob->obclass != roboguardobj)
            return ob;
    return nullptr;
}

// The guard's state is `first` of its kind or one of the few that follow it.
bool InRun(const objtype* ob, StateAction first, int32_t length) {
    if (ob == nullptr) return false;
    const statetype* s = UpdateState(first, ob->obclass);
    for (int32_t i = 0; i < length && s != nullptr; i++, s = s->next)
        if (ob->state == s) return true;
    return false;
}

bool Hurt(const objtype* ob) {
    return ob != nullptr && (ob->state == UpdateState(COLLIDE1, ob->obclass) ||
                             ob->state == UpdateState(COLLIDE2, ob->obclass));
}

bool Chasing(const objtype* ob) {
    return InRun(ob, CHASE, 4);
}

bool Shooting(const objtype* ob) {
    return InRun(ob, AIM, 4);
}

void Launch(int32_t weapon) {
    locplayerstate->missileweapon = weapon;
    PlayerMissileAttack(player);
}

// The guard hurt by the player's bullet, and so awake.
objtype* HurtGuard() {
    objtype* guard = Guard();
    if (guard == nullptr) return nullptr;
    DamageThing(guard, 1);
    Collision(guard, player, 0, 0);
    return guard;
}

void KillBoss(classtype boss) {
    objtype* ob = Find(boss);
    if (ob == nullptr) return;
    DamageThing(ob, ob->hitpoints);
    Collision(ob, player, 0, 0);
}

// The fields that differ, with both values, for the failure message.
std::string Differences(const std::vector<WorldField>& a, const std::vector<WorldField>& b) {
    std::string text;
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++)
        if (a[i].name != b[i].name || a[i].value != b[i].value)
            text += a[i].name + " " + std::to_string(a[i].value) + " against " + b[i].name + " " +
                    std::to_string(b[i].value) + "\n";
    if (a.size() != b.size())
        text += "and the fields number " + std::to_string(a.size()) + " against " +
                std::to_string(b.size()) + "\n";
    return text;
}

// What the file does not hold but play depends on: the random index, and the lightning's
// timers, whose flashes draw from the same random numbers. A load starts them afresh (a level
// with lightning flashes at once), so the loaded game draws otherwise than the one that never
// saved; the comparison puts them back as they were at saving.
struct Unheld {
    int32_t index = GetRNGindex();
    std::array<int32_t, 5> lightning = {lightningtime, lightninglevel, lightningdelta,
                                        lightningdistance, lightningsoundtime};

    void PutBack() const {
        SetRNGindex(index);
        lightningtime = lightning[0];
        lightninglevel = lightning[1];
        lightningdelta = lightning[2];
        lightningdistance = lightning[3];
        lightningsoundtime = lightning[4];
    }
};

struct Moment {
    const char* name;
    int32_t map;
    // Brings the level to the moment; `holds` then says that it is there.
    std::function<void()> make;
    std::function<bool()> holds;
};

const doorobj_t& Door(int32_t door) {
    return *doorobjlist[door];
}

const Moment kMoments[] = {
    {"a door half open, opening", 0,
     [] {
         OpenDoor(0);
         TicsUntil([] { return Door(0).position > 0x6000; }, 70);
     },
     [] { return Door(0).action == dr_opening && Door(0).position < 0xC000; }},
    {"a door half open, closing", 0,
     [] {
         OpenDoor(0);
         TicsUntil([] { return Door(0).action == dr_open; }, 140);
         CloseDoor(0);
         TicsUntil([] { return Door(0).position < 0xA000; }, 70);
     },
     [] { return Door(0).action == dr_closing && Door(0).position > 0x4000; }},
    {"an elevator under way", 8,
     [] {
         const elevator_t& car = ELEVATOR[0];
         OperateElevatorSwitch(player, 0, car.esx, car.esy);
         TicsUntil([] { return ELEVATOR[0].state == ev_mts || ELEVATOR[0].state == ev_mtd; }, 200);
         Tics(5);
     },
     [] { return ELEVATOR[0].state == ev_mts || ELEVATOR[0].state == ev_mtd; }},
    {"a rocket in flight", 0,
     [] {
         Launch(wp_bazooka);
         Tics(3);
     },
     [] { return Find(p_bazookaobj) != nullptr; }},
    {"a homing missile in flight", 0,
     [] {
         Launch(wp_heatseeker);
         Tics(3);
     },
     [] { return Find(p_heatseekobj) != nullptr; }},
    {"a flame in flight", 0,
     [] {
         Launch(wp_firewall);
         Tics(3);
     },
     [] { return Find(p_firewallobj) != nullptr; }},
    {"a mine laid", 14,
     [] {
         objtype* boss = Find(b_zodavureobj);
         SpawnMissile(boss, h_mineobj, 8192, boss->angle, &s_mine1, 0xA000);
         Tics(3);
     },
     [] { return Find(h_mineobj) != nullptr; }},
    {"a boss dying", 6,
     [] {
         KillBoss(b_diridaobj);
         Tics(10);
     },
     [] {
         const objtype* boss = Find(b_diridaobj);
         return boss != nullptr && IsDying(boss);
     }},
    {"a robot boss dying", 22,
     [] {
         KillBoss(b_robobossobj);
         Tics(10);
     },
     [] {
         const objtype* boss = Find(b_robobossobj);
         return boss != nullptr && IsDying(boss);
     }},
    {"a push wall moving", 0,
     [] {
         OperatePushWall(0, pwallobjlist[0]->dir, false);
         Tics(10);
     },
     [] { return pwallobjlist[0]->action == pw_pushing && pwallobjlist[0]->state > 0; }},
    {"an enemy in pain", 0,
     [] {
         HurtGuard();
         Tics(1);
     },
     [] { return Hurt(Guard()); }},
    {"an enemy chasing", 0,
     [] {
         FirstSighting(Guard());
         Tics(3);
     },
     [] { return Chasing(Guard()); }},
    {"an enemy shooting", 0,
     [] {
         // The guards of the gatehouse stand out of the player's sight; this one, woken, turns
         // to shoot as if it saw him.
         objtype* guard = Guard();
         FirstSighting(guard);
         NewState(guard, UpdateState(AIM, guard->obclass));
         Tics(2);
     },
     [] { return Shooting(Guard()); }},
    {"the player dying", 0,
     [] {
         DamageThing(player, 4 * locplayerstate->health);  // more than any difficulty spares
         Collision(player, Guard(), 0, 0);
         Tics(5);
     },
     [] { return IsDying(player) && locplayerstate->health <= 0; }},
};

class SaveMoments : public test::SavedGameTest {
protected:
    void SetUp() override {
        test::SavedGameTest::SetUp();
        if (IsSkipped()) return;
        InitializeGameCommands();
    }
    void TearDown() override {
        if (started) {
            ShutdownClientControls();
            ShutdownGameCommands();
        }
        test::SavedGameTest::TearDown();
    }

    // The map set up as a new game and played to the moment.
    void Reach(const Moment& m) {
        ShutdownClientControls();
        FreeLevelMemory();
        gamestate.mapon = m.map;
        GetEpisode(m.map);
        gamestate.TimeCount = 0;  // as every level begins
        gamestate.frame = 0;
        gamestate.score = 0;
        NewGame = true;
        SetupGameLevel();
        levelinmemory = true;  // as the start of a level sets it, so that the actors are hashed
        StartupClientControls();
        Tics(35);
        m.make();
    }
    // Every tic's fields for `tics` tics.
    std::vector<std::vector<WorldField>> Follow(int32_t tics) {
        std::vector<std::vector<WorldField>> run;
        for (int32_t i = 0; i < tics; i++) {
            Tics(1);
            run.push_back(WorldFields());
        }
        return run;
    }
};

TEST_F(SaveMoments, ALoadedGameSavesTheSameAndPlaysOnAsTheGameThatNeverSaved) {
    for (const Moment& m : kMoments) {
        SCOPED_TRACE(m.name);
        Reach(m);
        ASSERT_TRUE(m.holds()) << "the fight never came to this moment";
        const std::vector<WorldField> at = WorldFields();
        ASSERT_TRUE(std::any_of(at.begin(), at.end(),
                                [](const WorldField& f) { return f.name.starts_with("actor["); }));
        // The controls start again after a load, as they do after the menus; so they do here.
        ShutdownClientControls();
        StartupClientControls();
        const std::vector<std::vector<WorldField>> never = Follow(kTicsAfter);

        Reach(m);
        ASSERT_EQ(FirstDifference(WorldFields(), at), "") << "the fight is not the same twice";
        const Unheld unheld;
        gamestorage_t game = Header(m.name);
        ASSERT_TRUE(SaveTheGame(0, &game));
        const std::vector<uint8_t> first = test::Read(Slot(0));
        ShutdownClientControls();
        gamestorage_t loaded{};
        loadedgame = true;
        ASSERT_TRUE(LoadTheGame(0, &loaded));
        loadedgame = false;
        ASSERT_TRUE(m.holds()) << "the moment did not come back";
        gamestorage_t again = Header(m.name);
        ASSERT_TRUE(SaveTheGame(1, &again));
        test::ExpectSameSave(first, test::Read(Slot(1)));
        unheld.PutBack();
        EXPECT_EQ(FirstDifference(WorldFields(), at), "") << Differences(WorldFields(), at);

        StartupClientControls();
        const std::vector<std::vector<WorldField>> after = Follow(kTicsAfter);
        for (int32_t t = 0; t < kTicsAfter; t++)
            ASSERT_EQ(FirstDifference(after[t], never[t]), "")
                << "tic " << t + 1 << " after the load:\n"
                << Differences(after[t], never[t]);
    }
}

}  // namespace
}  // namespace zorv
