// The sound effects: the lumps after DIGISTRT, in the order the sound table counts them, each
// a recipe at a pitch, stored as a VOC or a WAV file. Then the songs.
#include <algorithm>
#include <iterator>
#include <string>

#include "audio.h"
#include "generators.h"
#include "sound/sounds.h"
#include "sound_recipes.h"

namespace zorv::mkdata {
namespace {

using namespace recipes;

enum class Format : uint8_t { Voc, Wav };
constexpr Format V = Format::Voc;
constexpr Format W = Format::Wav;

struct Effect {
    const char* name;
    Format format;
    const Recipe* recipe;
    float pitch = 1;
};

// Voices by speaker: a recipe's pitch times these.
constexpr float kLowGuard = 1.0f, kHighGuard = 0.85f, kOverPatrol = 0.75f, kStrike = 1.1f;
constexpr float kBlitz = 0.95f, kEnforcer = 0.65f, kMonk = 1.2f, kFireMonk = 1.05f;
constexpr float kWoman = 1.6f, kBoss = 0.7f;

// Lump k is the sound `DIGISTRT` + 1 + k; the comment names the sounds that play it.
constexpr Effect kEffects[] = {
    {"MENUFLIP", W, &kSwing, 1.6f},  // menu flip
    {"ESCPRESS", W, &kBlipDown},     // escape
    {"MOVECURS", W, &kTick},         // cursor
    {"SELECT", W, &kBlipUp},         // select
    {"WARNBOX", W, &kBuzz},          // warning box
    {"INFOBOX", W, &kChime},         // information box
    {"QUESTBOX", W, &kTwoTone},      // question box
    {"NOPE", W, &kBuzz, 0.8f},       // nope
    {"QUIT1", W, &kPhrase},          // quit 1..7
    {"QUIT2", W, &kLaugh},
    {"QUIT3", W, &kPlea},
    {"QUIT4", W, &kPhrase, kWoman},
    {"QUIT5", W, &kHalt, 0.9f},
    {"QUIT6", W, &kSilly},
    {"QUIT7", W, &kLaugh, kWoman},
    {"LEVSTART", W, &kArpeggio},      // level start
    {"LEVDONE", W, &kFanfare},        // level done
    {"GAMEOVER", W, &kFallingTones},  // game over
    {"ENDBONUS", W, &kDing},          // end bonus
    {"NOBONUS", W, &kThud},           // no bonus
    {"PCT100", W, &kArpeggio, 1.5f},  // 100 percent
    {"HITWALL", V, &kThud, 0.8f},     // hit wall
    {"SELWPN", V, &kClunk, 1.4f},     // select weapon
    {"NOWAY", W, &kGrunt, 1.1f},      // no way, no item
    {"DONOTHIN", W, &kGrunt, 0.9f},   // do nothing
    {"PLRDYING", W, &kDeath, 0.9f},   // player dying
    {"TBDEATH", W, &kDeath, 1.05f},   // the characters' deaths
    {"TCDEATH", W, &kDeath, 0.95f},
    {"LNDEATH", W, &kScream},
    {"DWDEATH", W, &kDeath, 0.8f},
    {"IPFDEATH", W, &kDeath, 1.15f},
    {"TBHURT", W, &kOuch, 1.05f},  // the characters' hurts
    {"TCHURT", W, &kOuch, 0.95f},
    {"LNHURT", W, &kOuch, kWoman},
    {"DWHURT", W, &kOuch, 0.8f},
    {"IPFHURT", W, &kOuch, 1.15f},
    {"TBSAY", W, &kShout, 1.05f},  // the characters' calls
    {"TCSAY", W, &kShout, 0.95f},
    {"LNSAY", W, &kShout, kWoman},
    {"DWSAY", W, &kShout, 0.8f},
    {"IPFSAY", W, &kShout, 1.15f},
    {"PLRBURN", W, &kScream, 0.8f},  // player burned
    {"PLRLAND", V, &kThud},          // player lands
    {"COUGHM", W, &kCough},          // coughs
    {"COUGHF", W, &kCough, kWoman},
    {"NETWIGGL", V, &kRattle, 0.7f},  // net wiggle
    {"NETFALL", V, &kThud, 0.9f},     // net falls
    {"PISTOL", V, &kGunshot},         // pistol; guards' pistols
    {"TWOPISTL", V, &kDoubleShot},    // two pistols
    {"MACHGUN", V, &kBurst},          // machine gun; high guard
    {"RICOCHT1", V, &kRicochet},      // ricochets
    {"RICOCHT2", V, &kRicochet, 0.8f},
    {"RICOCHT3", V, &kRicochet, 1.2f},
    {"BAZOOKAS", V, &kRocketLaunch},        // bazooka; bosses' rockets
    {"FIREBOMS", V, &kRocketLaunch, 0.7f},  // firebomb
    {"SEEKERS", V, &kRocketLaunch, 1.3f},   // heat seeker
    {"DRUNKMSL", V, &kWhoosh, 0.8f},        // drunk missile
    {"FLWALFIR", V, &kRoar, 1.2f},          // flame wall fired
    {"FLAMWALL", V, &kRoar},                // flame wall
    {"SPLITFIR", V, &kZap, 0.8f},           // split missile fired
    {"SPLITS", V, &kZap, 1.3f},             // split
    {"GRAVBILD", V, &kChargeUp, 0.7f},      // gravity build
    {"GRAVFIRE", V, &kZap, 0.6f},           // gravity fire
    {"GRAV", V, &kHum},                     // gravity
    {"GRAVHIT", V, &kExplosion, 1.4f},      // gravity hit
    {"FIREHIT", V, &kCrackle},              // fire hit
    {"MSLFLY", V, &kWhoosh},                // missile flies
    {"MSLHIT", V, &kExplosion},             // missile hits
    {"EXCBOUNC", V, &kPing},                // the sword bounces
    {"EXCSWING", V, &kSwing},               // swings
    {"EXCHIT", V, &kClang},                 // hits
    {"EXCBUILD", V, &kShimmer, 0.7f},       // builds
    {"EXCBLAST", V, &kExplosion, 1.2f},     // blasts
    {"GODFIRES", V, &kZap, 0.5f},           // god mode's fire
    {"GODMODE1", W, &kChoir},               // god mode
    {"GODMODE2", W, &kChoir, 1.12f},
    {"GODMODE3", W, &kChoir, 1.26f},
    {"LOSEMODE", W, &kFalling},  // mode lost
    {"DOGPANT", W, &kPant},      // dog mode
    {"DOGBITE1", V, &kBite},
    {"DOGBITE2", V, &kBite, 0.8f},
    {"DOGLICKS", W, &kSlurp},
    {"DOGBLAST", V, &kExplosion, 0.8f},
    {"DOGPREP", W, &kGrowl},
    {"DOGMAN", W, &kBark},  // dog man and woman
    {"DOGWOMAN", W, &kBark, 1.3f},
    {"GODMAN", W, &kChoir, 0.8f},  // god man and woman
    {"GODWOMAN", W, &kChoir, 1.4f},
    {"FLYING", V, &kWind, 1.5f},         // flying
    {"GLASSBRK", V, &kGlass},            // glass breaks
    {"ITEMBLOW", V, &kExplosion, 1.5f},  // item blown up
    {"BONUSBRL", V, &kPop},              // bonus barrel
    {"TOUCHPLT", V, &kClunk},            // touchplate; gas starts; boss's touchpillar
    {"BADTOUCH", W, &kBuzz, 1.5f},       // bad touch
    {"EXPLFLR", V, &kExplosion, 0.8f},   // floor explodes
    {"EXPLODE", V, &kExplosion, 0.9f},   // explosion; robot boss dies
    {"GASHISS", V, &kHiss},              // gas
    {"GASEND", V, &kHiss, 0.7f},
    {"GASMASK", W, &kBreath},
    {"GETKEY", W, &kDing, 0.8f},  // pick-ups
    {"GETBONUS", W, &kTwoTone, 1.5f},
    {"GETHLTH1", W, &kArpeggio, 0.8f},
    {"GETHLTH2", W, &kArpeggio, 0.9f},
    {"COOKHLTH", V, &kCrackle, 1.3f},
    {"GETWPN", V, &kClunk, 0.9f},
    {"GETKNIFE", V, &kShing},
    {"GETGOD", W, &kChoir, 1.2f},
    {"GETDOG", W, &kBark, 1.1f},
    {"GETFLEET", W, &kShimmer, 1.6f},
    {"GETELAST", W, &kBoing},
    {"GETSHROM", W, &kSilly, 0.8f},
    {"GETBVEST", V, &kThud, 1.3f},
    {"GETAVEST", V, &kThud, 1.1f},
    {"GETMASK", W, &kBreath, 1.2f},
    {"GETBAT", V, &kSwing, 0.8f},
    {"GETHEAD", W, &kChime, 0.9f},
    {"GET1UP", W, &kArpeggio, 1.2f},
    {"GET3UP", W, &kFanfare, 1.3f},
    {"RESPAWN", W, &kShimmer},          // respawn
    {"PLRSPAWN", W, &kShimmer, 1.2f},   // player spawn
    {"LGSEE1", W, &kShout, kLowGuard},  // low guard
    {"LGSEE2", W, &kHalt, kLowGuard},
    {"LGSEE3", W, &kPhrase, kLowGuard},
    {"LGOUCH", W, &kOuch, kLowGuard},
    {"LGDIE", W, &kDeath, kLowGuard},
    {"SNEAKSPR", W, &kBoing, 0.8f},      // sneaky's spring
    {"HGSEE1", W, &kShout, kHighGuard},  // high guard
    {"HGSEE2", W, &kHalt, kHighGuard},
    {"HGOUCH", W, &kOuch, kHighGuard},
    {"HGDIE", W, &kDeath, kHighGuard},
    {"OPSEE", W, &kHalt, kOverPatrol},  // over patrol
    {"OPNET", V, &kWhoosh, 1.3f},
    {"OPOUCH", W, &kOuch, kOverPatrol},
    {"OPDIE", W, &kDeath, kOverPatrol},
    {"STRKSEE", W, &kShout, kStrike},  // strike guard
    {"STRKROLL", V, &kRumble, 2.0f},
    {"STRKOUCH", W, &kOuch, kStrike},
    {"STRKDIE", W, &kDeath, kStrike},
    {"BLTZSEE1", W, &kShout, kBlitz},  // blitz guard
    {"BLTZSEE2", W, &kHalt, kBlitz},
    {"BLTZSTEL", V, &kSwing, 1.2f},
    {"BLTZOUCH", W, &kOuch, kBlitz},
    {"BLTZDIE", W, &kDeath, kBlitz},
    {"BLTZPLD", W, &kPlea, kBlitz},
    {"BLTZPLD1", W, &kPlea, 1.05f},
    {"BLTZPLD2", W, &kPlea, 0.9f},
    {"ENFSEE", W, &kShout, kEnforcer},  // enforcer
    {"ENFFIRE", V, &kBurst, 0.8f},
    {"ENFTHROW", V, &kSwing, 0.7f},
    {"ENFOUCH", W, &kOuch, kEnforcer},
    {"ENFDIE", W, &kDeath, kEnforcer},
    {"MONKSEE", W, &kChoir, kMonk * 0.6f},  // monk
    {"MONKGRAB", V, &kBite, 0.6f},
    {"MONKOUCH", W, &kOuch, kMonk},
    {"MONKDIE", W, &kDeath, kMonk},
    {"FMNKSEE", W, &kChoir, kFireMonk * 0.5f},  // fire monk
    {"FMNKFIRE", V, &kRoar, 1.4f},
    {"FMNKOUCH", W, &kOuch, kFireMonk},
    {"FMNKDIE", W, &kScream, 0.6f},
    {"ROBOSEE", V, &kBeeps},       // robot guard
    {"ROBOFIRE", V, &kZap, 0.9f},  // robot fire; ballistic craft
    {"ROBODIES", V, &kExplosion, 1.1f},
    {"DIRSEE", W, &kLaugh, kWoman},  // first boss
    {"DIRGONNA", W, &kPhrase, kWoman},
    {"DIRHIDE", W, &kSilly, 1.2f},
    {"DIRDIE", W, &kScream, 1.1f},
    {"DIRSAY1", W, &kPhrase, kWoman * 1.05f},
    {"DIRSAY2", W, &kHalt, kWoman},
    {"DIRSAY3", W, &kLaugh, kWoman * 1.1f},
    {"VOZSEE", W, &kLaugh, kBoss},  // second boss
    {"VOZMOTOR", V, &kEngine},      // his motor; the robot boss moving
    {"VOZTURN", V, &kServo},
    {"VOZDROP", V, &kClunk, 0.7f},
    {"VOZBEEP", V, &kBeep},
    {"VOZMNHIT", V, &kExplosion, 1.3f},
    {"VOZDIE", W, &kDeath, kBoss},
    {"VOZSAY1", W, &kPhrase, kBoss},
    {"VOZSAY2", W, &kHalt, kBoss},
    {"VOZSAY3", W, &kLaugh, kBoss * 0.9f},
    {"NMESEE", V, &kRobotVoice},  // robot boss
    {"NMEREADY", V, &kChargeUp},
    {"NMEAPART", V, &kExplosion, 0.7f},
    {"NMEUFO", V, &kHum, 2.0f},
    {"DMNKSEE", W, &kLaugh, 0.6f},  // final boss
    {"DMNKFIR1", V, &kZap, 0.7f},
    {"DMNKFIR2", V, &kRoar, 0.8f},
    {"DMNKFIR3", V, &kChargeUp, 1.3f},
    {"DMNKFIR4", V, &kZap, 0.45f},
    {"DMNKRCHG", V, &kChargeUp, 0.9f},
    {"DMNKFLT", V, &kHum, 1.4f},
    {"DMNKDIE", W, &kDeath, 0.55f},
    {"DMNKSAY1", W, &kPhrase, 0.6f},
    {"DMNKSAY2", W, &kHalt, 0.6f},
    {"DMNKSAY3", W, &kLaugh, 0.55f},
    {"SNKSEE", V, &kSnakeHiss},  // the snake
    {"SNKREADY", V, &kSnakeHiss, 0.8f},
    {"SNKCHRG", V, &kSnakeRoar},
    {"SNKOUCH", V, &kSnakeRoar, 1.4f},
    {"SNKDIE", V, &kSnakeRoar, 0.8f},
    {"SNKSPIT", V, &kSplat, 1.3f},
    {"SNKSAY1", W, &kSnakeHiss, 1.2f},
    {"SNKSAY2", W, &kSnakeRoar, 1.1f},
    {"SNKSAY3", W, &kSnakeHiss, 0.7f},
    {"EMPLSEE", V, &kServo, 0.7f},  // gun emplacements
    {"EMPLFIRE", V, &kBurst, 1.1f},
    {"BIGEMPL", V, &kRocketLaunch, 0.6f},
    {"DOOROPEN", V, &kSlide},  // doors
    {"DOORSHUT", V, &kSlideShut},
    {"DOORLOCK", V, &kClunk, 1.2f},  // not played
    {"FIRECHUT", V, &kRoar, 0.9f},   // hazards
    {"FIREBALL", V, &kWhoosh, 0.7f},
    {"FBALLHIT", V, &kCrackle, 0.9f},
    {"BLADSPIN", V, &kWhirr},
    {"PUSHWALL", V, &kGrind},  // moving walls
    {"PWALLHIT", V, &kThud, 0.6f},
    {"GOWALL", V, &kGrind, 1.2f},
    {"TURBWALL", V, &kGrind, 1.6f},
    {"BOULDHIT", V, &kExplosion, 0.6f},  // boulder hits, falls
    {"BOULDROL", V, &kRumble},
    {"PITTRAP", V, &kSlideShut, 0.7f},
    {"FIREJET", V, &kRoar, 1.1f},
    {"SQUISH", V, &kSplat},
    {"BURNED", V, &kCrackle, 1.1f},
    {"SKELETON", V, &kRattle},
    {"SPEAR", V, &kShing, 0.7f},
    {"CYLINDER", V, &kHydraulic},
    {"ELEVON", V, &kHum, 1.2f},     // elevator starts
    {"ELEVEND", V, &kClunk, 0.8f},  // elevator ends; door hits
    {"SPRINGS", V, &kBoing, 1.2f},
    {"THUNDER", V, &kThunder},  // lightning
    {"WIND", V, &kWind},
    {"BLURPKIN", W, &kSilly, 1.3f},  // title
    {"YOUSUCKS", W, &kLaugh, 0.8f},
    {"SILLYMOV", W, &kBoing, 1.6f},
    {"SNDSEL", W, &kClick, 0.8f},  // sound menu
    {"SNDESC", W, &kBlipDown, 0.8f},
    {"BODYLAND", V, &kThud, 0.7f},
    {"GIBSPLSH", V, &kSplat, 0.8f},
    {"ACTLAND", V, &kThud, 0.9f},
};

constexpr int kEffectCount = static_cast<int>(std::size(kEffects));

// One past the highest lump offset that a sound row names.
int LumpsNamed() {
    int most = 0;
    for (int row = 0; row < SD_REMOTEM1SND; ++row) most = std::max(most, sounds[row].snds[0] + 1);
    return most;
}

}  // namespace

int SoundEffectCount() {
    return kEffectCount;
}

Bytes SoundEffect(int index) {
    const Effect& effect = kEffects[index];
    const Bytes samples = Synthesise(*effect.recipe, effect.pitch, SeedOf(effect.name));
    return effect.format == Format::Voc ? VocFile(samples) : WavFile(samples);
}

void AddSoundsAndSongs(Archive& archive, const Paths&) {
    if (LumpsNamed() != kEffectCount) {
        Fatal("The sound table names " + std::to_string(LumpsNamed()) + " lumps, and there are " +
              std::to_string(kEffectCount) + " sounds");
    }
    archive.Marker("DIGISTRT");
    for (int i = 0; i < kEffectCount; ++i) archive.Add(kEffects[i].name, SoundEffect(i));
    AddSongs(archive);
}

}  // namespace zorv::mkdata
