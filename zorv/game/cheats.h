// Typed cheat codes: the words the player types during a single-player game, matched against
// the end of the ring of typed letters every frame, and the actions they run.
#pragma once

#include <array>
#include <cstdint>

#include "base/types.h"

namespace zorv {

// The cheat codes are enabled.
extern boolean DebugOk;

constexpr int32_t MAXCODES = 95;
constexpr int32_t CODELENGTH = 16;  // characters last first, zero bytes, then the count
using CodeEntry = std::array<char, CODELENGTH>;
extern const std::array<CodeEntry, MAXCODES> Codes;

// The codes by number, in table order; most have a word and a short form after it.
enum : int32_t {
    ENABLECHEAT,
    ENABLECHEATALT,
    SOMEITEMS,
    SOMEITEMSALT,
    INVULNERABLE,
    INVULNERABLEALT,
    WARP,
    WARPALT,
    ITEMS,
    ITEMSALT,
    GODMODEPWUP,
    GODMODEPWUPALT,
    DOGMODEPWUP,
    DOGMODEPWUPALT,
    MERCURYPWUP,
    MERCURYPWUPALT,
    SHROOMSPWUP,
    SHROOMSPWUPALT,
    ELASTOPWUP,
    ELASTOPWUPALT,
    RESTARTGAME,
    RESTARTGAMEALT,
    HURTPLAYER,
    HURTPLAYERALT,
    BEXYULDMODE,
    BEXYULDMODEALT,
    NORMAL,
    NORMALALT,
    LIGHTDIMON,
    LIGHTDIMONALT,
    LIGHTDIMOFF,
    LIGHTDIMOFFALT,
    FOGON,
    FOGONALT,
    FOGOFF,
    FOGOFFALT,
    QUITGAME,
    QUITGAMEALT,
    ENDLEVEL,
    ENDLEVELALT,
    FANDCOFF,
    FANDCOFFALT,
    FANDCON,
    FANDCONALT,
    BULLETARMOR,
    BULLETARMORALT,
    FIREARMOR,
    FIREARMORALT,
    GASMASK,
    GASMASKALT,
    OUTFIT,
    OUTFITALT,
    KILLPLAYER,
    KILLPLAYERALT,
    RESTARTLEVEL,
    RESTARTLEVELALT,
    WEAPONTWOPISTOL,
    WEAPONTWOPISTOLALT,
    WEAPONMP40,
    WEAPONMP40ALT,
    WEAPONBAZOOKA,
    WEAPONBAZOOKAALT,
    WEAPONHEAT,
    WEAPONHEATALT,
    WEAPONDRUNK,
    WEAPONDRUNKALT,
    WEAPONFIREBOMB,
    WEAPONFIREBOMBALT,
    WEAPONFIREWALL,
    WEAPONFIREWALLALT,
    WEAPONGOD,
    WEAPONGODALT,
    AIMCROSS,
    AIMCROSSALT,
    WEAPONSPLIT,
    WEAPONSPLITALT,
    WEAPONKES,
    WEAPONKESALT,
    WEAPONBAT,
    WEAPONBATALT,
    WEAPONDOG,
    WEAPONDOGALT,
    MISSILECAMTOGGLE,
    MISSILECAMTOGGLEALT,
    HUDTOGGLE,
    HUDTOGGLEALT,
    ROTATIONFUN,
    DEMORECORD,
    DEMOEND,
    DEMOPLAYBACK,
    CRAZYGIBS,
    JUKEBOX,
    JUKEBOXALT,
    MAPCHEAT,
    MAPCHEATALT,
};

// Every frame of single-player play: matches the typed letters against the codes.
void CheckDebug();
// Tests code `which` against the newest typed letters and runs its action on a match.
void CheckCode(int32_t which);
// While CapsLock is held with the debug keys enabled; the level set-up's reset. Both are empty.
void DebugKeys();
void ResetCheatCodes();

void DoWarp();
struct mapfileinfo_t;
// The map slot of line `choice` of the level list, -1 for none.
int32_t WarpLevelForChoice(const mapfileinfo_t& info, int32_t choice);
void DoJukeBox();
void DoNormalThing();
void DoItemCheat();
void HurtPlayer();
// An item at the player's feet, to be picked up by walking.
void CheatSpawnItem(int32_t item);
void RecordDemoQuery();
void PlaybackDemoQuery();
// Ends the recording and asks under which number to save it.
void EndDemo();

}  // namespace zorv
