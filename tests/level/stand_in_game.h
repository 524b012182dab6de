// The stand-in data set made ready for a test that plays its campaign's first map: the
// archive, the fonts and palette, a 320x200 screen, the view tables, the colour map (kept in
// `colors`), the scan codes, and the campaign as the user level file of a one-player game.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/types.h"
#include "base/wad.h"
#include "base/zone.h"
#include "game/startup.h"
#include "gfx/bars.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/keyboard.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/view.h"
#include "state/game_state.h"
#include "state/setup_files.h"

namespace zorv::test {

inline void StartStandInGame(const char* data, std::vector<byte>& colors) {
    W_InitFile((std::string(data) + "/VESPRIN.WAD").c_str());
    Init_Tables();
    host::Reset();
    SetZorvScreenRes(320, 200);
    VL_SetVGAPlaneMode();
    BuildTables();
    const int32_t lump = W_GetNumForName("colormap");
    const byte* map = W_CacheLumpNum<byte>(lump, PU_CACHE);
    colors.assign(map, map + W_LumpLength(lump));
    colormap = colors.data();
    INL_SetupScanCodes();
    viewsize = 8;
    std::snprintf(GameLevels.path, sizeof(GameLevels.path), "%s", data);
    std::snprintf(GameLevels.file, sizeof(GameLevels.file), "VESPRIN.ZVL");
    GameLevels.avail = 1;
    gamestate.battlemode = battle_StandAloneGame;
    gamestate.mapon = 0;
    gamestate.episode = 1;
    gamestate.randomseed = -1;
    numplayers = 1;
    consoleplayer = 0;
    locplayerstate = &PLAYERSTATE[0];
}

}  // namespace zorv::test
