// What play gives a player: score, lives, Morveks, health, weapons and keys. Each operation
// changes its value, rebuilds the status bar's text for it and redraws that piece at once.
#pragma once

#include <cstdint>

#include "actors/actor.h"
#include "player/player_state.h"

namespace zorv {

// A status-bar number as decimal digits. Only digits: a value below 0 shows as 0.
struct STR {
    char str[10];
    int32_t length;
};
extern STR ScoreStr, LivesStr, MorvekStr, KillStr;
void SetNumberText(STR& text, int32_t value);

constexpr int32_t MAXSCORE = 999999999;
constexpr int32_t MAXLIVES = 99;
constexpr int32_t MORVEKSPERLIFE = 100;
// Set while the level-end tally is on screen, which owns it: the bar's lives, Morveks and
// score stay undrawn meanwhile.
extern boolean EndLevelStuff;

void GivePoints(int32_t points);
// Takes `score` as the score, capped, and rebuilds its text.
void UpdateScore(int32_t score);
void GiveLives(int32_t n);
void GiveExtraMan();
void UpdateLives(int32_t lives);
void ClearMorveks(playertype* pstate);
void UpdateMorveks(objtype* ob, int32_t n);
// The same for the local player, as the level start and the load use them.
void ClearMorveks();
void UpdateMorveks(int32_t n);
void HealPlayer(int32_t points, objtype* ob);
// A bullet weapon, 0 to 2.
void GiveWeapon(objtype* ob, int32_t weapon);
// A missile weapon; the caller sets its ammunition.
void GiveMissileWeapon(objtype* ob, int32_t which);
// Key 0 to 3 to the local player.
void GiveKey(int32_t key);

}  // namespace zorv
