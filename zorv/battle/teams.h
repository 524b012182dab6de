// Teams of a battle game, made from the players' uniform colours.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

struct teamtype {
    int32_t nummembers;
    int32_t uniformcolor;
    int32_t tilex, tiley;  // the team's base
    byte dir;
};

constexpr int MAXTEAMS = 11;
constexpr int NUMUNIFORMCOLORS = 11;
// The name of each uniform colour, which is also its team's name.
extern const std::array<const char*, NUMUNIFORMCOLORS> colorname;
extern std::array<teamtype, MAXTEAMS> TEAM;
extern int32_t numteams;
// The player who is "it" in a tag game.
extern int32_t BATTLE_It;

void AssignTeams();

}  // namespace zorv
