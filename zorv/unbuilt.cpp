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
// Level objects not built yet.
// The play state, the areas and the frame clock, until their modules are in.

// The level set-up's callees and the level tables they fill.

// The game flow's callees.

// The renderer's callees of the status bar, the messages, the screen effects and the menus.

}  // namespace zorv
