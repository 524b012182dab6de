/*
 * Takes damage off a static's hit points and, once they run out, removes it from the tile grid and
 * plays the destruction that fits its kind. DamageStaticObject drives this: lights go to
 * DestroyLight, crates and barrels get an explosion actor, and the remaining kinds burst, vanish
 * or fall to debris through ExplodeStatic. Spawned objects come back through the globals LASTSTAT,
 * new_ and LASTACTOR, so each must be read before the next spawn.
 */
#include "actors/damage.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "base/random.h"
#include "battle/battle.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/statics.h"

namespace zorv {

namespace {

// The same bit as FL_NOSPRITEMAP, so debris left with DEBRISFLAGS carries it too and the flag
// alone does not tell a wreck from its debris.
constexpr uint32_t FL_DESTROYED = FL_NOSPRITEMAP;
constexpr uint32_t DEBRISFLAGS = uint32_t{FL_ACTIVE} | FL_NOSPRITEMAP;
constexpr int32_t LIGHTGIBRISE = 32;
constexpr int32_t LARVAGIBSPEED = 0x4000;

bool IsHangingLight(int32_t kind) {
    return kind >= stat_ylight && kind <= stat_chandelier;
}

// A static that the destruction leaves where another stood; it is drawn but not in `sprites`.
statobj_t* Leave(int32_t tilex, int32_t tiley, int32_t kind, uint32_t flags) {
    // The tile's entry is saved and put back around the spawn, so the grid ends as it was: null if
    // DamageStaticObject has just cleared it, or the item that a barrel left.
    statobj_t* old = sprites[tilex][tiley];
    SpawnStatic(tilex, tiley, kind, -1);
    statobj_t* left = LASTSTAT;
    left->flags |= flags;
    sprites[tilex][tiley] = old;
    MakeStatActive(left);
    return left;
}

// Walks the action chain of the plate numbered by linked_to and drops each action aimed at this
// static, whose address whichobj holds as an integer. A number outside the table means no plate.
void RemoveTouchplateActionsOn(statobj_t* s) {
    if (s->linked_to < 0 || s->linked_to >= MAXTOUCHPLATES) return;
    touchplatetype* plate = touchplate[s->linked_to];
    while (plate != nullptr) {
        // Read the link first: the action may be removed.
        touchplatetype* next = plate->nextaction;
        if (plate->whichobj == reinterpret_cast<intptr_t>(s))
            RemoveTouchplateAction(plate, s->linked_to);
        plate = next;
    }
}

void DestroyLight(statobj_t* s) {
    if (MapSpot(s->tilex, s->tiley, PLANE_INFO) != 0) RemoveTouchplateActionsOn(s);
    if (s->flags & FL_LIGHTON) TurnOffLight(s->tilex, s->tiley);
    int32_t kind = s->itemnumber;
    // Only kinds numbered above the hanging lights leave shards on the floor.
    if (kind > stat_chandelier) Leave(s->tilex, s->tiley, stat_metalshards, DEBRISFLAGS);
    if (kind == stat_lamp || kind == stat_altbrazier1 || kind == stat_altbrazier2 ||
        kind == stat_torch) {
        SpawnSlowParticles(0, 5, s->x, s->y, s->z - LIGHTGIBRISE);
    } else if (kind == stat_floorfire) {
        SpawnSlowParticles(0, 5, s->x, s->y, s->z);
    } else if (IsHangingLight(kind)) {
        // The old tail marks where the new particles begin, so the loop changes only actors added
        // after it; a null tail means the list was empty and the walk starts at its head.
        objtype* before = LASTACTOR;
        SpawnSlowParticles(0, 4, s->x, s->y, s->z - LIGHTGIBRISE);
        for (objtype* p = before != nullptr ? before->next : FIRSTACTOR; p != nullptr;
             p = p->next) {
            p->momentumz = 1;
            p->momentumx >>= 1;
            p->momentumy >>= 1;
        }
    }
}

void ExplodeCrate(statobj_t* s) {
    SpawnInertActor(s->x, s->y, s->z);
    NewState(new_, &s_staticexplosion1);
    new_->flags |= FL_ACTIVE;
    // The explosion keeps a pointer to the static, so the static has to stay allocated after this
    // call.
    new_->whatever = s;
}

void LeaveBarrelItem(statobj_t* s) {
    int32_t r = GameRNG();
    // One roll decides twice: its range picks the group and its low bit the item. A roll of 81 is
    // odd and gives stat_lifeitem1; 200 is even and gives stat_heatseeker, which also raises
    // missiletotal.
    bool odd = r & 1;
    int32_t item;
    if (r < 80) {
        item = odd ? stat_monkmeal : stat_priestporridge;
        gamestate.healthtotal++;
    } else if (r < 160) {
        item = odd ? stat_lifeitem1 : stat_lifeitem3;
    } else {
        item = odd ? stat_mp40 : stat_heatseeker;
        if (!odd) gamestate.missiletotal++;
    }
    // Unlike in Leave, the tile's entry is not restored here, so whatever SpawnStatic writes there
    // stays.
    SpawnStatic(s->tilex, s->tiley, item, -1);
    if (item == stat_mp40 || item == stat_heatseeker) LASTSTAT->flags &= ~FL_RESPAWN;
    MakeStatActive(LASTSTAT);
    SD_PlaySoundRTP(SD_BONUSBARRELSND, s->x, s->y);
}

}  // namespace

void ExplodeStatic(statobj_t* s) {
    int32_t debris = (s->flags & FL_WOODEN)     ? stat_woodfrag
                     : (s->flags & FL_METALLIC) ? stat_metalfrag
                                                : stat_rubble;
    statobj_t* left = Leave(s->tilex, s->tiley, debris, DEBRISFLAGS);
    SD_PlaySoundRTP(SD_ITEMBLOWSND, s->x, s->y);
    // For a respawning crate linked_to changes meaning: from here on it holds the debris's
    // whichstat.
    if (s->itemnumber == stat_tntcrate && (s->flags & FL_WOODEN) && BATTLEMODE &&
        gamestate.BattleOptions.RespawnItems) {
        s->flags |= FL_RESPAWN;
        s->linked_to = left->whichstat;
    }
}

void DamageStaticObject(statobj_t* s, int32_t damage) {
    // With 10 points, 4 damage leaves 6 and returns; 12 damage leaves -2 and destroys the static.
    s->hitpoints = static_cast<int16_t>(s->hitpoints - damage);
    if (s->hitpoints > 0) return;
    // Cleared only if the tile still names this static, and before anything is spawned, because
    // Leave puts back whatever it finds here.
    if (sprites[s->tilex][s->tiley] == s) sprites[s->tilex][s->tiley] = nullptr;
    s->flags |= FL_DESTROYED;

    // Light sources are handled before the switch, so they never reach the cases by kind below.
    if (s->flags & FL_LIGHTSOURCE) {
        DestroyLight(s);
        SpawnSolidStatic(s);
        SD_PlaySoundRTP(SD_ITEMBLOWSND, s->x, s->y);
        return;
    }
    switch (s->itemnumber) {
        case stat_lifeitem1:
        case stat_lifeitem2:
        case stat_lifeitem3:
        case stat_lifeitem4:
            SD_PlaySoundRTP(SD_ITEMBLOWSND, s->x, s->y);
            gamestate.treasurecount++;
            SpawnSlowParticles(0, 10, s->x, s->y, s->z);
            break;
        case stat_diridatouch:
            if (s->linked_to >= 0 && s->linked_to < static_cast<int32_t>(MISCVARS->ETOUCH.size()))
                MISCVARS->ETOUCH[s->linked_to] = {0, 0};
            [[fallthrough]];
        case stat_tntcrate:
        case stat_bonusbarrel:
            ExplodeCrate(s);
            // The item comes before the debris: ExplodeStatic then saves and restores the tile's
            // entry with the item already in place.
            if (s->itemnumber == stat_bonusbarrel) LeaveBarrelItem(s);
            ExplodeStatic(s);
            if (touchsprite == s) touchsprite = nullptr;
            break;
        case stat_bexlarva:
            SD_PlaySoundRTP(SD_ACTORSQUISHSND, s->x, s->y);
            SpawnInertActor(s->x, s->y, s->z);
            NewState(new_, &s_grexplosion1);
            // The gib flag and speed are shared settings, so they are set just for this one spawn
            // and put back at once.
            MISCVARS->fulllightgibs = true;
            SetGibSpeed(LARVAGIBSPEED);
            SpawnSlowParticles(13, 30, s->x, s->y, s->z);
            ResetGibSpeed();
            MISCVARS->fulllightgibs = false;
            RemoveStatic(s);
            // Returns instead of breaking, since the static is gone and the call after the switch
            // would still use it.
            return;
        case stat_mine:
            SpawnInertActor(s->x, s->y, s->z);
            NewState(new_, &s_grexplosion1);
            // The mine goes at once, so the blast keeps no link to it.
            RemoveStatic(s);
            return;
        default:
            if (s->itemnumber == stat_tree || s->itemnumber == stat_plant) gamestate.plantcount++;
            ExplodeStatic(s);
            break;
    }
    SpawnSolidStatic(s);
}

}  // namespace zorv
