/*
 * Runs the player's actor tic by tic, alive, dying or dead, and carries out the use button.
 * T_Player is the hub: it moves the player, runs the shared per-tic checks, picks the animation,
 * then handles weapon change, use and attack in that order. Script-driven states such as the
 * scratch, the lick and cutting free have thinks of their own, which step attackframe and
 * attackcount in the player's record and call CheckPlayerSpecials themselves. Either can change
 * the actor's state midway, so several callers compare states or test IsDying before going on.
 */
#include "player/player_think.h"

#include <cstdlib>

#include "actors/damage.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/spawning.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/random.h"
#include "battle/battle.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/live_voice.h"
#include "player/items.h"
#include "player/player_move.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "world/animated_walls.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

constexpr int32_t TAGGEDDOWNTICS = 13;
constexpr int32_t BATCHARGESOUNDAT = 20;
// The strike comes when batblast passes this value, so on the 105th tic of holding.
constexpr int32_t FULLCHARGE = 104;
constexpr int32_t GROWLBLOCK = 16;

// True for the states flagged SF_DOGSTATE. The sprite sets differ, so Animate must not put such an
// actor into s_player or the walking states.
bool InDogState(const objtype* ob) {
    return ob->state->condition & SF_DOGSTATE;
}

bool Moving(const objtype* ob) {
    return ob->momentumx != 0 || ob->momentumy != 0;
}

// Chooses between standing and walking from the momentum, after any hit frame has run out. It
// changes state only when the present one does not fit, since entering s_remotemove1 every tic
// would hold the walk on its first frame.
void Animate(objtype* ob) {
    if (ob->flags & FL_HIT) {
        if (ob->ticcount == 0) {
            if (!InDogState(ob)) NewState(ob, &s_player);
            ob->flags &= ~FL_HIT;
        }
        return;
    }
    if (InDogState(ob)) {
        // Entering the same state again holds the dog on its current frame. s_dogwait is left out
        // so that its 50 tics can run down and lead back to s_serialdog.
        if (!Moving(ob) && ob->state != &s_dogwait) NewState(ob, ob->state);
        return;
    }
    if (Moving(ob)) {
        if (!(ob->state->condition & SF_WALKING)) NewState(ob, &s_remotemove1);
    } else if (ob->state != &s_player) {
        NewState(ob, &s_player);
    }
}

// The bat and the dog charge while the button is held and strike on release or at full charge.
void Attack(objtype* ob, playertype& p, bool eluder) {
    // buttonheld is the button on the tic before and buttonstate is the button now, so held
    // without pressed marks the tic of release.
    bool held = p.buttonheld[bt_attack];
    bool charger = p.weapon == wp_bat || (p.weapon == wp_dog && !eluder);
    if (!p.buttonstate[bt_attack]) {
        if (charger && held) {
            if (p.weapon == wp_bat) SD_StopSound(ob->soundhandle);
            // A release strikes with whatever charge was reached; the count is cleared here so
            // that the next press starts from nothing.
            p.batblast = 0;
            Cmd_Fire(ob);
        }
        return;
    }
    // The dog of an eluder game does not charge; it bites on every tic the button is down.
    if (eluder) {
        Cmd_Fire(ob);
        return;
    }
    if (charger) {
        p.batblast++;
        if (p.weapon == wp_bat) {
            if (p.batblast == BATCHARGESOUNDAT)
                ob->soundhandle = SD_PlaySoundRTP(SD_EXCALIBUILDSND, ob->x, ob->y);
        } else if (p.batblast % GROWLBLOCK == 0) {
            // The growl sounds at 16, 32 and so on up to 96, its pitch climbing with the charge:
            // 16 * 8 - 840 is -712, and 96 * 8 - 840 is -72.
            SD_PlayPitchedSound(SD_DOGMODEPREPBLASTSND, 255, p.batblast * 8 - 840);
        }
        if (p.batblast > FULLCHARGE) {
            SD_PlaySoundRTP(p.weapon == wp_bat ? SD_EXCALIBLASTSND : SD_DOGMODEBLASTSND, ob->x,
                            ob->y);
            Cmd_Fire(ob);
        }
        return;
    }
    // This weapon fires once for each press; the others that do not charge call Cmd_Fire on every
    // tic the button is down.
    if (p.weapon == wp_split && held) return;
    if (p.weapon == wp_kes) SD_PlaySoundRTP(SD_GRAVBUILDSND, ob->x, ob->y);
    Cmd_Fire(ob);
}

}  // namespace

bool UseJumps() {
    return usejump && !SharedSimulation();
}

void CheckPlayerSpecials(objtype* ob) {
    playertype* p = &PlayerStateOf(*ob);
    if (networkgame) CheckRemoteRecording(ob, p);
    CheckTemp2Codes(ob, p);
    // A dying player still gets the recording check and the height codes, because T_Player calls
    // this in its dying branch too. The special sounds and the power-up timers are for the living.
    if (IsDying(ob)) return;
    CheckSpecialSounds(ob, p);
    CheckProtectionsAndPowerups(ob, p);
}

void T_Player(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    if (IsDying(ob)) {
        CheckPlayerSpecials(ob);
        PlayerMove(ob);
        // Only a state with tictime 0 counts as still, so a body that stops moving early plays its
        // death frames through to s_remotedead or s_remoteguts12. A falling player does not wait
        // for that.
        bool still = ob->momentumx == 0 && ob->momentumy == 0 && ob->momentumz == 0 &&
                     ob->state->tictime == 0;
        if (p.falling || still) {
            bool guts = ob->state == &s_remoteguts12;
            KillActor(ob);
            NewState(ob, guts ? &s_gutwait : &s_deadwait);
        }
        return;
    }

    Thrust(ob);
    // Moving can itself leave the player dying, and then nothing below may run, since Animate
    // would replace the death state.
    if (IsDying(ob)) return;
    const statetype* before = ob->state;
    CheckPlayerSpecials(ob);
    // A change of state alone does not end the tic: CheckSpecialSounds may have started s_doglick.
    // Only a change into dying does.
    if (ob->state != before && IsDying(ob)) return;

    Animate(ob);
    // On a player this flag means that a tag has just been passed on. Switch_Who_Is_It_For_Tag
    // sets it, and here it is traded for the tics in which the hand goes down.
    if (ob->flags & FL_SECRETFOUND) {
        ob->flags &= ~FL_SECRETFOUND;
        p.weapondowntics = TAGGEDDOWNTICS;
    }

    CheckWeaponStates(ob);
    int32_t num = ob->dirchoosetime;
    bool guns = !BATTLEMODE || gamestate.PlayerHasGun[num];
    if (guns) {
        if (p.weapondowntics == 1)
            BringUpNextWeapon(ob, &p);
        else
            CheckWeaponChange(ob);
    } else if (gamestate.battlemode == battle_Hunter && p.weapondowntics == 1) {
        // A hunter-game player without a gun takes the new weapon at once when the old one is
        // down, with the charge and script fields cleared so that nothing carries over.
        p.weapon = p.new_weapon;
        p.weapondowntics = 0;
        p.batblast = 0;
        p.attackframe = 0;
        p.weaponframe = 0;
    }

    // Called on every tic the button is down; Cmd_Use sorts a fresh press from a held one.
    if (p.buttonstate[bt_use]) Cmd_Use(ob);
    // No attack starts while a weapon is going down or coming up.
    if (p.weapondowntics != 0 || p.weaponuptics != 0) return;

    bool eluder = p.weapon == wp_dog && gamestate.SpawnEluder;
    // The dog may bite even where the battle rules give this player no gun.
    if (guns || p.weapon == wp_dog) Attack(ob, p, eluder);
}

}  // namespace zorv

namespace zorv {

int32_t PlayerRecording = -1;
int32_t dyingvolume = 255;
boolean AreJumping;
int32_t oldzval;

namespace {

// With 65536 units to a tile this is five eighths of a tile.
constexpr fixed kUseReach = 40960;  // how near a switch or column must be to the touch point
constexpr int32_t kMaskedSwitchReach = 32;
constexpr int32_t kJumpStep = 15;
constexpr int32_t kJumpNoTilt = 10;
constexpr int32_t kDogScratchLift = -0x40000;
constexpr int32_t kHeartbeatTics = 71;
constexpr int32_t kBreathTics = 106;
constexpr int32_t kSoundWait = 70;
constexpr int32_t kDeadSink = 36;
// Three quarters of a tile, tested on x and y separately, so the reach is a box and not a circle.
constexpr int32_t kTagReach = 0xC000;
// An eighth of a turn to either side, as Facing shows 512 units to a quarter turn.
constexpr int32_t kTagAngle = 256;
constexpr int32_t kTaggedHeight = 144;
constexpr int32_t kTaggedUpTics = 13;
constexpr int32_t kWeaponStep = 8;
constexpr uint32_t kColumnDone = 0x200;  // a push column that has reached its place
constexpr byte WALL_USED = 0x20;         // a switch or elevator switch has been used

// Gives the direction faced, the neighbouring tile that way and the middle of the edge shared with
// it. From tile (10, 20) at angle 300 the answer is north, tile (10, 19) and the touch point
// (10.5, 20.0). The limits 256, 768 and 1280 belong to the next direction round, while 1792 itself
// is still south.
int32_t Facing(const objtype* ob, int32_t& tx, int32_t& ty, fixed& touchx, fixed& touchy) {
    const int32_t angle = ob->angle;
    const fixed left = ob->tilex << FRACBITS;
    const fixed top = ob->tiley << FRACBITS;
    tx = ob->tilex;
    ty = ob->tiley;
    touchx = left + FRACUNIT / 2;
    touchy = top + FRACUNIT / 2;
    if (angle < 256 || angle > 1792) {
        tx++;
        touchx = left + FRACUNIT;
        return east;
    }
    if (angle < 768) {
        ty--;
        touchy = top;
        return north;
    }
    if (angle < 1280) {
        tx--;
        touchx = left;
        return west;
    }
    ty++;
    touchy = top + FRACUNIT;
    return south;
}

bool Near(fixed a, fixed b, fixed reach) {
    return std::abs(a - b) < reach;
}

bool WeaponAtRest(const playertype& p) {
    return p.weapondowntics == 0 && p.weaponuptics == 0;
}

void LocalMessage(const objtype* ob, const char* text, int32_t type) {
    if (ob == player) AddMessage(text, type);
}

// Needs an empty tile ahead and z above 0; a smaller z is higher up. Held use calls this every
// tic, and the other branch only clears AreJumping, so a step of 15 is taken at most on every
// second tic.
void StartJump(objtype* ob, word w) {
    if (!AreJumping && w == 0 && ob->z > 0) {
        oldzval = ob->z;
        ob->z -= kJumpStep;
        AreJumping = true;
        ob->momentumz += GRAVITY;
        donttilt = kJumpNoTilt;
    } else {
        AreJumping = false;
    }
}

void UseExitSwitch(objtype* ob, int32_t tx, int32_t ty) {
    // The next tile number shows the thrown switch, and it no longer equals elevatorstart + 1, so
    // Cmd_Use will not throw it twice.
    tilemap[tx][ty]++;
    if (ob == player && MapSpot(ob->tilex, ob->tiley, PLANE_OBJECTS) != ICON_EXIT1)
        playstate = ex_completed;
}

void UseElevatorSwitch(objtype* ob, thing_t* occupant, int32_t tx, int32_t ty) {
    if (occupant != nullptr && occupant->which == WALL)
        static_cast<wall_t*>(occupant)->flags |= WALL_USED;
    // The object plane under the player numbers the cars from 90, so a marker of 92 is elevator 2.
    // Anything else falls outside the range test.
    const int32_t elevator = MapSpot(ob->tilex, ob->tiley, PLANE_OBJECTS) - 90;
    // Only a player standing in a car works its switch.
    if (elevator >= 0 && elevator < _numelevators) OperateElevatorSwitch(ob, elevator, tx, ty);
}

// True means only that the actor was a column, even when it was out of reach, finished or bound to
// another direction. The first push fixes the direction for good as far as this test goes, since
// later ones must match column->dir.
bool PushColumn(objtype* ob, objtype* column, int32_t dir) {
    if (column->obclass != pillarobj) return false;
    if (!Near(column->x, ob->x, kUseReach) || !Near(column->y, ob->y, kUseReach)) return true;
    if ((column->flags & kColumnDone) || MapSpot(column->tilex, column->tiley, PLANE_INFO) != 0)
        return true;
    if (column->dir != nodir && column->dir != dir) return true;
    column->dir = static_cast<dirtype>(dir);
    ParseMomentum(column, dirangle8[dir]);
    SD_PlaySoundRTP(SD_PUSHWALLSND, column->x, column->y);
    column->flags |= FL_SECRETFOUND | FL_ENABLED;
    column->whatever = ob;
    gamestate.secretcount++;
    return true;
}

// The on and off pictures lie next to each other. A masked switch keeps its picture in the masked
// wall that the tile's low bits index; a solid one is the tile number itself.
void StepSwitchPicture(wall_t& sw, int32_t tx, int32_t ty, int32_t step) {
    if (sw.flags & SW_MASKED) {
        maskobjlist[tilemap[tx][ty] & TILE_PICMASK]->toptexture =
            static_cast<int16_t>(maskobjlist[tilemap[tx][ty] & TILE_PICMASK]->toptexture + step);
    } else {
        tilemap[tx][ty] = static_cast<word>(tilemap[tx][ty] + step);
    }
}

void UseWall(objtype* ob, wall_t& sw, int32_t tx, int32_t ty, fixed touchx, fixed touchy) {
    if (!(sw.flags & SW_SPAWNED)) {
        if (ob == player) PlayNoWaySound();
        return;
    }
    // Within the player's own tile the sideways distance to the middle of the edge is at most half
    // a tile, so it is the distance to the wall that decides: 0.7 of a tile away is too far, 0.6
    // is near enough.
    if (!Near(ob->x, touchx, kUseReach) || !Near(ob->y, touchy, kUseReach)) return;
    if ((sw.flags & SW_MASKED) && (ob->z < -kMaskedSwitchReach || ob->z > kMaskedSwitchReach))
        return;
    const char* text = nullptr;
    // An unlit switch can be turned on; only a linked one can be turned off again. Any other stays
    // on, and using it does nothing.
    if (!(sw.flags & SW_ON)) {
        sw.flags |= SW_ON | WALL_USED;
        StepSwitchPicture(sw, tx, ty, 1);
        text = "Switch turned on.";
    } else if (sw.flags & SW_LINKED) {
        sw.flags &= ~SW_ON;
        sw.flags |= WALL_USED;
        StepSwitchPicture(sw, tx, ty, -1);
        text = "Switch turned off.";
    } else {
        return;
    }
    // Plate numbers count from 1 and 0 means none, hence the minus one. The trigger is set to 1
    // for switching off as well as on.
    const int32_t plate = touchindices[tx][ty];
    if (plate > 0 && plate <= MAXTOUCHPLATES) TRIGGER[plate - 1] = 1;
    SD_PlaySoundRTP(SD_TOUCHPLATESND, ob->x, ob->y);
    LocalMessage(ob, text, MSG_GAME);
}

// An elevator's doors are doors like any other: the car's own door opens and shuts, the far
// door, held while the car is away, refuses. Using either also works the elevator.
void UseDoorTile(objtype* ob, const playertype& p, int32_t door) {
    // Every door gets the ordinary handling first; the rest concerns only doors that belong to an
    // elevator, whose eindex is not negative.
    OperateDoor(p.keys, door, ob == player);
    const doorobj_t& d = *doorobjlist[door];
    if (d.eindex < 0) return;
    // A locked one has already told the player which key it wants.
    const bool keyed = d.lock == LOCK_NONE || (d.lock >= LOCK_GOLD && d.lock <= LOCK_VAZIZO &&
                                               (p.keys & (1 << (d.lock - 1))));
    // Lock n asks for bit n - 1 of the keys, so lock 3 asks for 1 << 2, which is KEY_IRON.
    if (!keyed) return;
    const elevator_t& e = ELEVATOR[d.eindex];
    if ((door == e.door1 && e.state == ev_rad) || (door == e.door2 && e.state == ev_ras))
        LocalMessage(ob, "Elevator is on the way.", MSG_GAME);
    OperateElevatorDoor(door);
}

// One tic of a hand or paw script; the step's action runs when its count has run out.
// Returns the step reached, or null while the count runs.
const attack_t* StepScript(playertype& p, const weaptype& script, bool lick) {
    if (p.attackframe >= script.numattacks) {
        const int frame = static_cast<int>(p.attackframe);
        const int steps = static_cast<int>(script.numattacks);
        if (lick) Error("\n attackframe %d for DOGLICK gt numattacks %d", frame, steps);
        Error("\n attackframe %d for DOGSCRATCH gt numattacks %d", frame, steps);
    }
    // A count of 3 gives null on three calls, and the step is returned on the fourth.
    if (p.attackcount > 0) {
        p.attackcount--;
        return nullptr;
    }
    return &script.attackinfo[p.attackframe];
}

void NextStep(playertype& p, const weaptype& script) {
    p.attackframe++;
    // Past the last step nothing is loaded and attackframe equals numattacks. The caller must
    // leave the script before the next StepScript, which stops the game with an error on that
    // value.
    if (p.attackframe >= script.numattacks) return;
    p.weaponframe = script.attackinfo[p.attackframe].frame;
    p.attackcount = script.attackinfo[p.attackframe].mtics;
}

bool IsTagGame() {
    return BATTLEMODE && gamestate.battlemode == battle_Tag;
}

}  // namespace

void PlayNoWaySound() {
    if (locplayerstate != nullptr && locplayerstate->weapon == wp_dog) {
        SD_Play(SD_DOGMODEBITE2SND);
    } else if (locplayerstate != nullptr &&
               (locplayerstate->player == 1 || locplayerstate->player == 3)) {
        SD_Play(SD_PLAYERTBHURTSND);
    } else {
        SD_Play(SD_NOWAYSND);
    }
}

// Works through the possible targets in a fixed order and stops at the first that fits: the dog's
// scratch, then special tiles, push walls, doors, and last whatever occupies the tile faced.
void Cmd_Use(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    // The dog uses nothing yet; this starts the scratch, and T_DogUse calls back here when the paw
    // lands. The state is s_doguse by then, so that call passes this test and reaches the tile.
    if (p.weapon == wp_dog && ob->state != &s_doguse && ob->state != &s_dogwait &&
        WeaponAtRest(p)) {
        p.attackframe = 0;
        NewState(ob, &s_doguse);
        p.attackcount = DOGSCRATCH.attackinfo[0].mtics;
        p.weaponframe = DOGSCRATCH.attackinfo[0].frame;
        ob->momentumz = kDogScratchLift;
        return;
    }
    // This stands before the held test, so a player who is "it" and keeps use down reaches out
    // again after each s_tag. The tile ahead is still handled on the same tic.
    if (IsTagGame() && (ob->flags & FL_TAGGED)) NewState(ob, &s_tag);

    int32_t tx = 0;
    int32_t ty = 0;
    fixed touchx = 0;
    fixed touchy = 0;
    const int32_t dir = Facing(ob, tx, ty, touchx, touchy);
    if (!OnMap(tx, ty)) return;
    const word w = static_cast<word>(tilemap[tx][ty] & ~TILE_ABOVEPIC);
    if (w == elevatorstart + 6) return;

    // Everything below needs a fresh press; otherwise a held button would work the same door or
    // switch on every tic. Holding can only jump.
    if (p.buttonheld[bt_use]) {
        if (!BATTLEMODE && UseJumps()) StartJump(ob, w);
        return;
    }
    thing_t* occupant = actorat[tx][ty];
    if (w == elevatorstart + 1) {
        UseExitSwitch(ob, tx, ty);
        return;
    }
    // Has to come before the occupant tests, because a WALL may occupy this tile too and would go
    // to UseWall.
    if (w == elevatorstart + 5) {
        UseElevatorSwitch(ob, occupant, tx, ty);
        return;
    }
    if (occupant != nullptr && occupant->which == PWALL) {
        OperatePushWall(static_cast<pwallobj_t*>(occupant)->num, dir, ob == player);
        return;
    }
    if (IsDoorTile(tilemap[tx][ty])) {
        const int32_t door = tilemap[tx][ty] & TILE_PICMASK;
        if (door < doornum) UseDoorTile(ob, p, door);
        return;
    }
    if (occupant == nullptr) return;
    if (occupant->which == ACTOR) {
        PushColumn(ob, static_cast<objtype*>(occupant), dir);
        return;
    }
    if (occupant->which == WALL)
        UseWall(ob, *static_cast<wall_t*>(occupant), tx, ty, touchx, touchy);
}

void T_DeadWait(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    if (BATTLEMODE && gamestate.battlemode == battle_CaptureTheMorvek && (ob->flags & FL_TAGGED)) {
        // Clearing the flag makes the emblem go back once, though this think runs on every tic of
        // the wait.
        ob->flags &= ~FL_TAGGED;
        UpdateKills();
        ReturnEmblem(p.team);
    }
    // The view sinks one unit a tic, up to 36, and the old offset is kept equal to it.
    if (p.heightoffset < kDeadSink) p.heightoffset++;
    p.oldheightoffset = p.heightoffset;
    if (ob != player) return;
    UpdateLightLevel(ob->areanumber);
    // The local player's death is declared only once the body has stopped moving vertically,
    // unless it is falling.
    if (!p.falling && ob->momentumz != 0) return;
    if (BATTLEMODE) {
        playerdead = true;
    } else {
        playstate = ex_died;
    }
}

void T_Tag(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    CheckPlayerSpecials(ob);
    Thrust(ob);
    p.weaponheight =
        static_cast<int16_t>(p.weaponheight + (ob->ticcount >= 5 ? -kWeaponStep : kWeaponStep));
    // The touch counts only around the turn of the hand's movement, and not again once this reach
    // has tagged somebody.
    if (ob->ticcount < 2 || ob->ticcount > 7 || (ob->flags & FL_SECRETFOUND)) return;
    for (int32_t i = 0; i < numplayers; i++) {
        objtype* other = PLAYER[i];
        if (other == nullptr || other == ob) continue;
        if (!Near(other->x, ob->x, kTagReach) || !Near(other->y, ob->y, kTagReach)) continue;
        // Map y grows southward; angles count with y up.
        const int32_t toward = atan2_appx(other->x - ob->x, ob->y - other->y);
        // Takes the shorter way round the circle: with 2048 units, 2000 against 50 differs by
        // 1950, which becomes 98 and is within reach.
        int32_t off = std::abs(toward - ob->angle);
        if (off > FINEANGLES / 2) off = FINEANGLES - off;
        if (off > kTagAngle) continue;
        CheckTagGame(ob, other);
        return;
    }
}

// The two may come in either order; whichever carries FL_TAGGED becomes the tagger, actor1 if both
// do.
void CheckTagGame(objtype* actor1, objtype* actor2) {
    if (!IsTagGame()) return;
    SD_PlaySoundRTP(SD_GETBONUSSND, actor1->x, actor1->y);
    if (actor1->flags & FL_TAGGED) {
        Switch_Who_Is_It_For_Tag(actor1, actor2);
    } else if (actor2->flags & FL_TAGGED) {
        Switch_Who_Is_It_For_Tag(actor2, actor1);
    }
}

void Switch_Who_Is_It_For_Tag(objtype* tagger, objtype* victim) {
    playertype& t = PlayerStateOf(*tagger);
    if (!t.buttonstate[bt_use]) return;
    playertype& v = PlayerStateOf(*victim);
    // Every weapon slot gets the hand, the remembered ones too, so that no change back can bring
    // out a gun while the player is "it".
    v.weapon = v.missileweapon = v.new_weapon = wp_godhand;
    v.oldweapon = v.oldmissileweapon = wp_godhand;
    v.weaponheight = kTaggedHeight;
    v.weaponuptics = kTaggedUpTics;
    v.weapondowntics = 0;
    victim->flags |= FL_TAGGED;
    // Ends the matching in T_Tag and makes T_Player put the hand away.
    tagger->flags |= FL_SECRETFOUND;
    tagger->flags &= ~FL_TAGGED;
    UpdateKills();
    BATTLE_PlayerKilledPlayer(battle_player_tagged, tagger->dirchoosetime, victim->dirchoosetime);
}

void T_Free(objtype* ob) {
    // Only the single player is ever netted, so the player's own record is the local one.
    playertype& p = PlayerStateOf(*ob);
    if (ob->ticcount == 0) Thrust(ob);
    CheckPlayerSpecials(ob);
    if (StepScript(p, FREE, false) == nullptr) return;
    NextStep(p, FREE);
    // NETCAPTURED goes up as steps 4, 5, 6 and 7 are reached, four times in all. Reaching step 8
    // sets it to -2 and ends the script.
    if (p.attackframe >= 4 && p.attackframe <= 7) p.NETCAPTURED++;
    if (p.attackframe >= 8) {
        p.NETCAPTURED = -2;
        MISCVARS->NET_IN_FLIGHT = false;
        NewState(ob, &s_player);
        p.weapondowntics = static_cast<int16_t>(FREE.screenheight / 8);
    }
}

void T_DogUse(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    Thrust(ob);
    const statetype* before = ob->state;
    CheckPlayerSpecials(ob);
    // Another state means the scratch was broken off, and its script fields must not be stepped
    // any further.
    if (ob->state != before) return;
    const attack_t* step = StepScript(p, DOGSCRATCH, false);
    if (step == nullptr) return;
    if (step->attack == reset) {
        NewState(ob, &s_dogwait);
        p.weaponframe = 0;
        p.batblast = 0;
        p.attackframe = 0;
        return;
    }
    if (step->attack == at_pulltrigger) {
        // The button is usually still down from the press that began the scratch. Clearing the
        // held mark makes Cmd_Use treat this as a fresh press.
        p.buttonheld[bt_use] = false;
        Cmd_Use(ob);
    }
    NextStep(p, DOGSCRATCH);
}

void T_DogLick(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    Thrust(ob);
    const statetype* before = ob->state;
    CheckPlayerSpecials(ob);
    if (ob->state != before) return;
    const attack_t* step = StepScript(p, DOGLICK, true);
    if (step == nullptr) return;
    // s_doglick has tictime 0 and follows itself, so the script's reset step is what returns the
    // dog to its run.
    if (step->attack == reset) {
        NewState(ob, &s_serialdog);
        p.weaponframe = 0;
        p.attackframe = 0;
        return;
    }
    NextStep(p, DOGLICK);
}

void CheckSpecialSounds(objtype* ob, playertype* pstate) {
    playertype& p = *pstate;
    if (!BATTLEMODE && ob == player) {
        // A fifth of full health, rounded down: with 85 hit points the limit is 17, so the
        // heartbeat starts at 16.
        if (p.health < characters[p.player].hitpoints / 5) {
            if (gamestate.TimeCount % kHeartbeatTics == 0) {
                SD_PlayPitchedSound(SD_PLAYERDYINGSND, dyingvolume, 0);
                // The beats fade from 255 through 215, 175, 135 and 95 to 55 and stay there.
                // Recovering above the limit brings back full volume.
                if (dyingvolume > 80) dyingvolume -= 40;
            }
        } else {
            dyingvolume = 255;
        }
    }
    if ((ob->flags & (FL_GODMODE | FL_DOGMODE)) && WeaponAtRest(p)) {
        p.soundtime++;
        if (p.soundtime <= kSoundWait) return;
        const int32_t draw = GameRNG();
        // The longer the silence, the likelier a sound: the draw doubles with every 32 tics. At
        // soundtime 128 a draw of 219 passes (219 << 4 is 3504) and 218 does not; at 160 a draw of
        // 110 is enough.
        if ((draw << (p.soundtime / 32)) <= 3500) return;
        if (ob->flags & FL_GODMODE) {
            p.soundtime = 0;
            const int32_t r = GameRNG();
            const int32_t hum = r >= 160 ? SD_GODMODE1SND
                                : r < 80 ? SD_GODMODE3SND
                                         : SD_GODMODE2SND;
            SD_PlaySoundRTP(hum, ob->x, ob->y);
            return;
        }
        const bool resting = p.batblast == 0 && ob->momentumz == 0 &&
                             (ob->state == &s_serialdog || ob->state == &s_serialdog2 ||
                              ob->state == &s_serialdog3 || ob->state == &s_serialdog4);
        // The wait starts over even when the dog is too busy to lick.
        p.soundtime = 0;
        if (!resting) return;
        NewState(ob, &s_doglick);
        p.attackframe = 0;
        p.weaponframe = 0;
        // With a count of 0 StepScript returns the first step on its first call, unlike the
        // scratch, which loads that step's own count.
        p.attackcount = 0;
        const int32_t lick = GameRNG() < 128 ? SD_DOGMODEBITE2SND : SD_DOGMODEPANTSND;
        SD_PlaySoundRTP(lick, ob->x, ob->y);
        return;
    }
    // A mask replaces the coughing with steady breathing, so this returns before the gas is looked
    // at.
    if (ob->flags & FL_GASMASK) {
        if (gamestate.TimeCount % kBreathTics == 0) SD_PlaySoundRTP(SD_GASMASKSND, ob->x, ob->y);
        return;
    }
    if (MISCVARS->GASON) {
        p.soundtime++;
        if (p.soundtime <= kSoundWait) return;
        const int32_t draw = GameRNG();
        if ((draw << (p.soundtime / 32)) <= 2000) return;
        const bool deep = p.player == 1 || p.player == 3;
        SD_PlaySoundRTP(deep ? SD_PLAYERCOUGHFSND : SD_PLAYERCOUGHMSND, ob->x, ob->y);
        p.soundtime = 0;
    }
}

void CheckRemoteRecording(objtype* ob, playertype* pstate) {
    const int32_t number = ob->dirchoosetime;
    const bool pressed = pstate->buttonstate[bt_recordsound];
    const bool held = pstate->buttonheld[bt_recordsound];
    // One player records at a time; a press while another recording is active is ignored.
    if (pressed && !held && !SD_RecordingActive()) {
        SD_SetRecordingActive();
        PlayerRecording = number;
        if (number == consoleplayer) {
            SD_StartRecordingSound();
            UpdateClientControls();
        }
    } else if (!pressed && held && PlayerRecording == number) {
        // Only the release by the player who holds the recording comes here. Each machine clears
        // the holder, but sound capture stops only on the holder's own.
        if (number == consoleplayer) SD_StopRecordingSound();
        SD_ClearRecordingActive();
        PlayerRecording = -1;
        UpdateClientControls();
    }
}

}  // namespace zorv
