/*
 * Takes an actor from a fatal hit to the body or gibs it leaves behind. BeginEnemyFatality and
 * BeginPlayerFatality mark it as dying and choose a death state, after Vicious_Annihilation has
 * had the first chance to gib, vaporize or burn it. ActorDeath waits until the death animation
 * rests on its last frame, lets KillActor do the bookkeeping and has TurnActorIntoSprite put a
 * static in its place. Much passes through globals: new_ and LASTSTAT name the latest spawn and
 * must be used before the next one, and the gib settings in MISCVARS have to be put back after a
 * burst.
 */
#include <cstdlib>

#include "actors/damage.h"
#include "actors/enemies/collectors.h"
#include "actors/hazards/devices.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/state_table.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "net/game_kind.h"
#include "player/gifts.h"
#include "player/player_state.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/switches.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

namespace {

constexpr int32_t HIGHGUARDDROPCHANCE = 25;
constexpr uint32_t FL_DROPPED = FL_ACTIVE;  // a dropped item is active at once
constexpr uint32_t FL_BODYINACTORAT = FL_INACTORAT;
constexpr uint32_t FL_COLOUREDBODY = FL_INACTORAT | uint32_t{FL_COLOURED};
constexpr int32_t SNAKESPEEDUP = 0x500;
constexpr int32_t SNAKEEXPLOSIONTIME = 7000;
constexpr int32_t NMEEXPLOSIONTIME = 18;
constexpr int32_t LUDICROUSMESSAGE = 69;
constexpr int32_t TIMELIMITBONUS = 35;

// Info-plane codes under which a body in the air does not burst: it lies on something.
bool BodyRestsHere(int32_t tilex, int32_t tiley) {
    word info = MapSpot(tilex, tiley, PLANE_INFO);
    return info == 1 || (info >= 4 && info <= 9) || DiskAt(tilex, tiley) != nullptr;
}

bool IsConsolePlayersActor(thing_t* attacker) {
    // Without the null test an empty player slot would compare equal to a null attacker, and a
    // kill by nobody would earn the console player points.
    return attacker != nullptr && attacker == PLAYER[consoleplayer];
}

void KeyActorKilled(objtype* ob) {
    if (!(ob->flags & FL_KEYACTOR)) return;
    if (--MISCVARS->KEYACTORSLEFT != 0) return;
    SpawnNewObj(ob->tilex, ob->tiley, &s_timekeeper, inertobj);
    new_->flags |= FL_ACTIVE;
    MakeActive(new_);
}

void DropItems(objtype* ob) {
    if (ob->obclass == highguardobj && GameRNG() < HIGHGUARDDROPCHANCE)
        DropItemInEmptyTile(stat_mp40, ob->tilex, ob->tiley);
    if (ob->obclass == blitzguardobj && ob->temp3 != 0) {
        DropItemInEmptyTile(ob->temp3, ob->tilex, ob->tiley);
        // LASTSTAT is still the item just dropped, so its ammunition must be stored before
        // anything else spawns a static.
        LASTSTAT->ammo = static_cast<int8_t>(ob->temp2);
    }
}

// The snake is a chain: whatever leads from the head towards the tail, and target leads back. A
// lost body part is cut off by making the part before it the new SNAKEEND, which comes before the
// speed-up so that the loop no longer reaches the dead part. The head instead starts the
// explosions and its own death state.
void KillSnakePart(objtype* ob) {
    if (ob == SNAKEHEAD) {
        SpawnInertActor(ob->x, ob->y, ob->z);
        NewState(new_, &s_megaexplosions);
        new_->temp1 = SNAKEEXPLOSIONTIME;
        EXPLOSIONS = new_;
        NewState(ob, &s_darkmonkheaddie1);
        ob->dirchoosetime = 0;
        return;
    }
    if (objtype* before = AsActor(ob->target)) {
        before->whatever = nullptr;
        SNAKEEND = before;
    }
    NewState(ob, &s_explosion1);
    for (objtype* part = SNAKEHEAD; part != nullptr; part = AsActor(part->whatever))
        part->speed += SNAKESPEEDUP;
}

void SetGibFlags(boolean fulllight, boolean direct, int32_t gravity) {
    MISCVARS->fulllightgibs = fulllight;
    MISCVARS->directgibs = direct;
    MISCVARS->gibgravity = gravity;
}

// The newest actor before a burst, so that the burst's own particles can be found after it.
objtype* BurstStart() {
    return LASTACTOR;
}
void RaiseBurst(objtype* before) {
    // New actors join at the end of the list, so the burst is what follows before; a null before
    // means the list was empty and all of it is new. Each vertical momentum grows by half: 0x4000
    // becomes 0x6000.
    for (objtype* p = before != nullptr ? before->next : FIRSTACTOR; p != nullptr; p = p->next)
        p->momentumz += p->momentumz >> 1;
}

// A class without a death state, the wall gun, is blown apart: an explosion takes its place.
// A snake part has its own end, which taking it out of play starts.
void BlowUp(objtype* ob) {
    if (ob->obclass == b_darksnakeobj) {
        KillActor(ob);
        return;
    }
    SpawnInertActor(ob->x, ob->y, ob->z);
    NewState(new_, &s_explosion1);
    KillActor(ob);
    NewState(ob, &s_megaremove);
}

}  // namespace

boolean ludicrousgibs = false;

void DropItemInEmptyTile(int32_t item, int32_t tilex, int32_t tiley) {
    int32_t x = tilex, y = tiley;
    FindEmptyTile(&x, &y);
    SpawnStatic(x, y, item, 9);
    LASTSTAT->flags |= FL_DROPPED;
    MakeStatActive(LASTSTAT);
}

void KillActor(objtype* ob) {
    DropItems(ob);
    gamestate.killcount++;
    ob->flags &= ~(FL_SHOOTABLE | FL_BLOCKING);
    ob->flags |= FL_NOOCCUPY;
    if (actorat[ob->tilex][ob->tiley] == ob) actorat[ob->tilex][ob->tiley] = nullptr;
    // The snake branches off before the links are cleared, because KillSnakePart still needs
    // target to find the part before.
    if (ob->obclass == b_darksnakeobj) {
        KillSnakePart(ob);
        KeyActorKilled(ob);
        return;
    }
    ob->whatever = nullptr;
    if (ob->obclass != playerobj) ob->target = nullptr;
    if (ob->obclass != playerobj && ob->obclass != blitzguardobj) KeyActorKilled(ob);
}

void BeginEnemyFatality(objtype* ob, thing_t* attacker) {
    if (IsConsolePlayersActor(attacker) && ob->obclass <= wallopobj) {
        // Worth five times the class's starting hit points: a class that starts with 40 gives 200.
        // The time limit grows under the same condition, so classes after wallopobj bring neither.
        GivePoints(5 * starthitpoints[gamestate.difficulty][ob->obclass]);
        if (timelimitenabled) timelimit += TIMELIMITBONUS;
    }
    ob->flags |= FL_DYING;
    ob->soundhandle = -1;
    if (Vicious_Annihilation(ob, attacker)) return;

    switch (ob->obclass) {
        case patrolgunobj:
            if (ob->temp1 == -1) {
                NewState(ob, &s_robogrddie1);
            } else {
                NewState(ob, &s_gundie1);
                ob->flags &= ~FL_FULLBRIGHT;
            }
            return;
        case collectorobj: {
            // The player's number sits in dirchoosetime. A collector destroyed by anything but a
            // player is not reported to the battle code, so a new one is spawned here directly.
            objtype* by = AsActor(attacker);
            if (by != nullptr && by->obclass == playerobj)
                BATTLE_CheckGameStatus(battle_shot_deluder, by->dirchoosetime);
            else
                RespawnEluder();
            NewState(ob, &s_explosion1);
            SetGibFlags(true, false, GRAVITY / 2);
            SpawnParticles(ob, 0, 100);
            SetGibFlags(false, false, -1);
            return;
        }
        case blitzguardobj: {
            // The old state must be read before NewState replaces it, since its condition decides
            // the death: from s_blitzfakedead the guard struggles, from s_blitzplead4 it goes on
            // to s_blitzplead7, and otherwise, also with no state, it takes the ordinary death.
            int8_t cond = ob->state != nullptr ? ob->state->condition : 0;
            if (cond & SF_FAKING) {
                NewState(ob, &s_blitzstruggledie1);
            } else if (cond & SF_BEGGING) {
                NewState(ob, &s_blitzplead7);
            } else {
                UseBloodlessFrames(ob);
                NewState(ob, &s_blitzdie1);
            }
            ob->flags &= ~FL_FULLBRIGHT;
            return;
        }
        default: {
            const statetype* die = UpdateState(DIE, ob->obclass);
            if (die == nullptr) {
                BlowUp(ob);
                return;
            }
            UseBloodlessFrames(ob);
            NewState(ob, die);
            ob->flags &= ~FL_FULLBRIGHT;
        }
    }
}

void BeginPlayerFatality(objtype* ob, thing_t* attacker) {
    ob->flags |= FL_DYING;
    ob->flags &= ~(FL_NOFRICTION | FL_ELASTO | FL_GODMODE | FL_DOGMODE | FL_RIDING);
    playertype& ps = PLAYERSTATE[ob->dirchoosetime];
    ps.weapon = wp_none;
    if (BATTLEMODE) SD_PlaySoundRTP(SD_PLAYERTCDEATHSND + ps.player, ob->x, ob->y);
    if (Vicious_Annihilation(ob, attacker)) return;
    NewState(ob, &s_remotedie1);
    ob->flags &= ~FL_FULLBRIGHT;
}

// The order settles which end wins when several flags are set: gibs, then vaporizing, then
// burning. Below violence 2 a gibbing hit falls through to the other two, and false leaves the
// death to the caller. The gib branch does not call KillActor, whereas the other two take the
// actor out of play at once.
boolean Vicious_Annihilation(objtype* ob, thing_t* attacker) {
    if ((ob->flags & FL_GIBONDEATH) && gamestate.violence >= 2) {
        ob->shapeoffset = 0;
        ob->flags &= ~FL_FULLBRIGHT;
        NewState(ob, ob->obclass == playerobj ? &s_remoteguts1 : &s_guts1);
        SD_PlaySoundRTP(SD_ACTORSQUISHSND, ob->x, ob->y);
        if (gamestate.violence == 3) {
            MISCVARS->fulllightgibs = true;
            objtype* before = BurstStart();
            SpawnParticles(ob, 13, 4 + (GameRNG() & 7));
            RaiseBurst(before);
            MISCVARS->fulllightgibs = false;
            if (GameRNG() < 100 || ludicrousgibs) {
                SetGibFlags(true, true, GRAVITY / 2);
                SpawnSuperFatalityGibs(ob, attacker);
                SetGibFlags(false, false, -1);
            }
        }
        return true;
    }
    if (ob->flags & FL_VAPORIZE) {
        ob->flags &= ~FL_COLOURED;
        ob->flags |= FL_FULLBRIGHT;
        ob->shapeoffset = 0;
        ob->momentumx = ob->momentumy = ob->momentumz = 0;
        KillActor(ob);
        NewState(ob, &s_vaporized1);
        return true;
    }
    if (ob->flags & FL_BURNED) {
        KillActor(ob);
        ob->flags &= ~FL_COLOURED;
        ob->shapeoffset = 0;
        ob->momentumx = ob->momentumy = ob->momentumz = 0;
        NewState(ob, &s_skeleton1);
        SD_PlaySoundRTP(SD_ACTORBURNEDSND, ob->x, ob->y);
        return true;
    }
    return false;
}

// Throws one piece of each kind from 4 up to a rolled limit: a roll of 2 gives kinds 4, 5 and 6, a
// roll of 5 gives 4 to 9. For the two monk classes kind 6 is replaced by a second 5. With
// supergibflag set, a roll of 5 or ludicrousgibs adds a large shower first.
void SpawnSuperFatalityGibs(objtype* ob, thing_t* attacker) {
    int32_t r = GameRNG() % 6;
    int32_t n = r + 4;
    if (MISCVARS->supergibflag) {
        // Vicious_Annihilation has asked for direct gibs; the large shower turns that off, and the
        // old value must return before the single pieces below.
        boolean direct = MISCVARS->directgibs;
        if (r == 5 || ludicrousgibs) MISCVARS->directgibs = false;
        if (ludicrousgibs) {
            MISCVARS->randgibspeed = true;
            SpawnParticles(ob, 13, 75);
            MISCVARS->randgibspeed = false;
            SpawnParticles(ob, 13, 40);
        } else if (r == 5) {
            if (IsConsolePlayersActor(attacker)) {
                AddMessage("Ludicrous Gibs!", LUDICROUSMESSAGE);
                auto* by = static_cast<objtype*>(attacker);
                if (!(by->flags & FL_DOGMODE))
                    SD_Play(SD_PLAYERTCSND + PLAYERSTATE[by->dirchoosetime].player);
            }
            SpawnParticles(ob, 13, 40);
        }
        MISCVARS->directgibs = direct;
    }
    bool monk = ob->obclass == deathmonkobj || ob->obclass == dfiremonkobj;
    for (int32_t kind = 4; kind <= n; kind++) SpawnParticles(ob, monk && kind == 6 ? 5 : kind, 1);
}

void ActorDeath(objtype* ob) {
    switch (ob->obclass) {
        case b_zodavureobj:
            KillActor(ob);
            ob->temp1 = 5;
            ob->dirchoosetime = 5;
            ob->temp3 = 7;
            ob->temp2 = ob->dir;
            return;
        case b_robobossobj: {
            // KillActor nulls both links, so head and wheels are kept here and put back after it.
            thing_t* head = ob->whatever;
            thing_t* wheels = ob->target;
            if (objtype* h = AsActor(head)) {
                h->temp2 = 5;
                h->flags &= ~(FL_SHOOTABLE | FL_NMEPART | FL_BLOCKING);
                h->flags |= FL_NOFRICTION | FL_SECRETFOUND;
            }
            KillActor(ob);
            ob->whatever = head;
            ob->target = wheels;
            SpawnInertActor(ob->x, ob->y, ob->z);
            NewState(new_, &s_megaexplosions);
            new_->temp1 = NMEEXPLOSIONTIME;
            NewState(ob, &s_NMEdeathbuildup);
            return;
        }
        default:
            break;
    }
    // A state that leads to itself is the resting end of a death, such as s_blitzdead2. FL_DYING
    // is needed as well, because living loops like s_blitzstand also lead to themselves.
    if (ob->state == nullptr || ob->state->next != ob->state || !(ob->flags & FL_DYING)) return;
    // KillActor comes first: its item drop also moves LASTSTAT, which must name the body when it
    // is read below, and it frees the tile that the body then takes.
    KillActor(ob);
    TurnActorIntoSprite(ob);
    statobj_t* body = LASTSTAT;
    if (body != nullptr && body->z < nominalheight && !BodyRestsHere(body->tilex, body->tiley)) {
        objtype* before = BurstStart();
        SpawnParticles(ob, 13, gamestate.difficulty + 10);
        // The actor goes at the end of this tic; its gibs must not point at it.
        for (objtype* p = before != nullptr ? before->next : FIRSTACTOR; p != nullptr; p = p->next)
            if (p->whatever == ob) p->whatever = nullptr;
        // The tile must let go of the body first, or actorat would keep pointing at a removed
        // static.
        if (actorat[body->tilex][body->tiley] == body) actorat[body->tilex][body->tiley] = nullptr;
        RemoveStatic(body);
    }
}

void TurnActorIntoSprite(objtype* ob) {
    statobj_t* s = lastemptystat;
    if (s != nullptr) {
        RemoveFromFreeStaticList(s);
    } else {
        s = static_cast<statobj_t*>(Z_LevelMalloc(sizeof(statobj_t), PU_LEVELSTRUCT, nullptr));
        if (s == nullptr) Error("Z_LevelMalloc failed in TurnActorIntoSprite!");
    }

    if (ob->obclass == blitzguardobj && (ob->flags & (FL_PLEADING | FL_KEYACTOR)) &&
        (ob->flags & FL_DYING))
        MISCVARS->NUMBEGGINGDARSKS = 0;
    // Mates whose state has no think cannot leave it by themselves. T_AutoRealign of the guard
    // they follow would put them back on the path, but a dead guard never gets there, so it is
    // done here.
    if (ob->obclass == roboguardobj && (ob->flags & FL_DYING) && ValidAreanumber(ob->areanumber))
        for (objtype* mate = firstareaactor[ob->areanumber]; mate != nullptr;
             mate = mate->nextinarea)
            if (mate != ob && mate->obclass == roboguardobj && !(mate->flags & FL_DYING) &&
                mate->state != nullptr && mate->state->think == nullptr)
                NewState(mate, UpdateState(PATH, roboguardobj));

    *s = statobj_t{};
    s->which = SPRITE;
    s->shapenum = ob->shapenum;
    s->whichstat = static_cast<int16_t>(statcount++);
    s->x = ob->x;
    s->y = ob->y;
    s->z = ob->z;
    s->tilex = static_cast<byte>(ob->x >> 16);
    s->tiley = static_cast<byte>(ob->y >> 16);
    s->visspot = &spotvis[s->tilex][s->tiley];
    s->itemnumber = static_cast<stat_t>(-1);
    s->linked_to = -1;
    s->areanumber = static_cast<int16_t>(MapSpot(s->tilex, s->tiley, PLANE_WALLS) - AREATILE);
    s->flags = FL_BODYINACTORAT;
    if (ob->obclass == playerobj && (ob->flags & FL_COLOURED)) {
        s->flags = FL_COLOUREDBODY;
        // The body of a coloured player carries its uniform colour in hitpoints.
        s->hitpoints = static_cast<int16_t>(PLAYERSTATE[ob->dirchoosetime].uniformcolor);
    }
    AddStatic(s);
    if (s->areanumber >= 0 && s->areanumber < NUMAREAS && areabyplayer[s->areanumber]) {
        s->flags |= FL_ACTIVE;
        MakeStatActive(s);
    }
    if (ob->state != &s_guts12) actorat[ob->tilex][ob->tiley] = s;
    ob->state = nullptr;
}

}  // namespace zorv
