// The end-game sequences.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

// One kind of explosion: the lump of its first frame, the rest following it.
struct ExplosionInfoType {
    char name[11];
    byte numframes;
};
constexpr int32_t NUMEXPLOSIONKINDS = 4;
extern const ExplosionInfoType ExplosionInfo[NUMEXPLOSIONKINDS];

// An explosion on the screen; `frame` counts tics and shows picture frame / 2.
struct ExplosionType {
    byte which;
    byte frame;
    byte x, y;  // centre on the 320 x 200 screen
};
constexpr int32_t MAXEXPLOSIONS = 30;
extern std::array<ExplosionType, MAXEXPLOSIONS> Explosions;

// Whether the last map was left without a larva of El Vazizo; taken by the game loop before
// the map's memory goes, for the sequence to read once the level has been freed.
extern boolean finaleggsdestroyed;

// The sequence after the last map; it may set another play state.
void DoEndCinematic();
// True when no larva static remains in the level.
boolean DestroyedAllEggs();

void ShowFinalDoor();
void ShowTransmitter();
void ShowFinalFire();
void DoTransmitterExplosion();
void DoBurningCastle();
void DoSanQuorlem();
void DoFailedScreen();
void DestroyEarth();
void DoTryAgainScreen();
void PlayerQuestionScreen();
void QorCredits();
void DoYouWin();
void DoFinalEnd();

void ResetTransmitterExplosion(ExplosionType& e);
void SetupTransmitterExplosions();
void UpdateTransmitterExplosions();
void ResetWorldExplosion(ExplosionType& e);
void SetupWorldExplosions();
void UpdateWorldExplosions();
void CacheTransmitterExplosions();
void DrawTransmitterExplosions();

}  // namespace zorv
