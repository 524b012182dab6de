/*
 * Sorts the players of a team battle into teams by uniform colour. AssignTeams gives each new
 * colour the next TEAM entry in player order, counts its members and stores the team number in the
 * player's state. Without team play numteams stays 0.
 */
#include "battle/teams.h"

#include "base/errors.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"

namespace zorv {

std::array<teamtype, MAXTEAMS> TEAM;
int32_t numteams = 0;
int32_t BATTLE_It = 0;

const std::array<const char*, NUMUNIFORMCOLORS> colorname = {
    "Gray", "Brown", "Black", "Tan", "Red", "Olive", "Blue", "White", "Green", "Purple", "Orange"};

namespace {

constexpr int32_t kCaptureTheMorvekTeams = 2;

}  // namespace

void AssignTeams() {
    numteams = 0;
    if (!gamestate.teamplay) return;
    TEAM.fill({});
    // Which team wears each uniform colour, -1 none yet.
    std::array<int32_t, NUMUNIFORMCOLORS> teamofcolor;
    teamofcolor.fill(-1);
    for (int32_t i = 0; i < numplayers; i++) {
        playertype& p = PLAYERSTATE[i];
        const int32_t color = p.uniformcolor;
        // Checked first because the colour is about to index teamofcolor.
        if (color < 0 || color >= NUMUNIFORMCOLORS)
            Error("Player %d wears an unknown uniform colour %d.", static_cast<int>(i),
                  static_cast<int>(color));
        if (teamofcolor[color] < 0) {
            // Tested before a new entry is taken: a third colour stops here with numteams at 2 and
            // is reported as 3.
            if (gamestate.battlemode == battle_CaptureTheMorvek &&
                numteams == kCaptureTheMorvekTeams)
                Error("players selected more colors(%d) than Capture the Morvek allows",
                      static_cast<int>(numteams + 1));
            teamofcolor[color] = numteams;
            TEAM[numteams].uniformcolor = color;
            numteams++;
        }
        const int32_t team = teamofcolor[color];
        TEAM[team].nummembers++;
        p.team = team;
    }
}

}  // namespace zorv
