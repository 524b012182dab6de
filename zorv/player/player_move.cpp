/*
 * Carries a player through one tic on the map. Thrust runs the step: PlayerMove applies momentum,
 * turning and view pitch, then the tile checks react to what lies at the new position. Those
 * checks leave their result in temp2, momentumz and whatever, and CheckTemp2Codes, called
 * separately, turns the first two into height, with z growing downward. The pitch code works on a
 * scale where 512 is level and steers the view toward the player's horizon value.
 */
#include "player/player_move.h"

#include <algorithm>
#include <cstdlib>

#include "actors/damage.h"
#include "actors/hazards/devices.h"
#include "actors/movement.h"
#include "actors/state_driver.h"
#include "actors/states.h"
#include "base/fixed.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "player/controls.h"
#include "player/items.h"
#include "player/upcalls.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/trig_tables.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/spawn_locations.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

int32_t donttilt;
int32_t iG_playerTilt;

namespace {

constexpr int32_t FLYSPEED = 350000;
constexpr int32_t FALLHORIZON = 427;
constexpr int32_t TILTSTEP = 150;
constexpr int32_t HORIZONSTEP = 20;
constexpr int32_t LOOKOFFSET = 80;
constexpr int32_t MAXYZANGLE = 455;
constexpr int32_t BUMPSPEED = 10240;
constexpr int32_t BUMPSPEED2D = 15360;
constexpr int32_t ITEMREACH = 0x8000;
constexpr int32_t ITEMHEIGHTREACH = 36;
constexpr int32_t PLATEREACH = 4;
constexpr int32_t STEPOFFSPEED = 40000;
constexpr int32_t PITDAMAGE = 10;
constexpr int32_t POWERUPTRANSFORMTIME = 2106;
constexpr uint32_t EMBLEMFLAGS = 0x10400000;  // a collect item, active
constexpr int32_t EMBLEMKIND = 9;
constexpr int32_t SECRETEXITINFO = 0xE4;
constexpr int32_t NOTICEMESSAGE = 69;  // a stacking notice

const std::array<int32_t, NUMCHARACTERS> PlayerSnds = {
    SD_PLAYERTCSND, SD_PLAYERTBSND, SD_PLAYERDWSND, SD_PLAYERLNSND, SD_PLAYERIPFSND,
};

bool InDogState(const objtype* ob) {
    return ob->state != nullptr && (ob->state->condition & SF_DOGSTATE);
}

bool WeaponChanging(const playertype& p) {
    return p.weapondowntics != 0 || p.weaponuptics != 0;
}

}  // namespace

// team ^ 1 swaps 0 and 1, so this holds for two teams numbered that way. The new static is read
// from LASTSTAT right after the spawn and keeps the number of its base in hitpoints.
void ReturnEmblem(int32_t team) {
    int32_t other = team ^ 1;
    SpawnStatic(TEAM[other].tilex, TEAM[other].tiley, stat_collector, EMBLEMKIND);
    statobj_t* emblem = LASTSTAT;
    if (emblem == nullptr) return;
    emblem->flags |= EMBLEMFLAGS;
    emblem->hitpoints = static_cast<int16_t>(other);
    MakeStatActive(emblem);
}

namespace {

// True when the carried emblem reached home; the battle may then be over.
bool CheckEmblemHome(objtype* ob, playertype& pstate) {
    if (gamestate.battlemode != battle_CaptureTheMorvek || !(ob->flags & FL_TAGGED)) return false;
    const teamtype& home = TEAM[pstate.team];
    if (ob->tilex != home.tilex || ob->tiley != home.tiley) return false;
    if (ob == player) SD_Play(PlayerSnds[pstate.player]);
    // If the battle reports an event, the carrier's flag and the emblem stay as they are.
    // Otherwise play goes on, so the flag is cleared and the emblem put back at the other base.
    if (BATTLE_CheckGameStatus(battle_captured_morvek, ob->dirchoosetime) != battle_no_event)
        return true;
    ob->flags &= ~FL_TAGGED;
    UpdateKills();
    ReturnEmblem(pstate.team);
    return true;
}

// touchindices holds the plate number plus one, leaving 0 for no plate: a value of 3 means
// TRIGGER[2] and touchplate[2]. A player more than PLATEREACH off the floor does not press it.
// Sound and message need TRIGGER still clear, which keeps them from repeating on each tic the
// player stands there while it is set.
void CheckTouchplate(objtype* ob) {
    int32_t index = touchindices[ob->tilex][ob->tiley];
    if (index == 0 || std::abs(ob->z - nominalheight) > PLATEREACH) return;
    if (!TRIGGER[index - 1]) {
        const touchplatetype* plate = touchplate[index - 1];
        if (plate == nullptr || plate->complete) {
            SD_PlaySoundRTP(SD_BADTOUCHSND, ob->x, ob->y);
        } else {
            SD_PlaySoundRTP(SD_TOUCHPLATESND, ob->x, ob->y);
            if (ob == player) AddMessage("Touchplate triggered.", NOTICEMESSAGE);
        }
    }
    TRIGGER[index - 1] = 1;
}

void CheckItems(objtype* ob, playertype& pstate) {
    statobj_t* s = sprites[ob->tilex][ob->tiley];
    if (s == nullptr) return;
    if (std::abs(s->x - ob->x) >= ITEMREACH || std::abs(s->y - ob->y) >= ITEMREACH ||
        std::abs(s->z - ob->z) >= ITEMHEIGHTREACH)
        return;
    bool changing = WeaponChanging(pstate);
    // weaponx and weapony block pickups on one tile until Thrust sees the player on another and
    // zeroes them. Without this, a weapon dropped there would be taken back at once.
    bool ondropped = pstate.weaponx == ob->tilex && pstate.weapony == ob->tiley;
    if ((s->flags & FL_GETTABLE) && !((s->flags & FL_WEAPON) && changing) && !ondropped) {
        GetBonus(ob, s);
        if (changing) {
            pstate.weaponframe = 0;
            pstate.batblast = 0;
            pstate.attackframe = 0;
            NewState(ob, InDogState(ob) ? &s_serialdog : &s_player);
        }
        return;
    }
    // Setting temp2 makes the fall start once; CheckTemp2Codes then carries it on. Horizontal
    // momentum is dropped so the player goes straight down. whatever remembers the pit, so that
    // CheckLeftWhatever can make it active again when the player is out of range.
    if (s->itemnumber == stat_pit && ob->temp2 != HEIGHT_PITFALL && !(ob->flags & FL_MERCURY)) {
        ob->temp2 = HEIGHT_PITFALL;
        ob->momentumx = ob->momentumy = 0;
        ob->momentumz = GRAVITY;
        if (ob->whatever == nullptr) {
            ob->whatever = s;
            SD_PlaySoundRTP(SD_PITTRAPSND, ob->x, ob->y);
            s->shapenum = stats[stat_pit].picnum + 1;
            MakeStatInactive(s);
        }
    } else if (s->itemnumber == stat_heatgrate && !IsDying(ob) && !(ob->flags & FL_ASBESTOS)) {
        DamageThing(ob, 1);
        Collision(ob, s, 0, 0);
        ReportIfPlayerKilled(ob);
    }
}

// Lets go of the thing in whatever once the player is out of its reach. The limits are wider than
// those in CheckItems, which needs less than half a tile and less than 36 in height, so a pit
// entered on this tic is not left on the same tic. A rider gets 0x9000, nine sixteenths of a tile.
void CheckLeftWhatever(objtype* ob) {
    thing_t* w = ob->whatever;
    if (w == nullptr) return;
    objtype* ride = AsActor(w);
    statobj_t* stat = w->which == SPRITE ? static_cast<statobj_t*>(w) : nullptr;
    int32_t wx, wy, wz;
    if (ride != nullptr) {
        wx = ride->x, wy = ride->y, wz = ride->z;
    } else if (stat != nullptr) {
        wx = stat->x, wy = stat->y, wz = stat->z;
    } else {
        return;
    }
    int32_t range = (ob->flags & FL_RIDING) ? 0x9000 : 0x8000;
    if (std::abs(ob->x - wx) <= range && std::abs(ob->y - wy) <= range &&
        std::abs(ob->z - wz) <= 64)
        return;
    if (ride != nullptr && (ride->obclass == bladeobj || ride->obclass == diskobj)) {
        ride->whatever = nullptr;
        ob->flags &= ~FL_RIDING;
    } else if (ob->temp2 == HEIGHT_RISING) {
        ob->temp2 = HEIGHT_RETURNING;
    } else if (ob->z < nominalheight) {
        // A z smaller than nominalheight is above the floor. This downward push starts the fall
        // and gravity in CheckTemp2Codes does the rest.
        ob->momentumz = STEPOFFSPEED;
    } else if (stat != nullptr) {
        MakeStatActive(stat);
        SetNormalHorizon(ob);
    }
    ob->whatever = nullptr;
}

// In a battle, ICON_EXIT2 sends whichever player reaches it back to the start. Otherwise just the
// local player can end the level, and the tests run in order of precedence.
void CheckExits(objtype* ob) {
    int32_t icon = MapSpot(ob->tilex, ob->tiley, PLANE_OBJECTS);
    if (BATTLEMODE) {
        if (icon == ICON_EXIT2) Move_Player_From_Exit_To_Start(ob);
        return;
    }
    if (ob != player) return;
    if (icon == ICON_EXIT2)
        playstate = ex_completed;
    else if ((MapSpot(ob->tilex, ob->tiley, PLANE_INFO) >> 8) == SECRETEXITINFO)
        playstate = ex_secretdone;
    else if (icon == ICON_EXIT1)
        playstate = ex_secretlevel;
}

// y steps toward `want` by TILTSTEP and takes it once it is close.
int32_t TiltToward(int32_t y, int32_t want) {
    // A gap under 300 closes in one call, because the step then ends less than TILTSTEP from the
    // goal, on either side. From 512 toward 1000 the values run 662, 812, 1000.
    if (y == want) return y;
    y += y < want ? TILTSTEP : -TILTSTEP;
    return std::abs(want - y) < TILTSTEP ? want : y;
}

int32_t ClampHorizon(int32_t h) {
    return std::clamp(h, HORIZONMIN, HORIZONMAX);
}

bool IsWallTile(int32_t x, int32_t y) {
    return OnMap(x, y) && tilemap[x][y] != 0;
}

}  // namespace

// The speed lasts one tic: CheckTemp2Codes zeroes momentumz after a flying step, so the player
// hovers once the buttons are released. With both held, down wins as the later assignment.
void CheckFlying(objtype* ob, playertype* pstate) {
    if (!(ob->flags & FL_MERCURY)) return;
    if (pstate->buttonstate[bt_lookup] || CYBERLOOKUP) ob->momentumz = -FLYSPEED;
    if (pstate->buttonstate[bt_lookdown] || CYBERLOOKDOWN) ob->momentumz = FLYSPEED;
}

void PlayerMove(objtype* ob) {
    playertype& pstate = PlayerStateOf(*ob);
    CheckFlying(ob, &pstate);
    ActorMovement(ob);
    // anglefrac is a fine angle with 16 bits of fraction, and the mask is one full turn. Turning
    // by 0x20000 from 0x7FF0000 gives 0x8010000, which wraps to 0x10000, angle 1.
    pstate.anglefrac = (pstate.anglefrac + pstate.angle) & 0x7FFFFFF;
    ob->angle = static_cast<int16_t>(pstate.anglefrac >> 16);
    ob->dir = static_cast<dirtype>(angletodir[ob->angle]);
    if (ob == player) UpdateLightLevel(ob->areanumber);
    if (donttilt > 0)
        donttilt--;
    else
        PlayerTiltHead(ob);

    if (MapSpot(ob->tilex, ob->tiley, PLANE_INFO) == INFO_SKYWINDOW && !IsDying(ob)) {
        // Open to the void below: the fall kills.
        pstate.health = 0;
        pstate.falling = 1;
        // Players in these modes are killed and given a death state directly; for the others that
        // is left to Collision. FL_DYING is set before the report, which acts on dying players
        // alone.
        if ((ob->flags & (FL_GODMODE | FL_DOGMODE)) || gamestate.battlemode == battle_Eluder ||
            godmode) {
            KillActor(ob);
            NewState(ob, &s_remotedie1);
        } else {
            Collision(ob, nullptr, 0, 0);
        }
        ob->flags |= FL_DYING;
        ReportIfPlayerKilled(ob);
    }
}

// The order matters. An emblem brought home ends the step at once, as the battle may be over. The
// weapon tile is cleared before CheckItems reads it. CheckExits comes last because in a battle it
// can move the player to another tile, while the other checks belong to the tile just reached.
void Thrust(objtype* ob) {
    playertype& pstate = PlayerStateOf(*ob);
    PlayerMove(ob);
    if (CheckEmblemHome(ob, pstate)) return;
    if (pstate.weaponx != ob->tilex || pstate.weapony != ob->tiley)
        pstate.weaponx = pstate.weapony = 0;
    CheckTouchplate(ob);
    CheckItems(ob, pstate);
    CheckLeftWhatever(ob);
    CheckExits(ob);
}

// Tries the step along y alone, then along x alone, and zeroes the momentum of the axis given up.
// Where both would work, y wins. If neither does, the player stops.
void PlayerSlideMove(objtype* ob) {
    int32_t tryz = ob->z + (ob->momentumz >> 16);
    if (ActorTryMove(ob, ob->x, ob->y + ob->momentumy, tryz)) {
        if (ob->momentumx > BUMPSPEED) SD_PlaySoundRTP(SD_HITWALLSND, ob->x, ob->y);
        ob->momentumx = 0;
    } else if (ActorTryMove(ob, ob->x + ob->momentumx, ob->y, tryz)) {
        if (ob->momentumy > BUMPSPEED) SD_PlaySoundRTP(SD_HITWALLSND, ob->x, ob->y);
        ob->momentumy = 0;
    } else {
        if (FindDistance(ob->momentumx, ob->momentumy) > BUMPSPEED2D)
            SD_PlaySoundRTP(SD_HITWALLSND, ob->x, ob->y);
        ob->momentumx = ob->momentumy = 0;
    }
}

void Move_Player_From_Exit_To_Start(objtype* ob) {
    playertype& pstate = PlayerStateOf(*ob);
    if (actorat[ob->tilex][ob->tiley] == ob) actorat[ob->tilex][ob->tiley] = nullptr;
    ob->tilex = static_cast<byte>(FIRST.x);
    ob->tiley = static_cast<byte>(FIRST.y);
    ob->x = (FIRST.x << 16) + 0x8000;
    ob->y = (FIRST.y << 16) + 0x8000;
    int32_t area = MapSpot(FIRST.x, FIRST.y, PLANE_WALLS) - AREATILE;
    if (area != ob->areanumber) {
        RemoveFromArea(ob);
        ob->areanumber = static_cast<byte>(area);
        MakeLastInArea(ob);
    }
    ob->z = StartHeight(FIRST.x, FIRST.y);
    ConnectAreas();
    // Keeps the view's angle relative to the direction of travel, now counted from the start's
    // facing. With a view of 600, a travel angle of 512 and FIRST.dir 1, whose facing is 0, the
    // result is 600 - 512 - 512 + 512 = 88.
    ob->angle = static_cast<int16_t>(
        (ob->angle - FIRST.dir * 512 - atan2_appx(ob->momentumx, ob->momentumy) + 512) &
        (FINEANGLES - 1));
    ob->dir = static_cast<dirtype>(angletodir[ob->angle]);
    // PlayerMove derives the angle from anglefrac, so without this the next tic would turn the
    // view back to the old heading.
    pstate.anglefrac = ob->angle << 16;
    pstate.angle = 0;
    // Living players already on the start tile are crushed. Their health is zeroed both in the
    // actor and in the player state, and the newcomer claims the actorat entry after the loop.
    for (int32_t p = 0; p < numplayers && p < MAXPLAYERS; p++) {
        objtype* other = PLAYER[p];
        if (other == nullptr || other == ob || IsDying(other)) continue;
        if (other->tilex != ob->tilex || other->tiley != ob->tiley) continue;
        other->hitpoints = 0;
        PLAYERSTATE[p].health = 0;
        other->flags |= FL_GIBONDEATH;
        Collision(other, ob, 0, 0);
        BATTLE_PlayerKilledPlayer(battle_kill_by_crushing, ob->dirchoosetime, p);
    }
    actorat[ob->tilex][ob->tiley] = ob;
}

// Applies one tic of vertical motion, then one step of the eye-height change in temp2. Pit falls
// and climbs return early, since the floor clamp further down would lift the player out of the pit
// at once.
void CheckTemp2Codes(objtype* ob, playertype* pstate) {
    if (ob->temp2 == HEIGHT_PITFALL) {
        int32_t floor = maxheight - 8;
        if (ob->z < floor) {
            int32_t momz = ob->momentumz;
            ob->momentumz += GRAVITY;
            ob->z += momz >> 16;
            if (ob->z >= floor) {
                ob->z = floor;
                ob->momentumz = 0;
                if (!IsDying(ob)) {
                    DamageThing(ob, PITDAMAGE);
                    Collision(ob, nullptr, 0, 0);
                    ReportIfPlayerKilled(ob);
                }
            }
        }
        // Any horizontal momentum at the bottom starts the climb. Here momentumz counts whole
        // units per tic, not 16-bit fixed point: at -2, a pit 30 deep takes 15 tics.
        if (ob->z == floor && (ob->momentumx != 0 || ob->momentumy != 0)) {
            ob->temp2 = HEIGHT_PITCLIMB;
            ob->momentumz = -2;
        }
        return;
    }
    if (ob->temp2 == HEIGHT_PITCLIMB) {
        ob->z += ob->momentumz;
        if (ob->z <= nominalheight) {
            ob->z = nominalheight;
            ob->temp2 = pstate->heightoffset != 0 ? HEIGHT_RETURNING : HEIGHT_NORMAL;
            ob->momentumz = 0;
        }
        return;
    }

    int32_t oldz = ob->z;
    if (ob->flags & FL_MERCURY) {
        if (ob->z != nominalheight && !IsPlatform(MapSpot(ob->tilex, ob->tiley, PLANE_INFO)) &&
            DiskAt(ob->tilex, ob->tiley) == nullptr) {
            // The bob repeats after 32 tics, as 32 * 64 = 2048 is a full turn. A sine of 65536
            // would give an offset of 4.
            int64_t bob = int64_t{0x4000} * sintable[(oldpolltime & 31) * 64];
            pstate->heightoffset = static_cast<int16_t>(bob >> 28);
        }
        // Adding 0x8000 makes both directions equal: FLYSPEED gives 5 and -FLYSPEED gives -5,
        // where a plain shift would give 5 and -6.
        ob->z += (ob->momentumz + 0x8000) >> 16;
        ob->momentumz = 0;
    } else {
        int32_t momz = ob->momentumz;
        ob->momentumz += GRAVITY;
        ob->z += momz >> 16;
    }
    if (ob->z >= nominalheight) {
        ob->z = nominalheight;
        ob->momentumz = 0;
        // This block also runs on each tic spent standing, so oldz is needed to tell a landing
        // from that.
        if (oldz < nominalheight && !(ob->flags & FL_RIDING))
            SD_PlaySoundRTP(SD_PLAYERLANDSND, ob->x, ob->y);
        if (!(ob->flags & FL_ELASTO)) ob->flags &= ~FL_NOFRICTION;
    }
    if (oldz + pstate->playerheight < 1) {
        ob->momentumz = 0;
        ob->z = 1 - pstate->playerheight;
    }

    int32_t& offset = pstate->oldheightoffset;
    auto h = [&](int32_t value) { pstate->heightoffset = static_cast<int16_t>(value); };
    auto transformed = [&] {
        ob->temp2 = HEIGHT_NORMAL;
        pstate->poweruptime = POWERUPTRANSFORMTIME;
    };
    // Read before the switch, where each ending case clears one flag and uses the other to choose
    // the horizon.
    bool dog = ob->flags & FL_DOGMODE, god = ob->flags & FL_GODMODE;
    switch (ob->temp2) {
        case HEIGHT_NORMAL:
            if (!(ob->flags & (FL_GODMODE | FL_DOGMODE | FL_MERCURY))) h(0);
            break;
        case HEIGHT_RETURNING:
            h(pstate->heightoffset - 1);
            if (pstate->heightoffset <= (dog ? 46 - pstate->playerheight : 0)) {
                ob->temp2 = HEIGHT_NORMAL;
                h(0);
            }
            offset = pstate->heightoffset;
            break;
        case HEIGHT_RISING:
            // From 0 this reaches 30 in eight tics and holds there until CheckLeftWhatever changes
            // temp2 to HEIGHT_RETURNING.
            h(std::min(pstate->heightoffset + 4, 30));
            offset = pstate->heightoffset;
            break;
        case HEIGHT_BECOMINGGOD:
            h(pstate->heightoffset - 1);
            offset = pstate->heightoffset;
            if (pstate->playerheight + pstate->heightoffset <= 10) transformed();
            break;
        case HEIGHT_GODENDING:
            pstate->horizon = HORIZONNORMAL;
            h(pstate->heightoffset + 1);
            offset = pstate->heightoffset;
            if (pstate->heightoffset >= 0) {
                ob->temp2 = HEIGHT_NORMAL;
                ob->flags &= ~FL_GODMODE;
                pstate->horizon = dog ? HORIZONDOG : HORIZONNORMAL;
            }
            break;
        case HEIGHT_BECOMINGDOG:
            h(pstate->heightoffset + 1);
            offset = pstate->heightoffset;
            if (pstate->heightoffset >= 46 - pstate->playerheight) transformed();
            break;
        case HEIGHT_DOGENDING: {
            pstate->horizon = HORIZONNORMAL;
            int32_t old = pstate->heightoffset;
            h(old - 1);
            offset = pstate->heightoffset;
            if (old <= 1) {
                ob->temp2 = HEIGHT_NORMAL;
                ob->flags &= ~FL_DOGMODE;
                pstate->horizon = god ? HORIZONGOD : HORIZONNORMAL;
            }
            break;
        }
        case HEIGHT_LOWERING:
            // Steps of 3 can pass the target, so the value is set to it at the end: from 10 to 0
            // it runs 7, 4, 1, and then -2 becomes 0.
            h(pstate->heightoffset - 3);
            if (pstate->heightoffset <= offset) {
                ob->temp2 = HEIGHT_NORMAL;
                h(offset);
            }
            break;
        case HEIGHT_RAISING:
            h(pstate->heightoffset + 3);
            if (pstate->heightoffset >= offset) {
                ob->temp2 = HEIGHT_NORMAL;
                h(offset);
            }
            break;
        default:
            break;
    }
}

int32_t dTopYZANGLELIMIT = 238;

// Picks the limit from the walls near the player: 147 with one straight ahead, 238 with one round
// the corner, 512 in the open, where it also returns 1. Angle 0 faces x + 1 and angles grow toward
// y - 1. At angle 200 the tile ahead is x + 1, but 200 lies within 166 to 255, so a wall at y - 1
// counts too.
int32_t FinddTopYZANGLELIMITvalue(objtype* ob) {
    int32_t a = ob->angle, x = ob->tilex, y = ob->tiley;
    bool ahead;
    if (a <= 255 || a >= 1793)
        ahead = IsWallTile(x + 1, y);
    else if (a <= 767)
        ahead = IsWallTile(x, y - 1);
    else if (a <= 1279)
        ahead = IsWallTile(x - 1, y);
    else
        ahead = IsWallTile(x, y + 1);
    if (ahead) {
        dTopYZANGLELIMIT = 147;
        return 0;
    }
    // Close to a quarter's edge, the wall round the corner counts.
    struct Edge {
        int32_t from, to, dx, dy;
    };
    static constexpr Edge kEdges[] = {
        {166, 255, 0, -1},  {257, 346, 1, 0},    {679, 767, -1, 0},  {769, 858, 0, -1},
        {1190, 1279, 0, 1}, {1280, 1369, -1, 0}, {1702, 1791, 1, 0}, {1793, 1882, 0, 1},
    };
    for (const Edge& e : kEdges)
        if (a >= e.from && a <= e.to && IsWallTile(x + e.dx, y + e.dy)) {
            dTopYZANGLELIMIT = 238;
            return 0;
        }
    dTopYZANGLELIMIT = 512;
    return 1;
}

void PlayerTiltHead(objtype* ob) {
    playertype& p = PlayerStateOf(*ob);
    bool flying = ob->flags & FL_MERCURY;
    // Vertical speed that has just dropped to zero is taken as a landing and restores the horizon.
    // A flying player's speed is zeroed after each step, so there the floor height must confirm
    // it.
    if (p.lastmomz != 0 && ob->momentumz == 0 && (!flying || ob->z == nominalheight))
        SetNormalHorizon(ob);
    p.lastmomz = ob->momentumz;

    if (ob->flags & FL_SHROOMS) {
        ob->yzangle = static_cast<int16_t>(((85 * sintable[(oldpolltime & 31) * 64]) >> 16) &
                                           (FINEANGLES - 1));
        return;
    }

    // The shift puts downward pitches, which are stored wrapped, in order below 512: 1948, meaning
    // -100, becomes 412.
    int32_t y = (ob->yzangle + 512) & (FINEANGLES - 1);
    int32_t result;
    if (p.guntarget != nullptr) {
        objtype* t = p.guntarget;
        int32_t dist = FindDistance(t->x - ob->x, t->y - ob->y);
        p.horizon = ClampHorizon((atan2_appx(dist - 0x8000, (ob->z - t->z) * 1024) + 512) &
                                 (FINEANGLES - 1));
        if (oldpolltime > p.targettime) {
            t->flags &= ~FL_TARGETED;
            p.guntarget = nullptr;
            SetNormalHorizon(ob);
        }
        result = TiltToward(y, p.horizon);
    } else {
        if (p.buttonstate[bt_horizonup]) {
            // With the view at rest the button moves the horizon by HORIZONSTEP, such as 500 to
            // 520. While the view is still tilting, it takes the current pitch as the horizon,
            // which ends the tilt.
            if (y == p.horizon)
                p.horizon = y > 947 ? HORIZONMAX : y < 37 ? HORIZONMIN : y + HORIZONSTEP;
            else
                p.horizon = ClampHorizon(y);
        }
        if (p.buttonstate[bt_horizondown]) {
            if (y == p.horizon)
                p.horizon = y > 987 ? HORIZONMAX : y < 77 ? HORIZONMIN : y - HORIZONSTEP;
            else
                p.horizon = ClampHorizon(y);
        }
        bool lookup = p.buttonstate[bt_lookup] || CYBERLOOKUP;
        bool lookdown = p.buttonstate[bt_lookdown] || CYBERLOOKDOWN;
        int32_t lookoffset = 0;
        // Flying players use these buttons to climb and dive instead. On foot the offset is added
        // to the current pitch on each tic, so looking up from 512 runs 592, 672 and on to the
        // cap. After release TiltToward leads back to the normal horizon, and both buttons
        // together cancel out.
        if (!flying && (lookup || lookdown)) {
            SetNormalHorizon(ob);
            if (lookup && !lookdown) lookoffset = LOOKOFFSET;
            if (lookdown && !lookup) lookoffset = -LOOKOFFSET;
        }
        if (ob->momentumz > 2 * GRAVITY &&
            !(ob->flags & (FL_RIDING | FL_DOGMODE | FL_GODMODE | FL_MERCURY)))
            p.horizon = FALLHORIZON;
        result = lookoffset == 0 ? TiltToward(y, p.horizon) : y + lookoffset;
    }
    if (result != 512) FinddTopYZANGLELIMITvalue(ob);

    if (result >= HORIZONMAX + 1) {
        ob->yzangle = MAXYZANGLE;
    } else {
        // How far the view may pitch down is set just above whenever the pitch is not level.
        int32_t pitch = std::max(result - 512, -dTopYZANGLELIMIT);
        ob->yzangle = static_cast<int16_t>(pitch & (FINEANGLES - 1));
    }
    if (ob == player) iG_playerTilt = ob->yzangle;
}

}  // namespace zorv
