// The set-up passes that place the level's statics and lights from the object plane, with their
// heights and links from the information plane.
#include "base/errors.h"
#include "base/random.h"
#include "battle/battle.h"
#include "level/map_objects.h"
#include "state/game_state.h"
#include "world/animated_walls.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/plates.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

namespace {

// Plane-1 codes of statics.
enum : int32_t {
    ICON_LIGHT_FIRST = 23,
    ICON_LAMP = 28,
    ICON_HEALTH_FIRST = 36,
    ICON_HEALTH_LAST = 39,
    ICON_BASIN = 44,
    ICON_BAT = 46,
    ICON_WEAPON_FIRST = 48,
    ICON_WEAPON_LAST = 56,
    ICON_MISSILE_FIRST = 50,
    ICON_BRAZIER = 42,
    ICON_BRAZIER2 = 43,
    ICON_TORCH = 63,
    ICON_FLOORFIRE = 64,
    ICON_MUSHROOM = 261,
    ICON_COLLECTOR = 263,
    ICON_TREE = 264,
    ICON_PLANT = 265,
    ICON_PIT = 284,
    ICON_DISK = 461,
};

// The modulus for a collector item's hit points, which therefore range from 0 to 10.
constexpr int32_t COLLECTOR_HITPOINTS = 11;

// The static kind of a plane-1 code, -1 for codes that are no static.
int32_t KindForCode(int32_t code) {
    // Within a run, codes and kinds rise together, so the order of the stat_ values matters: code
    // 48 gives the kind two after stat_bat. Reordering the kinds would change what the maps place.
    if (code >= 23 && code <= 28) return code - 23;
    // In a battle every key code becomes an empty table instead of a key.
    if (code >= ICON_KEY_FIRST && code <= ICON_KEY_LAST)
        return BATTLEMODE ? stat_emptytable : stat_pedgoldkey + code - ICON_KEY_FIRST;
    if (code >= 33 && code <= 45) return code - 33 + stat_gibs1;
    if (code >= 46 && code <= 56) return code - 46 + stat_bat;
    if (code >= 57 && code <= 71) return code - 57 + stat_lifeitem1;
    switch (code) {
        case 98:
            return stat_diridatouch;
        case 210:
            return stat_quibbhead;
        case 252:
            return stat_godmode;
        case 253:
            return stat_dogmode;
        case 254:
            return stat_fleetfeet;
        case 255:
            return stat_random;
        case 260:
            return stat_elastic;
        case 261:
            return stat_mushroom;
        case 262:
            return stat_bexlarva;
        case 263:
            return stat_collector;
        case 264:
            return stat_tree;
        case 265:
            return stat_plant;
        case 266:
            return stat_urn;
        case 267:
            return stat_emptystatue;
        case 268:
            return stat_haystack;
        case 269:
            return stat_ironbarrel;
        case 270:
            return stat_bulletproof;
        case 271:
            return stat_asbesto;
        case 272:
            return stat_gasmask;
        case 282:
            return stat_heatgrate;
        case 283:
            return stat_standardpole;
        case 284:
            return stat_pit;
        case 461:
            return stat_disk;
        default:
            break;
    }
    if (code >= 228 && code <= 233) return code - 228 + stat_garb1;
    if (code >= 246 && code <= 251) return code - 246 + stat_emptypedestal;
    return -1;
}

bool IsPowerUpCode(int32_t code) {
    return (code >= 252 && code <= 255) || code == 260 || code == 261 ||
           (code >= 270 && code <= 272);
}

bool IsWeaponCode(int32_t code) {
    return code == ICON_BAT || (code >= ICON_WEAPON_FIRST && code <= ICON_WEAPON_LAST);
}

int32_t RandomWeaponCode() {
    // Leaves out 47, as IsWeaponCode does, so a redrawn code is still a weapon.
    constexpr int32_t kCodes[] = {46, 48, 49, 50, 51, 52, 53, 54, 55, 56};
    return kCodes[GameRNG() % 10];
}

// The tests are independent, and one static can raise several totals: 44 counts as health and as
// democratic, 261 as a power-up and as democratic.
void CountTotals(int32_t code) {
    if ((code >= ICON_HEALTH_FIRST && code <= ICON_HEALTH_LAST) || code == ICON_BASIN)
        gamestate.healthtotal++;
    if (code == ICON_BAT || (code >= ICON_MISSILE_FIRST && code <= ICON_WEAPON_LAST))
        gamestate.missiletotal++;
    if (IsPowerUpCode(code)) gamestate.supertotal++;
    if (code == ICON_BASIN || code == ICON_MUSHROOM) gamestate.democratictotal++;
    if (code == ICON_TREE || code == ICON_PLANT) gamestate.planttotal++;
}

// The set-up passes of statics and lights skip the five icons of row 0.
bool IsIconTile(int32_t x, int32_t y) {
    return y == 0 && x < 5;
}

// Ties the light to the plate or switch named by the information value and picks its starting
// state to match. Behind a switch that is off it starts dark and the first action lights it;
// behind a plain plate or a switch that is on it starts lit and the first action darkens it.
void LinkLight(statobj_t* light, int32_t x, int32_t y) {
    const int32_t info = MapSpot(x, y, PLANE_INFO);
    const int32_t px = info >> 8, py = info & 0xFF;
    // OnMap guards the table lookup after it; a zero entry means that no plate stands there.
    if (!OnMap(px, py) || !touchindices[px][py])
        Error("tried to link a light at x=%d y=%d to a non-existent touchplate", x, y);
    wall_t* sw = SwitchAt(px, py);
    if (sw) sw->flags |= SW_LINKED;
    const auto obj = reinterpret_cast<intptr_t>(light);
    if (sw && !(sw->flags & SW_ON)) {
        // Steps back one picture to show the light unlit; FL_LIGHTON stays clear, so Illuminate
        // passes it over.
        light->shapenum--;
        Link_To_Touchplate(static_cast<word>(px), static_cast<word>(py), ActivateLight,
                           DeactivateLight, obj, 0);
    } else {
        Link_To_Touchplate(static_cast<word>(px), static_cast<word>(py), DeactivateLight,
                           ActivateLight, obj, 0);
        light->flags |= FL_LIGHTON;
    }
    // touchindices counts plates from 1 to keep 0 for none, while linked_to counts from 0.
    light->linked_to = touchindices[px][py] - 1;
}

}  // namespace

void SetupStatics() {
    BATTLE_NumCollectorItems = 0;
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++) {
            if (IsIconTile(x, y)) continue;
            int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            const int32_t info = MapSpot(x, y, PLANE_INFO);
            // An empty information value is passed on as -1; any other value goes to SpawnStatic
            // as the height.
            const int32_t height = info ? info : -1;
            // The code itself is replaced, so both the static and the totals follow the weapon
            // that was drawn.
            if (gamestate.BattleOptions.RandomWeapons && code != 47 && IsWeaponCode(code))
                code = RandomWeaponCode();
            // Higher codes belong to other passes, apart from the disk at 461.
            if (code > ICON_PIT && code != ICON_DISK) continue;
            const int32_t kind = KindForCode(code);
            if (kind < 0) continue;
            // On a door tile the key icon names the lock, put there by ConvertKeyDoors, so no key
            // is placed.
            if (code >= ICON_KEY_FIRST && code <= ICON_KEY_LAST && IsDoor(x, y)) continue;
            if (code == ICON_PIT && BATTLEMODE) continue;
            if (code == ICON_COLLECTOR) {
                if (!gamestate.SpawnCollectItems) continue;
                SpawnStatic(x, y, kind, height);
                // LASTSTAT has to be the static just spawned, so nothing may be spawned between
                // these lines.
                LASTSTAT->flags |= FL_COLLECTITEM;
                LASTSTAT->hitpoints = static_cast<int16_t>(GameRNG() % COLLECTOR_HITPOINTS);
                BATTLE_NumCollectorItems++;
                continue;
            }
            SpawnStatic(x, y, kind, height);
            // A loaded game skips the counting, so its totals are not raised a second time.
            if (!loadedgame) CountTotals(code);
        }
}

// Needs the statics in place, since it finds each light through sprites. A plain light is lit
// whatever its information value, while a lamp or ICON_BRAZIER2 with a nonzero value is tied to a
// plate.
void SetupLights() {
    LightsInArea.fill(0);
    for (int32_t y = 0; y < MAPSIZE; y++)
        for (int32_t x = 0; x < MAPSIZE; x++) {
            if (IsIconTile(x, y)) continue;
            const int32_t code = MapSpot(x, y, PLANE_OBJECTS);
            statobj_t* light = sprites[x][y];
            if (!light) continue;
            const bool linkable = code == ICON_LAMP || code == ICON_BRAZIER2;
            const bool plain = (code >= ICON_LIGHT_FIRST && code < ICON_LAMP) ||
                               code == ICON_BRAZIER || code == ICON_TORCH || code == ICON_FLOORFIRE;
            if (plain || (linkable && !MapSpot(x, y, PLANE_INFO)))
                light->flags |= FL_LIGHTON;
            else if (linkable)
                LinkLight(light, x, y);
        }
}

void Illuminate() {
    if (!lightsource) return;
    // Reads the flags that SetupLights sets, so it has to come after that pass.
    for (statobj_t* s = FIRSTSTAT; s; s = s->statnext)
        if (s->flags & FL_LIGHTON) TurnOnLight(s->tilex, s->tiley);
}

}  // namespace zorv
