/*
 * Puts the game's global level, actor, player and command state at a known start, then steps it
 * tic by tic. Because that state is global, only one ActorWorld can be in use at a time. The usual
 * order is construct, spawn, Move, RunTics. oldpolltime links the last two: Move stamps its
 * command with that tic, and RunTics executes it and then advances the counter. PlayState flattens
 * the result into named numbers, and FirstDifference compares two such lists.
 */
#include "support/actor_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "actors/state_driver.h"
#include "base/random.h"
#include "base/zone.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/controls.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/trig_tables.h"
#include "support/test_maps.h"
#include "world/map.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv::test {

namespace {

// Sines are fixed-point with 65536 as 1.0. angletodir rounds an angle to the nearest of eight
// directions 256 units apart: 127 gives 0, 128 gives 1, and 1920 gives 8, which the mask wraps
// back to 0.
void FillTrigTables() {
    for (int32_t i = 0; i < SINTABLESIZE; i++)
        sintable[i] = static_cast<fixed>(std::lround(std::sin(i * 2 * M_PI / FINEANGLES) * 65536));
    for (int32_t a = 0; a < FINEANGLES; a++) angletodir[a] = ((a + 128) / 256) & 7;
}

}  // namespace

ActorWorld::ActorWorld(std::string_view source, int32_t players) : map(CompileTestMap(source)) {
    // The zone is started once and kept, so later worlds in the same process only free the level's
    // blocks.
    if (!zonememorystarted) Z_Init(50000, 1000000);
    // The last level's records go with its zone blocks.
    Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
    FillTrigTables();
    // The planes are copied, so a test that edits the level through mapplanes leaves `map` as
    // compiled.
    for (int p = 0; p < MAPPLANES; p++) {
        planes[p].assign(map.planes[p].begin(), map.planes[p].end());
        mapplanes[p] = planes[p].data();
    }
    levelheight = 1;
    nominalheight = levelheight * 64 - 64;
    maxheight = levelheight * 64 - 32;
    for (auto& column : actorat) column.fill(nullptr);
    for (int32_t x = 0; x < MAPSIZE; x++)
        for (int32_t y = 0; y < MAPSIZE; y++) {
            int32_t code = MapSpot(x, y, PLANE_WALLS);
            tilemap[x][y] = IsWallCode(code) ? static_cast<word>(code) : 0;
            // Wall tiles with the same code share one walls record. A wall code of MAXWALLTILES or
            // more still enters tilemap but gets no actorat entry.
            if (tilemap[x][y] != 0 && code < MAXWALLTILES) {
                walls[code].which = WALL;
                actorat[x][y] = &walls[code];
            }
        }
    gamestate = gametype{};
    std::fill(std::begin(gamestate.PlayerHasGun), std::end(gamestate.PlayerHasGun), 1);
    GRAVITY = NORMALGRAVITY;
    numplayers = players;
    consoleplayer = 0;
    modemgame = networkgame = demorecord = demoplayback = 0;
    for (playertype& p : PLAYERSTATE) p = playertype{};
    for (int32_t p = 0; p < players; p++) {
        ResetPlayerstate(&PLAYERSTATE[p]);
        InitializeWeapons(&PLAYERSTATE[p]);
        ResetNetEscape(p);
    }
    locplayerstate = &PLAYERSTATE[0];
    PLAYER.fill(nullptr);
    player = nullptr;
    InitActorList();
    InitStaticList();
    SetRNGindex(0);

    ShutdownGameCommands();
    InitializeGameCommands();
    controldivisor = 1;
    controlupdatestarted = 0;
    controlupdatestartedtime = controlupdatetime = oldpolltime = nextupdatetime = 0;
    CommandState[0]->fill(cs_notarrived);
    commandturn.fill(0);
    PlayerStatus.fill(player_ingame);
}

// mapplanes points into this object's vectors, which are about to be freed. The other globals keep
// their values until the next world is built.
ActorWorld::~ActorWorld() {
    mapplanes.fill(nullptr);
}

// Spawn before calling Move, because every command slot of player p is overwritten here.
objtype* ActorWorld::SpawnPlayer(int32_t tilex, int32_t tiley, int32_t dir, int32_t p) {
    SpawnPlayerobj(tilex, tiley, dir, p);
    PLAYERSTATE[p].topspeed = MaxSpeedForCharacter(PLAYERSTATE[p]);
    // Every player starts still, with a no-change command in each slot.
    for (int32_t t = 0; t < MAXCMDS; t++)
        WriteShortCommand({PlayerCmds[p][t], 8}, COM_DELTANULL, t);
    return PLAYER[p];
}

objtype* ActorWorld::SpawnActor(classtype c, int32_t tilex, int32_t tiley, const statetype* state) {
    objtype* ob = GetNewActor();
    ob->which = ACTOR;
    ob->obclass = c;
    ob->tilex = static_cast<byte>(tilex);
    ob->tiley = static_cast<byte>(tiley);
    // Tile 3 becomes 0x38000, which is 3.5 tiles in 16.16 fixed point.
    ob->x = (tilex << 16) + 0x8000;
    ob->y = (tiley << 16) + 0x8000;
    ob->z = nominalheight;
    ob->flags = FL_SHOOTABLE | FL_BLOCKING | FL_ACTIVE;
    ob->hitpoints = 50;
    // The tile must be a floor: code 108 gives area 1, while a wall code of 1 would wrap to 150 in
    // the byte.
    ob->areanumber = static_cast<byte>(MapSpot(tilex, tiley, PLANE_WALLS) - 107);
    if (c != inertobj) MakeLastInArea(ob);
    actorat[tilex][tiley] = ob;
    MakeActive(ob);
    NewState(ob, state);
    return ob;
}

// The command counts for the tic in oldpolltime, so before RunTics(5) it sets the first tic only
// and the other four get COM_DELTANULL. The parameter is spelled test::Move because plain Move
// names this method inside the class.
void ActorWorld::Move(int32_t p, const test::Move& move) {
    MoveType m{};
    m.type = COM_DELTA;
    m.time = oldpolltime;
    m.momx = move.momx;
    m.momy = move.momy;
    m.dangle = move.dangle;
    m.buttons = move.buttons;
    std::vector<byte> bytes(sizeof(MoveType));
    WriteMove(bytes, m);
    AddClientPacket(bytes, p);
}

void ActorWorld::RunTics(int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        (*CommandState[0])[CommandIndex(oldpolltime)] = cs_ready;
        // The successor is read before DoActor runs, so the walk goes on even if ob leaves the
        // active list meanwhile.
        for (objtype* ob = firstactive; ob != nullptr;) {
            objtype* next = ob->nextactive;
            DoActor(ob);
            ob = next;
        }
        ResetCurrentCommand();
        // From here oldpolltime names the next tic, so the loop below fills that tic's slot and a
        // Move made after RunTics returns can still replace it.
        oldpolltime++;
        // The slot of the next tic holds no new move unless the test gives one.
        for (int32_t p = 0; p < numplayers; p++)
            WriteShortCommand({PlayerCmds[p][CommandIndex(oldpolltime)], 8}, COM_DELTANULL,
                              oldpolltime);
    }
}

std::vector<std::pair<std::string, int64_t>> PlayState() {
    std::vector<std::pair<std::string, int64_t>> s;
    auto add = [&](const std::string& name, int64_t v) { s.emplace_back(name, v); };
    int32_t n = 0;
    // Walks the full actor list, not just the active ones. The number is the place in the list, so
    // removing an actor renumbers those after it.
    for (const objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next, n++) {
        std::string a = "actor " + std::to_string(n) + " ";
        add(a + "class", ob->obclass);
        add(a + "x", ob->x);
        add(a + "y", ob->y);
        add(a + "z", ob->z);
        add(a + "tile", ob->tilex * 256 + ob->tiley);
        add(a + "flags", ob->flags);
        add(a + "ticcount", ob->ticcount);
        add(a + "hitpoints", ob->hitpoints);
        add(a + "angle", ob->angle);
        add(a + "yzangle", ob->yzangle);
        add(a + "dir", ob->dir);
        add(a + "momentumx", ob->momentumx);
        add(a + "momentumy", ob->momentumy);
        add(a + "momentumz", ob->momentumz);
        add(a + "temp1", ob->temp1);
        add(a + "temp2", ob->temp2);
        add(a + "temp3", ob->temp3);
        add(a + "areanumber", ob->areanumber);
        add(a + "door_to_open", ob->door_to_open);
        // The state is recorded as an address, so two lists are comparable only within one run of
        // the program.
        add(a + "state", reinterpret_cast<intptr_t>(ob->state));
    }
    for (int32_t p = 0; p < numplayers; p++) {
        const playertype& ps = PLAYERSTATE[p];
        std::string a = "player " + std::to_string(p) + " ";
        add(a + "health", ps.health);
        add(a + "horizon", ps.horizon);
        add(a + "anglefrac", ps.anglefrac);
        add(a + "angle", ps.angle);
        add(a + "dmomx", ps.dmomx);
        add(a + "dmomy", ps.dmomy);
        add(a + "topspeed", ps.topspeed);
        add(a + "heightoffset", ps.heightoffset);
        add(a + "NETCAPTURED", ps.NETCAPTURED);
        add(a + "weaponuptics", ps.weaponuptics);
        const NetEscape& e = NetEscapeOf(p);
        add(a + "net leftmom", e.leftmom);
        add(a + "net rightmom", e.rightmom);
        add(a + "net lastmom", e.lastmom);
        add(a + "net nettics", e.nettics);
        add(a + "command turn", commandturn[p]);
    }
    add("random index", GetRNGindex());
    return s;
}

// Compares position by position and stops at the first unequal pair, giving for example "player 0
// health: 100 against 90". The lengths matter only when the shorter list matches the start of the
// longer.
std::string FirstDifference(const std::vector<std::pair<std::string, int64_t>>& a,
                            const std::vector<std::pair<std::string, int64_t>>& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); i++)
        if (a[i] != b[i])
            return a[i].first + ": " + std::to_string(a[i].second) + " against " +
                   std::to_string(b[i].second);
    if (a.size() != b.size()) return "the number of fields";
    return "";
}

}  // namespace zorv::test
