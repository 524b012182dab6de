// Bodies of calls whose modules are not written yet. Each is removed when its module exists.
#include <cstdlib>
#include "actors/bosses/dark_snake.h"
#include "actors/bosses/robot_boss.h"
#include "actors/damage.h"
#include "actors/enemies/collectors.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/devices.h"
#include "actors/hazards/hazards.h"
#include "actors/missiles.h"
#include "actors/sight.h"
#include "actors/spawning.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/upcalls.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "game/cheats.h"
#include "game/death.h"
#include "game/screenshots.h"
#include "gfx/upcalls.h"
#include "hud/battle_display.h"
#include "hud/chat.h"
#include "hud/message_drawing.h"
#include "hud/status_bar.h"
#include "input/upcalls.h"
#include "level/map_objects.h"
#include "level/precache.h"
#include "level/setup.h"
#include "level/statistics.h"
#include "level/upcalls.h"
#include "menus/battle_menus.h"
#include "menus/control_panel.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "menus/violence_lock.h"
#include "net/demos.h"
#include "net/game_setup.h"
#include "net/live_voice.h"
#include "net/server.h"
#include "net/transport.h"
#include "net/upcalls.h"
#include "platform/platform.h"
#include "player/items.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "render/automap.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/planes.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "render/visible.h"
#include "sequences/end_game.h"
#include "sequences/movies.h"
#include "sequences/tally.h"
#include "sequences/titles.h"
#include "sound/upcalls.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "state/trig_tables.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/lights.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/spawn_locations.h"
#include "world/statics.h"
#include "world/upcalls.h"

namespace zorv {
// The loading screen's battle summary and roster.
void ShowBattleOptions(boolean, int32_t, int32_t) {}
// The live-voice recording of this machine, and who records.



// The renderer's neighbours: the status bar, the frame, the visible-object list and the
// colour-map row, and the level-object tables that the caster reads.

// Actors, player, battle and commands: callees of later work.
// Hazards' and bosses' callees in the enemies, sight, spawning, damage and missiles.
namespace {
template <int N>
constexpr std::array<std::array<int32_t, N>, N> StepsBetween() {
    std::array<std::array<int32_t, N>, N> t{};
    for (int a = 0; a < N; a++)
        for (int b = 0; b < N; b++) {
            int d = (a - b + N) % N;
            t[a][b] = d > N / 2 ? N - d : d;
        }
    return t;
}
}  // namespace
// The state records of the full table: each stays where it is, the respawn returns to standing
// and an explosion vanishes.
const statetype s_serialdog = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog};
const statetype s_serialdog2 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog2};
const statetype s_serialdog3 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog3};
const statetype s_serialdog4 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog4};
const statetype s_respawn1 = {0, 0, 0, SetShapeoffset, 0, &s_player};
const statetype s_respawn8 = {0, 0, 0, SetShapeoffset, 0, &s_player};
const statetype s_remotedie1 = {0, 0, 0, T_Player, 0, &s_remotedie1};
const statetype s_remoteguts12 = {0, 0, 0, T_Player, 0, &s_remoteguts12};
const statetype s_deadwait = {0, 0, 0, nullptr, 0, &s_deadwait};
const statetype s_gutwait = {0, 0, 0, nullptr, 0, &s_gutwait};
const statetype s_itemspawn1 = {0, -1, 0, nullptr, 0, nullptr};
// Level objects not built yet.
// The play state, the areas and the frame clock, until their modules are in.

// The level set-up's callees and the level tables they fill.
void RespawnEluder() {}
const statetype s_basemarker1{};

// The game flow's callees.
void CP_BattleModes(int32_t) {}
void BattleGamePlayerSetup(int32_t) {}
void DrawBattleModeName(int32_t) {}
void CP_CaptureTheMorvekError() {}
void CP_TeamPlayErrorMessage() {}
void DoEndCinematic() {}

// The renderer's callees of the status bar, the messages, the screen effects and the menus.

int32_t CP_LevelSelectionMenu() {
    return -1;
}



// Placeholder state records of the families not written yet, so that the state table
// links; each family's owner replaces its records here with the real ones.
const statetype s_dust{}, s_remoteinelev{}, s_remotedead{}, s_remotedie5{}, s_remotedie4{},
    s_remotedie3{}, s_remotedie2{}, s_collectorwander8{}, s_collectorwander7{},
    s_collectorwander6{}, s_collectorwander5{}, s_collectorwander4{}, s_collectorwander3{},
    s_collectorwander2{}, s_collectorwander1{}, s_collectorfdoor8{}, s_collectorfdoor7{},
    s_collectorfdoor6{}, s_collectorfdoor5{}, s_collectorfdoor4{}, s_collectorfdoor3{},
    s_collectorfdoor2{}, s_collectorfdoor1{}, s_remoteguts1{}, s_remoteguts2{}, s_remoteguts3{},
    s_remoteguts4{}, s_remoteguts5{}, s_remoteguts6{}, s_remoteguts7{}, s_remoteguts8{},
    s_remoteguts9{}, s_remoteguts10{}, s_remoteguts11{}, s_voidwait{}, s_ashwait{}, s_itemspawn2{},
    s_itemspawn3{}, s_itemspawn4{}, s_itemspawn5{}, s_itemspawn6{}, s_itemspawn7{}, s_itemspawn8{},
    s_flash1{}, s_flash2{}, s_flash3{}, s_flash4{}, s_flash5{}, s_flash6{}, s_flash7{}, s_flash8{},
    s_basemarker2{}, s_basemarker3{}, s_basemarker4{}, s_basemarker5{}, s_basemarker6{},
    s_basemarker7{}, s_basemarker8{}, s_respawn7{}, s_respawn6{}, s_respawn5{}, s_respawn4{},
    s_respawn3{}, s_respawn2{}, s_quibbwander7{}, s_quibbwander6{}, s_quibbwander5{},
    s_quibbwander4{}, s_quibbwander3{}, s_quibbwander2{}, s_quibbwander1{}, s_quibbwanderdoor7{},
    s_quibbwanderdoor6{}, s_quibbwanderdoor5{}, s_quibbwanderdoor4{}, s_quibbwanderdoor3{},
    s_quibbwanderdoor2{}, s_quibbwanderdoor1{}, s_missile1{}, s_missilehit3{}, s_missilehit2{},
    s_missilehit1{}, s_mine4{}, s_mine3{}, s_mine2{}, s_mine1{}, s_energysphere4{},
    s_energysphere3{}, s_energysphere2{}, s_energysphere1{}, s_lightning{}, s_handball2{},
    s_handball1{}, s_faceball2{}, s_faceball1{}, s_floorspark4{}, s_floorspark3{}, s_floorspark2{},
    s_floorspark1{}, s_spithit4{}, s_spithit3{}, s_spithit2{}, s_spithit1{}, s_spit4{}, s_spit3{},
    s_spit2{}, s_spit1{}, s_NMEminiball4{}, s_NMEminiball3{}, s_NMEminiball2{}, s_NMEminiball1{},
    s_oshuriken4{}, s_oshuriken3{}, s_oshuriken2{}, s_oshuriken1{}, s_oshurikenhit3{},
    s_oshurikenhit2{}, s_oshurikenhit1{}, s_serialdogattack{}, s_remotedie6{};

}  // namespace zorv
