/*
 * Runs a boss made of a chain of actors. A spawner lays segments one at a time and links each to
 * the one before; SNAKELEVEL decides whether the first one, the head, chases the player, looks for
 * a path or follows floor arrows at once. The head's think functions steer it and at intervals
 * call UpdateFollowers, which gives each segment's position to the one behind, and T_GenericMove
 * walks the links to those points. Links stand still until SNAKEHEAD is set and has FL_ALERTED.
 * The temp fields and dirchoosetime change meaning with the state.
 */
#include "actors/bosses/dark_snake.h"

#include "actors/bosses/boss_rules.h"
#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/missiles.h"
#include "actors/movement.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "actors/state_driver.h"
#include "actors/upcalls.h"
#include "base/fixed.h"
#include "base/random.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "state/messages.h"
#include "state/sprites.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/map.h"

namespace zorv {

using namespace state_builders;

// Holds tile coordinates. Only the first whichpath entries count, and T_SnakeFindPath also stops
// at MAXSNAKEPATH, so a larger count does not read past the end.
std::array<_2Dpoint, MAXSNAKEPATH> SNAKEPATH;
int32_t whichpath = 0;

namespace {

constexpr int32_t SEGMENTS = 5;
constexpr int32_t SEGMENT_HITPOINTS = 1000;
constexpr int32_t FROZEN = -1;
constexpr uint32_t FL_TURNED = 0x200;   // the head has taken its first arrow
// Shares its bit with FL_TURNED. The two do not clash, because one is set on the spawner and the
// other on the head.
constexpr uint32_t FL_SPAWNER = 0x200;  // marks the actor that lays the segments
constexpr uint32_t SPAWNER_FLAGS = FL_ACTIVE | FL_SPAWNER | FL_NOOCCUPY;
constexpr uint32_t SEGMENT_FLAGS = FL_SHOOTABLE | FL_NOFRICTION | FL_BLOCKING | FL_ACTIVE;
constexpr int32_t MSG_BOSS = 7;

// Leads toward the tail. It must be null on the last segment, since the walks from SNAKEHEAD stop
// there.
objtype* NextSegment(objtype* seg) {
    return AsActor(seg->whatever);
}
// temp1 and temp2 hold the fixed-point spot that a link heads for next, but Freeze stores momentum
// in the same pair.
int32_t& NextPointX(objtype& seg) {
    return seg.temp1;
}
int32_t& NextPointY(objtype& seg) {
    return seg.temp2;
}
int32_t& Frozen(objtype& seg) {
    return seg.temp3;
}
// On the spawner, whatever is the newest segment. Null means that the next one laid becomes the
// head.
objtype* LastMade(objtype* spawner) {
    return AsActor(spawner->whatever);
}

int32_t SpawnEvery(const objtype* spawner) {
    return spawner->state == &s_darkmonkfastspawn ? 4 : 8;
}

// Sets angle and dir together; T_DarkSnakeChase compares dir with the player's bearing, so the two
// must agree.
void Face(objtype* seg, fixed x, fixed y) {
    int32_t a = BearingTo(seg->x, seg->y, x, y);
    seg->angle = static_cast<int16_t>(a);
    seg->dir = static_cast<dirtype>(angletodir[a]);
}

// Reads positions and writes only the next points, so no segment moves here. A link takes up its
// new point once it is close to its current target.
void UpdateFollowers() {
    for (objtype* seg = SNAKEHEAD; seg != nullptr;) {
        objtype* next = NextSegment(seg);
        if (next != nullptr) {
            NextPointX(*next) = seg->x;
            NextPointY(*next) = seg->y;
        }
        seg = next;
    }
}

// Must not be called with true on a chain that is already frozen: the momentum is zero by then,
// and those zeros would replace the stored values.
void Freeze(bool freeze) {
    for (objtype* seg = SNAKEHEAD; seg != nullptr; seg = NextSegment(seg)) {
        if (freeze) {
            NextPointX(*seg) = seg->momentumx;
            NextPointY(*seg) = seg->momentumy;
            Frozen(*seg) = FROZEN;
            seg->momentumx = seg->momentumy = 0;
        } else {
            Frozen(*seg) = 0;
            seg->momentumx = NextPointX(*seg);
            seg->momentumy = NextPointY(*seg);
        }
    }
}

// Called as a flash ends, so the red colour runs down the chain one segment at a time. The tail
// itself is left out.
void PassHitFlash(objtype* seg, const statetype* flash) {
    objtype* next = NextSegment(seg);
    if (next != nullptr && next != SNAKEEND) NewState(next, flash);
}

// Updates on every second call once running: 2 drops to 1, then 1 drops to 0, which hands out
// points and sets 2 again. A start at 0 updates at once.
void CountdownFollowers(objtype* head) {
    if (head->dirchoosetime > 0) head->dirchoosetime--;
    if (head->dirchoosetime == 0) {
        UpdateFollowers();
        head->dirchoosetime = 2;
    }
}

}  // namespace

const statetype s_darkmonkhspawn = Still(-1, 78, T_DarkSnakeSpawn, nullptr);
// SpawnEvery recognises the quick spawner by this state's address, so the shorter count and the
// closer spacing go together.
const statetype s_darkmonkfastspawn = Still(-1, 35, T_DarkSnakeSpawn, nullptr);
const statetype s_darkmonksnakelink =
    Turning(SPR_SNAKE_LINK, 0, T_GenericMove, &s_darkmonksnakelink);
const statetype s_darkmonkhead = Turning(SPR_SNAKE_HEAD, 0, T_DarkSnakeChase, &s_darkmonkhead);
const statetype s_snakefindpath = Turning(SPR_SNAKE_HEAD, 0, T_SnakeFindPath, &s_snakefindpath);
const statetype s_snakepath = Turning(SPR_SNAKE_HEAD, 0, T_SnakePath, &s_snakepath);
// SF_DOWN marks both firing states so that the chase does not restart the attack. SF_UP on the
// second one makes the spit leave when that state ends.
const statetype s_snakefire1 =
    Turning(SPR_SNAKE_HEAD, 30, T_DarkSnakeChase, &s_snakefire2, SF_DOWN);
const statetype s_snakefire2 =
    Turning(SPR_SNAKE_HEAD, 1, T_DarkSnakeChase, &s_darkmonkhead, SF_DOWN | SF_UP);
const statetype s_redheadhit = Turning(SPR_SNAKE_REDHEAD, 35, T_DarkSnakeChase, &s_darkmonkhead);
const statetype s_redlinkhit = Turning(SPR_SNAKE_REDLINK, 35, T_GenericMove, &s_darkmonksnakelink);
const statetype s_darkmonkredhead =
    Turning(SPR_SNAKE_REDHEAD, 50, T_DarkSnakeChase, &s_darkmonkhead);
const statetype s_darkmonkredlink =
    Turning(SPR_SNAKE_REDLINK, 50, T_GenericMove, &s_darkmonksnakelink);
// The finale holds this state for its long count, then swaps between the two fireworks states
// until T_SnakeFinale moves on to the explosion.
const statetype s_darkmonkheaddie1 =
    Turning(SPR_SNAKE_REDHEAD, 1400, T_SnakeFinale, &s_snakefireworks1);
const statetype s_darkmonkheaddead = Turning(SPR_SNAKE_HEAD, 0, nullptr, &s_darkmonkheaddead);
const statetype s_snakefireworks1 =
    Turning(SPR_SNAKE_REDHEAD, 10, T_SnakeFinale, &s_snakefireworks2);
const statetype s_snakefireworks2 = Turning(SPR_SNAKE_HEAD, 10, T_SnakeFinale, &s_snakefireworks1);

// Places only the spawner; the snake grows from this spot as its state counts down.
void SpawnSnake(int32_t tilex, int32_t tiley) {
    objtype* ob = GetNewActor();
    ob->obclass = b_darkmonkobj;
    ob->which = ACTOR;
    ob->tilex = static_cast<byte>(tilex);
    ob->tiley = static_cast<byte>(tiley);
    ob->x = ob->drawx = TileCentre(tilex);
    ob->y = ob->drawy = TileCentre(tiley);
    ob->z = nominalheight;
    int32_t area = AreaAt(tilex, tiley);
    ob->areanumber = static_cast<byte>(area < 0 ? 0 : area);
    ob->flags |= SPAWNER_FLAGS;
    NewState(ob, SNAKELEVEL == 2 ? &s_darkmonkfastspawn : &s_darkmonkhspawn);
    MakeActive(ob);
}

void T_DarkSnakeSpawn(objtype* ob) {
    // With a spacing of 4, ticcounts 12 and 8 lay a segment, while 11, 10 and 9 return here.
    if (ob->ticcount % SpawnEvery(ob) != 0) return;
    objtype* pl = PLAYER[0] != nullptr ? PLAYER[0] : player;
    objtype* seg = GetNewActor();
    seg->which = ACTOR;
    seg->obclass = b_darksnakeobj;
    seg->x = seg->drawx = ob->x;
    seg->y = seg->drawy = ob->y;
    seg->tilex = ob->tilex;
    seg->tiley = ob->tiley;
    seg->z = nominalheight;
    int32_t area = AreaAt(seg->tilex, seg->tiley);
    seg->areanumber = static_cast<byte>(area < 0 ? ob->areanumber : area);
    if (pl != nullptr) Face(seg, pl->x, pl->y);
    // At 65536 units to a tile, 8192 is an eighth of a tile and 20480 is five sixteenths.
    seg->speed = SNAKELEVEL == 1 ? 20480 : SNAKELEVEL == 2 ? 0x5800 : 8192;
    seg->door_to_open = -1;
    seg->flags |= SEGMENT_FLAGS;
    seg->hitpoints = SEGMENT_HITPOINTS;
    seg->dirchoosetime = 0;
    MakeLastInArea(seg);
    MakeActive(seg);
    // Not the first segment, so it is hooked behind the previous one and sent to where that one is
    // now. For links targettilex and targettiley hold fixed-point positions, not tiles.
    if (objtype* prev = LastMade(ob)) {
        prev->whatever = seg;
        seg->target = prev;
        seg->targettilex = prev->x;
        seg->targettiley = prev->y;
        Face(seg, prev->x, prev->y);
        ParseMomentum(seg, seg->angle);
        seg->flags |= FL_NOOCCUPY;
        NewState(seg, &s_darkmonksnakelink);
    } else {
        SNAKEHEAD = seg;
        if (SNAKELEVEL == 1) {
            NewState(seg, &s_snakefindpath);
            // The chase state is where the head would otherwise become alerted. The path states do
            // not do it, so without this flag the links would stay put.
            seg->flags |= FL_ALERTED;
        } else if (SNAKELEVEL == 2) {
            NewState(seg, &s_snakepath);
            // Replaces the heading toward the player with a fixed one. ParseMomentum below uses
            // it, and T_SnakePath steers only a head that has momentum.
            seg->angle = 1536;
            seg->dir = static_cast<dirtype>(angletodir[1536]);
            seg->flags |= FL_ALERTED;
        } else {
            NewState(seg, &s_darkmonkhead);
        }
        ob->targettilex = ob->targettiley = 0;
        ParseMomentum(seg, seg->angle);
    }
    // The segment laid at count zero closes the chain. Until then T_SnakePath finds SNAKEEND null
    // or stale and the tail is not yet this one.
    if (ob->ticcount == 0) SNAKEEND = seg;
    ob->whatever = seg;
}

// Walks a link to its target point and then on to the next one, so that the body retraces the
// head's route and does not cut straight to it.
void T_GenericMove(objtype* ob) {
    if (Frozen(*ob) == FROZEN || SNAKEHEAD == nullptr || !(SNAKEHEAD->flags & FL_ALERTED)) return;
    if (ob->hitpoints <= 0) {
        KillActor(ob);
        Frozen(*ob) = 0;
        return;
    }
    if (FrameEnds(ob)) {
        if (ob->state == &s_darkmonkredlink) Frozen(*ob) = 0;
        if (ob->state == &s_redlinkhit) PassHitFlash(ob, &s_redlinkhit);
    }
    // Still more than 0x9FFF, about five eighths of a tile, away on either axis: keep the present
    // course. Momentum is made afresh from the angle only if it was lost.
    if (Abs(ob->x - ob->targettilex) > 0x9FFF || Abs(ob->y - ob->targettiley) > 0x9FFF) {
        if (ob->momentumx == 0 && ob->momentumy == 0) ParseMomentum(ob, ob->angle);
        MoveActor(ob);
        return;
    }
    // A next point of (0, 0) means that none has been handed down yet, so the old target stays.
    if (NextPointX(*ob) != 0 || NextPointY(*ob) != 0) {
        ob->targettilex = NextPointX(*ob);
        ob->targettiley = NextPointY(*ob);
    }
    Face(ob, ob->targettilex, ob->targettiley);
    ob->momentumx = ob->momentumy = 0;
    ParseMomentum(ob, ob->angle);
    MoveActor(ob);
}

// Turns the head by the arrow on its tile, but only within about a quarter tile of the centre.
// Snapping to the centre keeps it lined up with the following arrows.
void SelectSnakeDir(objtype* ob) {
    int32_t arrow = ArrowAt(ob->tilex, ob->tiley);
    // Once turned, an arrow that agrees with the present direction is ignored; otherwise a head
    // still near the centre would be pulled back to it.
    bool repeat = (ob->flags & FL_TURNED) && arrow == ob->dir;
    if (arrow >= 0 && !repeat && Abs(ob->x - TileCentre(ob->tilex)) <= 0x3FFF &&
        Abs(ob->y - TileCentre(ob->tiley)) < 0x4000) {
        ob->flags |= FL_TURNED;
        ob->dir = static_cast<dirtype>(arrow);
        ob->momentumx = ob->momentumy = 0;
        ParseMomentum(ob, dirangle8[arrow]);
        ob->x = ob->drawx = TileCentre(ob->tilex);
        ob->y = ob->drawy = TileCentre(ob->tiley);
    }
    // Without an arrow to turn it the head would leave the floor; it stops at the wall.
    if (AreaAt((ob->x + ob->momentumx) >> 16, (ob->y + ob->momentumy) >> 16) < 0) {
        // The test looks one step ahead: x 0x2FC00 plus momentum 0x5800 is 0x35400, which is tile
        // 3 and not tile 2.
        ob->momentumx = ob->momentumy = 0;
        return;
    }
    MoveActor(ob);
}

void T_SnakePath(objtype* ob) {
    objtype* pl = PLAYER[0] != nullptr ? PLAYER[0] : player;
    if (SNAKEEND != nullptr && SNAKELEVEL == 2 && pl != nullptr) {
        bool frozen = Frozen(*ob) == FROZEN;
        // The tail's view of the player decides, not the head's, so the snake waits when the
        // player drops out of sight of its end.
        if (CheckLine(SNAKEEND, pl, SIGHT)) {
            if (frozen) {
                Freeze(false);
                // The next-point fields still hold what Freeze used them for, so the links need
                // real points before they move again.
                UpdateFollowers();
            }
        } else if (!frozen) {
            Freeze(true);
        }
    }
    CountdownFollowers(ob);
    // Zero momentum means frozen or stopped at a wall, and the head is then left where it is.
    if (ob->momentumx != 0 || ob->momentumy != 0) SelectSnakeDir(ob);
}

// Here the target is in tiles, unlike the links' fixed-point targets, and is converted to the tile
// centre first.
void FindClosestPath(objtype* ob) {
    fixed tx = TileCentre(ob->targettilex), ty = TileCentre(ob->targettiley);
    ob->momentumx = ob->momentumy = 0;
    ParseMomentum(ob, BearingTo(ob->x, ob->y, tx, ty));
    MoveActor(ob);
}

void T_SnakeFindPath(objtype* ob) {
    // A target of (0, 0) means that no path tile has been chosen. The choice is made in one call
    // and the walk begins on the next.
    if (ob->targettilex != 0 || ob->targettiley != 0) {
        FindClosestPath(ob);
        if (ob->tilex == ob->targettilex && ob->tiley == ob->targettiley) {
            ob->x = ob->drawx = TileCentre(ob->tilex);
            ob->y = ob->drawy = TileCentre(ob->tiley);
            NewState(ob, &s_snakepath);
        }
    } else if (ValidAreanumber(MapSpot(ob->tilex, ob->tiley, PLANE_WALLS) - AREATILE)) {
        int32_t best = 0x7FFFFFFF;
        for (int32_t i = 0; i < whichpath && i < MAXSNAKEPATH; i++) {
            // CheckLine takes actors, so a temporary one is placed on the path tile. Of the tiles
            // in view the nearest wins, and the earlier entry wins a tie.
            objtype spot{};
            spot.which = ACTOR;
            spot.tilex = static_cast<byte>(SNAKEPATH[i].x);
            spot.tiley = static_cast<byte>(SNAKEPATH[i].y);
            spot.x = TileCentre(SNAKEPATH[i].x);
            spot.y = TileCentre(SNAKEPATH[i].y);
            spot.z = ob->z;
            if (!CheckLine(ob, &spot, SIGHT)) continue;
            int32_t d = FindDistance(SNAKEPATH[i].x - ob->tilex, SNAKEPATH[i].y - ob->tiley);
            if (d >= best) continue;
            best = d;
            ob->targettilex = SNAKEPATH[i].x;
            ob->targettiley = SNAKEPATH[i].y;
        }
    }
    CountdownFollowers(ob);
}

void T_DarkSnakeChase(objtype* ob) {
    objtype* pl = PLAYER[0] != nullptr ? PLAYER[0] : player;
    if (pl == nullptr) return;
    // Wakes on sight of the player, or without sight once the distance is 0x40000 or less, the
    // width of four tiles.
    if (!(ob->flags & FL_ALERTED)) {
        if (!CheckSight(ob, pl) && FindDistance(ob->x - pl->x, ob->y - pl->y) > 0x40000) return;
        ob->flags |= FL_ALERTED;
        MU_StartSong(song_bosssee);
    }
    if (ob->hitpoints <= 0) {
        MU_StartSong(song_bossdie);
        KillActor(ob);
        AddMessage("Vazizo defeated!", MSG_BOSS);
        return;
    }
    int32_t bearing = BearingTo(ob, pl);
    // Opens fire only when the player is closer than 0x60000 and lies in the eighth of the circle
    // that the head faces.
    if (FindDistance(ob->x - pl->x, ob->y - pl->y) < 0x60000 && angletodir[bearing] == ob->dir &&
        !FrameHas(ob, SF_DOWN)) {
        NewState(ob, &s_snakefire1);
        SD_PlaySoundRTP(SD_SNAKEREADYSND, ob->x, ob->y);
    }
    if (FrameEnds(ob)) {
        if (ob->state == &s_darkmonkredhead) Frozen(*ob) = 0;
        if (ob->state == &s_redheadhit) PassHitFlash(ob, &s_redlinkhit);
        if (FrameHas(ob, SF_UP)) {
            SpawnMissile(ob, dm_spitobj, 0x6000, bearing, &s_spit1, 0x6000);
            SD_PlaySoundRTP(BAS[ob->obclass].fire, ob->x, ob->y);
        }
    }
    // The target changes only while the player is in view, so the head otherwise makes for the
    // last place it saw them.
    if (CheckLine(ob, pl, SIGHT)) {
        ob->targettilex = pl->x;
        ob->targettiley = pl->y;
    }
    // One choice of direction lasts up to seven calls. A blocked move ends it early, so the next
    // call chooses again.
    if (ob->dirchoosetime > 0) {
        ob->dirchoosetime--;
        ActorMovement(ob);
        if (ob->momentumx == 0 && ob->momentumy == 0) ob->dirchoosetime = 0;
        return;
    }
    UpdateFollowers();
    SelectChaseDir(ob);
    ob->dirchoosetime = 7;
}

void T_SnakeFinale(objtype* ob) {
    if (ob->state == &s_darkmonkheaddie1) {
        if (ob->dirchoosetime > 0) {
            ob->dirchoosetime--;
        } else {
            BurstParticles(ob, 14, 30, 0x3000);
            BurstParticles(ob, 12, 20, 0x3000);
            // Gives a gap of 15 to 21 calls between bursts; a roll of 100 leaves 2, so 17.
            ob->dirchoosetime = static_cast<int16_t>(GameRNG() % 7 + 15);
        }
        // Clearing the pointer keeps the effect from being removed twice.
        if (FrameEnds(ob) && EXPLOSIONS != nullptr) {
            NewState(EXPLOSIONS, &s_megaremove);
            EXPLOSIONS = nullptr;
        }
        return;
    }
    // Moves z down one unit a call to maxheight - 200, then bursts for the last time and explodes.
    if (ob->z > maxheight - 200) {
        ob->z--;
        return;
    }
    BurstParticles(ob, 14, 100, 0x4500);
    BurstParticles(ob, 12, 100, 0x4500);
    NewState(ob, &s_dexplosion1);
}

}  // namespace zorv
