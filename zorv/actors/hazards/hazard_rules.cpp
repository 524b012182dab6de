/*
 * Supplies the range tests, map lookups, damage steps and state skipping that the hazards and guns
 * build on. The map lookups turn bad tiles and unloaded planes into 0 or -1, so callers can probe
 * freely. Harm runs from HurtByHazard through HurtBy to ReportKill.
 */
#include "actors/hazards/hazard_rules.h"

#include "actors/damage.h"
#include "base/fixed.h"
#include "battle/battle.h"
#include "player/player_state.h"
#include "sound/sounds.h"
#include "world/areas.h"
#include "world/map.h"

namespace zorv {

// The reach is a square, not a circle: with a dxy of 0xA000, an actor off by 0xA000 on both axes
// still counts.
bool WithinBox(const objtype* a, const objtype* b, int32_t dxy, int32_t dz) {
    return Abs(a->x - b->x) <= dxy && Abs(a->y - b->y) <= dxy && Abs(a->z - b->z) <= dz;
}

bool NearerThan(const objtype* a, const objtype* b, int32_t dxy, int32_t dz) {
    return Abs(a->x - b->x) < dxy && Abs(a->y - b->y) < dxy && Abs(a->z - b->z) < dz;
}

bool AreaHasPlayer(const objtype* ob) {
    // The range check has to come first, as it guards the array index.
    return ValidAreanumber(ob->areanumber) && areabyplayer[ob->areanumber];
}

void OperateSound(objtype* ob) {
    if (FrameHas(ob, SF_SOUND) && FrameStarts(ob) && AreaHasPlayer(ob))
        SD_PlaySoundRTP(BAS[ob->obclass].operate, ob->x, ob->y);
}

void ReportKill(objtype* victim) {
    if (IsPlayer(victim) && IsDying(victim))
        BATTLE_CheckGameStatus(battle_player_killed, victim->dirchoosetime);
}

void HurtBy(objtype* victim, objtype* attacker, int32_t damage, int32_t momx, int32_t momy) {
    DamageThing(victim, damage);
    Collision(victim, attacker, momx, momy);
    // Must follow the damage, because the report depends on the victim now dying.
    ReportKill(victim);
}

void HurtByHazard(objtype* victim, objtype* hazard, int32_t momx, int32_t momy) {
    HurtBy(victim, hazard, EnvironmentDamage(hazard), momx, momy);
}

playertype& PlayerStateOf(const objtype* player) {
    // For a player, dirchoosetime is the player number; other actors use the field as a timer, so
    // pass only players.
    return PLAYERSTATE[player->dirchoosetime];
}

// Before a level is loaded there are no planes to read.
int32_t ObjectCode(int32_t tilex, int32_t tiley) {
    if (!OnMap(tilex, tiley) || mapplanes[PLANE_OBJECTS] == nullptr) return 0;
    return MapSpot(tilex, tiley, PLANE_OBJECTS);
}

int32_t ArrowAt(int32_t tilex, int32_t tiley) {
    int32_t code = ObjectCode(tilex, tiley);
    // Code 75, for example, gives direction 3.
    return code >= 72 && code <= 79 ? code - 72 : -1;
}

int32_t AreaAt(int32_t tilex, int32_t tiley) {
    if (!OnMap(tilex, tiley) || mapplanes[PLANE_WALLS] == nullptr) return -1;
    int32_t area = MapSpot(tilex, tiley, PLANE_WALLS) - AREATILE;
    return ValidAreanumber(area) ? area : -1;
}

int32_t BearingTo(fixed fromx, fixed fromy, fixed tox, fixed toy) {
    // The y difference is reversed because map y grows southward while angles treat north as
    // positive.
    return atan2_appx(tox - fromx, fromy - toy);
}

int32_t BearingTo(const objtype* from, const objtype* to) {
    return BearingTo(from->x, from->y, to->x, to->y);
}

void SkipStates(objtype* ob, int32_t count) {
    // Stops early at a state without a successor.
    for (int32_t i = 0; i < count && ob->state->next != nullptr; i++) ob->state = ob->state->next;
    // Halved as in FrameStarts, so the actor is on the first tic of its new frame; a tictime of 70
    // gives 35.
    ob->ticcount = static_cast<int16_t>(ob->state->tictime >> 1);
    ob->shapenum = ob->state->shapenum + ob->shapeoffset;
}

}  // namespace zorv
