/*
 * Tests whether a line between an actor and a target is open, and turns waiting enemies into
 * attacking ones. T_Stand calls SightPlayer when a standing state's clock is at zero; SightPlayer
 * picks a rule by class and flags, often through CheckSight, which filters by area and facing
 * before CheckLine walks the tiles. A noticed player leads to FirstSighting, which changes the
 * state, plays a sound and ends in Alert. ActivateEnemy reaches the same end without a sound.
 * temp3 is shared with the spawning code: SNEAKY there marks a guard still in hiding.
 */
#include "actors/sight.h"

#include <cstdlib>

#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/fixed.h"
#include "base/random.h"
#include "player/player_state.h"
#include "player/weapons.h"
#include "sound/songs.h"
#include "sound/sounds.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr int32_t SNEAKY = -3;
constexpr int32_t MAXPITCH = 170;  // fine angles up or down a line may climb
constexpr fixed NEARBY = 0x17FFF;  // seen whatever the facing
constexpr fixed SNEAKYREACH = 0x20000;
// Tested with <, so a distance of exactly four tiles (0x40000) still counts; NMEHEARDISTANCE
// includes six tiles in the same way.
constexpr fixed HEARDISTANCE = 0x40001;
constexpr fixed NMEHEARDISTANCE = 0x60001;
constexpr int32_t DIRIDAALERTSPEED = 4608;
constexpr int32_t DOOROPENHALF = 0x7FFF;

struct Spot {
    fixed x, y;
    int32_t z;
};

// Where an actor or a static is; other things have no place to look at.
bool SpotOf(thing_t* thing, Spot& spot) {
    if (thing == nullptr) return false;
    if (thing->which == ACTOR) {
        auto* ob = static_cast<objtype*>(thing);
        spot = {ob->x, ob->y, ob->z};
        return true;
    }
    if (thing->which == SPRITE) {
        auto* s = static_cast<statobj_t*>(thing);
        spot = {s->x, s->y, s->z};
        return true;
    }
    return false;
}

bool Connected(const objtype* ob) {
    // The area number is an index into areabyplayer, so it has to be validated first.
    return ValidAreanumber(ob->areanumber) && areabyplayer[ob->areanumber];
}

// A tile of the walk that stops the line from `from` (dx, dy toward the end).
bool TileBlocks(objtype* from, thing_t* to, int32_t tx, int32_t ty, int32_t dx, int32_t dy,
                int32_t condition) {
    word tile = tilemap[tx][ty];
    // Only tiles that carry DOORTILE get past this line to the masked wall and door tests.
    if (tile != 0 && !(tile & DOORTILE)) return true;
    if (IsMaskedWallTile(tile)) {
        const maskedwallobj_t* mw = maskobjlist[tile & 0x3FF];
        if (mw != nullptr) {
            // No masked wall stops a SIGHT line: these two tests cover SHOOT and MISSILE alone.
            if (condition == SHOOT && (mw->flags & (MW_SHOOTABLE | 0x40))) return true;
            if (condition == MISSILE && (mw->flags & MW_BLOCKING)) return true;
        }
    } else if (IsDoorTile(tile)) {
        const doorobj_t* door = doorobjlist[tile & 0x3FF];
        if (door != nullptr && door->position <= DOOROPENHALF) {
            if (door->vertical) {
                fixed centre = (tx << 16) + 0x8000;
                // The door stands on the centre plane of its tile, so it stops the line only when
                // the line reaches past that plane. With the plane 0x30000 away in x, a target
                // 0x40000 away is cut off, while one 0x2C000 away lies on the near side.
                if (std::abs(dx) > std::abs(centre - from->x)) return true;
            } else {
                fixed centre = (ty << 16) + 0x8000;
                if (std::abs(dy) > std::abs(from->y - centre)) return true;
            }
        }
    }
    thing_t* occupant = actorat[tx][ty];
    if (occupant != nullptr && occupant->which == PWALL) return true;
    // SIGHT and MISSILE lines end their test here: actors and statics in the way matter to SHOOT
    // only.
    if (condition != SHOOT) return false;
    if (objtype* ob = AsActor(occupant);
        ob != nullptr && (ob->flags & FL_BLOCKING) && ob != from && ob != to)
        return true;
    statobj_t* s = sprites[tx][ty];
    if (s != nullptr && (s->flags & FL_BLOCKING) && s != to && s->itemnumber != stat_disk &&
        InRange(from, s, FindDistance(from->x - s->x, from->y - s->y)))
        return true;
    return false;
}

// An enemy that noticed the player: the chase state and a changed speed for two bosses.
void Alert(objtype* ob) {
    // Multiplying before dividing keeps the half: 3072 becomes 10752, where 7 / 2 taken first
    // would give 9216.
    if (ob->obclass == b_zodavureobj) ob->speed = ob->speed * 7 / 2;
    if (ob->obclass == b_diridaobj) ob->speed = DIRIDAALERTSPEED;
    // DoActor holds an actor back while door_to_open names a door, so clearing it lets the chase
    // state think at once.
    ob->door_to_open = -1;
    ob->flags |= FL_ALERTED | FL_JUSTALERTED;
    ob->dirchoosetime = 0;
}

int32_t SightingSound(const objtype* ob) {
    int32_t see = BAS[ob->obclass].see;
    // Drawn before the switch, so a class with a single sighting sound uses up a random number
    // too.
    int32_t r = GameRNG();
    switch (ob->obclass) {
        case highguardobj:
        case overpatrolobj:
        case strikeguardobj:
        case blitzguardobj:
            return r < 128 ? see + 1 : see;
        // The choice is see to see + 2, moved up by four for the alternate look. A draw of 50 with
        // player 1 gives see + 1, or see + 5 when shapeoffset is set.
        case lowguardobj: {
            int32_t sound;
            if (r < 128) {
                int32_t who = PLAYERSTATE[0].player;
                sound = who == 1 || who == 3 ? see + 1 : see;
            } else {
                sound = see + 2;
            }
            return ob->shapeoffset != 0 ? sound + 4 : sound;
        }
        default:
            return see;
    }
}

}  // namespace

boolean CheckLine(objtype* from, thing_t* to, int32_t condition) {
    Spot end;
    if (from == nullptr || !SpotOf(to, end)) return false;
    int32_t endtx = end.x >> 16, endty = end.y >> 16;
    int32_t tx = from->x >> 16, ty = from->y >> 16;
    // One shared tile is open at any height. Past this return dx and dy can't both be zero, which
    // matters because d becomes a divisor.
    if (tx == endtx && ty == endty) return true;

    fixed dx = end.x - from->x;
    fixed dy = from->y - end.y;
    int32_t d = FindDistance(dx, dy);
    // A height of 64 shifted by 10 is 0x10000, one tile, so both arguments have the same scale.
    // Angles wrap, so a line going down shows up just below FINEANGLES, and the test below refuses
    // the band between the two limits.
    int32_t pitch = atan2_appx(d, (from->z - end.z) << 10);
    if (pitch > MAXPITCH && pitch < FINEANGLES - MAXPITCH) return false;

    fixed vx = FixedDiv2(dx, d);
    fixed vy = -FixedDiv2(dy, d);
    int32_t xstep = vx > 0 ? 1 : -1;
    int32_t ystep = vy > 0 ? 1 : -1;
    // fx and fy become the distance to the next tile border in the direction of travel: from a
    // fraction of 0x4000 it is 0xBFFF going up in x and 0x4000 going down.
    fixed fx = from->x & 0xFFFF;
    if (vx > 0) fx = 0xFFFF - fx;
    fixed fy = from->y & 0xFFFF;
    if (vy > 0) fy = 0xFFFF - fy;
    fixed ax = std::abs(vx), ay = std::abs(vy);
    // The sign of c tells which border comes first: negative means the x border. With fx a quarter
    // tile, fy half a tile and a diagonal line, c starts near -0.18, so x steps first; adding ay
    // makes it about 0.53 and y steps next.
    fixed c = FixedMul(fx, ay) + FixedMul(fy, -ax);

    // The exact walk reaches the end tile in this many steps; one that misses it by rounding,
    // or leaves the map, is a closed line.
    int32_t steps = std::abs(endtx - tx) + std::abs(endty - ty);
    for (;;) {
        // Tested before TileBlocks, so whatever is in the end tile can't close the line; the start
        // tile does get tested.
        if (tx == endtx && ty == endty) return true;
        if (TileBlocks(from, to, tx, ty, dx, dy, condition)) return false;
        if (steps-- == 0) return false;
        if (c < 0) {
            tx += xstep;
            c += ay;
        } else {
            ty += ystep;
            c -= ax;
        }
        // The next pass indexes tilemap with these values, so they must be on the map.
        if (!OnMap(tx, ty)) return false;
    }
}

boolean CheckSight(objtype* ob, thing_t* atwhat) {
    Spot spot;
    if (!Connected(ob) || !SpotOf(atwhat, spot)) return false;
    fixed dx = spot.x - ob->x;
    fixed dy = spot.y - ob->y;
    // Just under one and a half tiles on both axes is enough by itself, with neither the facing
    // nor CheckLine consulted.
    if (std::abs(dx) <= NEARBY && std::abs(dy) <= NEARBY) return true;
    // Each case refuses the half of the map behind the enemy; y grows to the south, so north
    // refuses a positive dy. Diagonal directions and nodir reach the default and go straight to
    // the line test.
    switch (ob->dir) {
        case east:
            if (dx < 0) return false;
            break;
        case north:
            if (dy > 0) return false;
            break;
        case west:
            if (dx > 0) return false;
            break;
        case south:
            if (dy < 0) return false;
            break;
        default:
            break;
    }
    return CheckLine(ob, atwhat, SIGHT);
}

boolean SightPlayer(objtype* ob) {
    if (!Connected(ob) || player == nullptr) return false;
    int32_t dist = FindDistance(player->x - ob->x, player->y - ob->y);
    bool noticed;
    if (ob->obclass == b_robobossobj) {
        noticed = CheckSight(ob, player) || dist < NMEHEARDISTANCE;
    } else if (ob->flags & FL_AMBUSH) {
        // An ambusher ignores noise and mere closeness. The flag goes once it has noticed, so it
        // is handled as an ordinary enemy afterwards.
        noticed = CheckSight(ob, PLAYER[0]);
        if (noticed) ob->flags &= ~FL_AMBUSH;
    } else if (ob->temp3 == SNEAKY) {
        noticed = dist <= SNEAKYREACH;
    } else {
        noticed = MISCVARS->madenoise || CheckSight(ob, player) || dist < HEARDISTANCE;
    }
    if (!noticed) return false;
    FirstSighting(ob);
    return true;
}

void T_Stand(objtype* ob) {
    // DoActor thinks before it steps the clock, so this looks for the player once per pass of the
    // standing state, on its last tic.
    if (ob->ticcount == 0 && Connected(ob)) SightPlayer(ob);
}

void FirstSighting(objtype* ob) {
    if (ob->temp3 == SNEAKY) {
        NewState(ob, &s_sneakyrise1);
        // Clearing the mark sends a later call to the chase branch instead of making the guard
        // rise again.
        ob->temp3 = 0;
        SD_PlaySoundRTP(ob->shapeoffset != 0 ? SD_SNEAKYSPRINGFSND : SD_SNEAKYSPRINGMSND, ob->x,
                        ob->y);
    } else if (const statetype* chase = UpdateState(CHASE, ob->obclass); chase != nullptr) {
        // A class with no CHASE entry keeps its state and makes no sound, but still goes through
        // Alert.
        NewState(ob, chase);
        SD_PlaySoundRTP(SightingSound(ob), ob->x, ob->y);
        if (IsBoss(ob->obclass)) MU_StartSong(song_bosssee);
    }
    Alert(ob);
}

void ActivateEnemy(objtype* ob) {
    ob->flags |= FL_ALERTED | FL_JUSTALERTED;
    // This class has only its flags set, keeping its state, speed and door; the others get the
    // same flags again from Alert.
    if (ob->obclass == roboguardobj) return;
    if (ob->temp3 == SNEAKY) {
        NewState(ob, &s_sneakyrise1);
        ob->temp3 = 0;
    } else if (const statetype* chase = UpdateState(CHASE, ob->obclass); chase != nullptr) {
        NewState(ob, chase);
    }
    Alert(ob);
}

}  // namespace zorv
