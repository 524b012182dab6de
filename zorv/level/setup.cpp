/*
 * Turns the map numbered gamestate.mapon into a live level, either fresh or as the base that a
 * saved game is laid over. SetupGameLevel drives the work, and its order matters: the map planes
 * are loaded, converted and checked before the level tables are reset, and walls are built before
 * the objects that follow them. The loadedgame flag splits the path. A fresh level creates its
 * objects, connects its areas and settles its light here, while a load skips those steps and
 * leaves the object lists to the loader.
 */
#include "level/setup.h"

#include "actors/actor.h"
#include "actors/bosses/boss_rules.h"
#include "actors/enemies/collectors.h"
#include "actors/upcalls.h"
#include "base/errors.h"
#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "level/map_objects.h"
#include "level/precache.h"
#include "level/statistics.h"
#include "level/upcalls.h"
#include "menus/control_panel.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/planes.h"
#include "render/view.h"
#include "sound/songs.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/sprites.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/level_files.h"
#include "world/lights.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/spawn_locations.h"
#include "world/statics.h"
#include "world/tile_codes.h"

namespace zorv {

int32_t SNAKELEVEL = 0;
int32_t lastlevelloaded = -1;

namespace {

constexpr int32_t kUpdateLightTimes = 100;
constexpr int32_t kEluderRespawns = 25;

bool BattleGame() {
    return gamestate.battlemode != battle_StandAloneGame;
}

// The later calls override the earlier ones: a demo starts from index 0 so that playback draws the
// same numbers as the recording, and a gamestate.randomseed other than -1 wins over both.
void SeedRandomNumbers() {
    InitializeRNG();
    if (demoplayback || demorecord) SetRNGindex(0);
    if (gamestate.randomseed != -1) SetRNGindex(gamestate.randomseed);
}

void ZeroLevelTotals() {
    gamestate.secrettotal = gamestate.treasuretotal = gamestate.killtotal = 0;
    gamestate.secretcount = gamestate.treasurecount = gamestate.killcount = 0;
    gamestate.supertotal = gamestate.healthtotal = gamestate.missiletotal = 0;
    gamestate.supercount = gamestate.healthcount = gamestate.missilecount = 0;
    gamestate.democratictotal = gamestate.planttotal = 0;
    gamestate.democraticcount = gamestate.plantcount = 0;
    gamestate.DODEMOCRATICBONUS1 = true;
    gamestate.DOGROUNDZEROBONUS = true;
}

int32_t SnakeLevelOf(int32_t map) {
    switch (map) {
        case 30:
            return 1;
        case 32:
            return 2;
        case 33:
            return 3;
        default:
            return 0;
    }
}

// The tables still hold the tiles and object pointers of the level before, so they must be emptied
// before SetupWalls and the object set-up fill them again.
void ClearLevelMaps() {
    for (auto& column : tilemap)
        for (word& t : column) t = 0;
    for (auto& column : actorat) column.fill(nullptr);
    for (auto& column : sprites)
        for (statobj_t*& s : column) s = nullptr;
    for (auto& column : mapseen)
        for (byte& seen : column) seen = 0;
    LightsInArea.fill(0);
}

}  // namespace

// The icon in the map's corner gives the height in 64-unit storeys: codes 90 to 97 mean 1 to 8,
// and 450 to 457 mean 9 to 16. Icon 93 gives levelheight 4, maxheight 224 and nominalheight 192; a
// map without an icon cannot be played.
void SetupLevelHeight() {
    const int32_t icon = MapSpot(0, 0, PLANE_OBJECTS);
    if (icon >= 90 && icon <= 97) {
        levelheight = icon - 89;
    } else if (icon >= 450 && icon <= 457) {
        levelheight = icon - 441;
    } else {
        Error("There is no level height icon at (0,0) in plane 1 on map %d.",
              static_cast<int>(gamestate.mapon));
    }
    maxheight = levelheight * 64 - 32;
    nominalheight = levelheight * 64 - 64;
}

// Open floor, a door, a masked wall or an object on the edge would let a search, a ray or a
// move step off the map.
void CheckMapEdges() {
    for (int y = 0; y < MAPSIZE; y++) {
        for (int x = 0; x < MAPSIZE; x++) {
            if (x != 0 && x != MAPSIZE - 1 && y != 0 && y != MAPSIZE - 1) continue;
            // The first cells of the top row are exempt because they carry icons, such as the
            // height icon at (0,0): four cells in the wall plane and five in the object plane.
            const bool wallicon = y == 0 && x < 4;
            const bool objecticon = y == 0 && x < 5;
            const int32_t code = MapSpot(x, y, PLANE_WALLS);
            const bool closed = wallicon || code == 0 || IsWallCode(code);
            const bool empty = objecticon || MapSpot(x, y, PLANE_OBJECTS) == 0;
            if (!closed || !empty || IsPlatform(MapSpot(x, y, PLANE_INFO)))
                Error(
                    "The map's edge is open at x=%d y=%d on map %d: it must hold walls and no "
                    "objects.",
                    x, y, static_cast<int>(gamestate.mapon));
        }
    }
}

namespace {

// The link and fix-up steps come after the doors, masked walls, push walls and elevators they work
// on. Battle games leave out the map's actors but still get the inanimate ones.
void CreateObjects() {
    SetupSwitches();
    SetupStatics();
    SetupMaskedWalls();
    SetupDoors();
    SetupPushWalls();
    SetupPlayers();
    if (!BattleGame()) {
        SetupActors();
        SetupRandomActors();
    }
    SetupElevators();
    SetupDoorLinks();
    SetupPushWallLinks();
    FixDoorAreaNumbers();
    FixMaskedWallAreaNumbers();
    SetupWindows();
    SetupLights();
    SetupInanimateActors();
}

}  // namespace

// Low memory alone is not enough: LowMemoryMapping changes the map's codes, so a shared simulation
// keeps the full map.
boolean DoPanicMapping() {
    return lowmemory && !SharedSimulation();
}

void InitializePlayerstates() {
    // Weapons are handed out afresh on map 0 or in a new game; on other maps the players keep what
    // they carried.
    if (gamestate.mapon == 0 || NewGame) {
        for (int32_t i = 0; i < numplayers; i++) InitializeWeapons(&PLAYERSTATE[i]);
    }
    for (int32_t i = 0; i < numplayers; i++) {
        playertype& p = PLAYERSTATE[i];
        // The power-up weapons last one level.
        if (p.missileweapon == wp_godhand || p.missileweapon == wp_dog) {
            p.new_weapon = p.oldweapon;
            p.weapon = p.oldweapon;
            p.missileweapon = p.oldmissileweapon;
        }
        ResetPlayerstate(&p);
    }
    // Cleared last, because SetupGameLevel has already tested NewGame for the precache and the
    // weapon set-up above needs it too.
    NewGame = false;
}

void SetupGameLevel() {
    insetupgame = true;
    SeedRandomNumbers();

    GetEpisode(gamestate.mapon);
    LoadZorvMap(gamestate.mapon);
    if (DoPanicMapping()) LowMemoryMapping();
    ConvertKeyDoors();
    CheckMapEdges();

    // Restarting the same map skips this block, so the precache list is kept and the song is not
    // started again. A new game forces it even when the map number is unchanged.
    if (NewGame || gamestate.mapon != lastlevelloaded) {
        SetupPreCache();
        if (!loadedgame) DrawPreCache();
        lastlevelloaded = gamestate.mapon;
        MU_StartSong(song_level);
    }

    shapestart = W_GetNumForName("SHAPSTRT");
    shapestop = W_GetNumForName("SHAPSTOP");
    gunsstart = W_GetNumForName("GUNSTART");
    SNAKELEVEL = 0;
    whichpath = 0;
    playstate = ex_stillplaying;
    DisableScreenStretch();
    InitializePlayerstates();
    ResetCheatCodes();

    ZeroLevelTotals();
    ResetBossCounters();
    SNAKELEVEL = SnakeLevelOf(gamestate.mapon);

    InitAreas();
    InitDoorList();
    InitElevators();
    // On a load these lists are left alone, since the saved sections bring their own statics and
    // actors.
    if (!loadedgame) {
        InitStaticList();
        InitActorList();
    }

    ClearLevelMaps();
    PrintTileStats();
    SetupLightLevels();

    SetupLevelHeight();

    CountAreaTiles();
    SetupWalls();
    SetupClocks();
    SetupAnimatedWalls();

    // CreateObjects is skipped on a load, or its objects would stand beside the ones re-created
    // from the file.
    if (loadedgame) {
        FixTiles();
    } else {
        CreateObjects();
    }

    if (gamestate.SpawnEluder || gamestate.SpawnDeluder) {
        for (int32_t i = 0; i < kEluderRespawns; i++) RespawnEluder();
    }
    if (BattleGame() && (MapSpecials & MAPSPECIAL_PUSHWALLSGO)) ActivateAllPushWalls();

    // A saved game's statics are not loaded yet, and the list still names the freed ones of the
    // level before: the loader lights them once it has loaded them.
    if (!loadedgame) Illuminate();

    if (SNAKELEVEL == 1) SetupSnakePath();
    LoftSprites();
    SetPlaneViewSize();

    if (!loadedgame) {
        ConnectAreas();
        PreCache();
        SetupPlayScreen();
        SetupScreen(false);
    }

    if (BattleGame()) SetModemLightLevel(static_cast<int32_t>(gamestate.BattleOptions.LightLevel));
    // A saved game re-creates the actors after this: until then the player object is gone with
    // the old level, and the loader settles the light itself.
    if (!loadedgame && player != nullptr) {
        // Repeated updates let the light reach its level for the player's area before play begins,
        // rather than fading in during the first frames.
        for (int32_t i = 0; i < kUpdateLightTimes; i++) UpdateLightLevel(player->areanumber);
    }

    insetupgame = false;
    EnableScreenStretch();
}

}  // namespace zorv
