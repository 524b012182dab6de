/*
 * Brings the game up far enough to draw and run level 0: memory zone and archive first, then
 * palette, fonts, screen mode and tables, then the state of a standalone game with one player, and
 * last the level itself. The whole pass runs once, and every later caller shares the level it
 * left.
 */
#include "level_zero.h"

#include <cstdio>
#include <string>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/startup.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "level/setup.h"
#include "net/game_kind.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "state/trig_tables.h"
#include "world/map.h"

namespace zorv::bench {

namespace {

bool Start(const char* data) {
    quiet = true;
    Z_Init(50000, 1000000);
    W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
    Init_Tables();                                // the palette and fonts of the loading screen
    tinyfont = CacheFont("tinyfont", PU_STATIC);  // the status bar's names
    host::Reset();
    SetZorvScreenRes(800, 600);
    VL_SetVGAPlaneMode();
    BuildTables();
    LoadColorMap();
    std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", data);
    std::snprintf(GameLevels.file, sizeof(GameLevels.file), "VESPRIN.ZVL");
    GameLevels.avail = 1;
    gamestate.battlemode = battle_StandAloneGame;
    gamestate.mapon = 0;
    gamestate.randomseed = -1;
    numplayers = 1;
    consoleplayer = 0;
    NewGame = true;
    loadedgame = false;
    SetupGameLevel();
    viewsize = 10;
    SetViewSize(viewsize);
    doublestep = 0;
    fandc = 1;
    return player != nullptr;
}

}  // namespace

bool StartLevelZero(const char* data) {
    // The static is initialized on the first call alone, so later calls return that first result
    // and ignore their own data. A player moved by one benchmark stays moved for the next.
    static const bool started = Start(data);
    return started;
}

}  // namespace zorv::bench
