/*
 * Fills a table of sound numbers with one row per actor class, so code holding an actor can look
 * its sounds up by obclass. MakeActorSounds builds the whole table by value, and BAS takes the
 * result once and is const from then on. A 0 stands where a row names no sound for that event, and
 * a class without an assignment here keeps a row of zeros.
 */
#include "actors/actor.h"
#include "sound/sound_numbers.h"

namespace zorv {

namespace {

constexpr std::array<bas, NUMBASROWS> MakeActorSounds() {
    std::array<bas, NUMBASROWS> t{};
    t[lowguardobj] = {0, SD_LOWGUARD1SEESND, SD_LOWGUARDFIRESND, SD_LOWGUARDOUCHSND,
                      SD_LOWGUARD1DIESND};
    t[highguardobj] = {0, SD_HIGHGUARD1SEESND, SD_HIGHGUARDFIRESND, SD_HIGHGUARDOUCHSND,
                       SD_HIGHGUARDDIESND};
    t[overpatrolobj] = {0, SD_OVERP1SEESND, SD_OVERPFIRESND, SD_OVERPOUCHSND, SD_OVERPDIESND};
    t[strikeguardobj] = {0, SD_STRIKE1SEESND, SD_STRIKEFIRESND, SD_STRIKEOUCHSND, SD_STRIKEDIESND};
    t[blitzguardobj] = {0, SD_BLITZ1SEESND, SD_BLITZFIRESND, SD_BLITZOUCHSND, SD_BLITZDIESND};
    t[morvekenforcerobj] = {0, SD_ENFORCERSEESND, SD_ENFORCERFIRESND, SD_ENFORCEROUCHSND,
                            SD_ENFORCERDIESND};
    t[deathmonkobj] = {0, SD_MONKSEESND, SD_MONKGRABSND, SD_MONKOUCHSND, SD_MONKDIESND};
    t[dfiremonkobj] = {0, SD_FIREMONKSEESND, SD_FIREMONKFIRESND, SD_FIREMONKOUCHSND,
                       SD_FIREMONKDIESND};
    t[roboguardobj] = {0, SD_ROBOTSEESND, SD_ROBOTFIRESND, 0, SD_ROBOTDIESND};
    t[b_diridaobj] = {SD_DIRIDASAY1, SD_DIRIDASEESND, SD_DIRIDAFIRESND, 0, SD_DIRIDADIESND};
    t[b_zodavureobj] = {SD_VOZARSAY1, SD_VOZARSEESND, SD_VOZARFIRESND, 0, SD_VOZARDIESND};
    t[b_robobossobj] = {0, SD_NMESEESND, SD_NMEFIRE1SND, 0, SD_NMEDIESND};
    // The third number is also a base: A_DmonkAttack adds 0 to 3 to it, so the three sound numbers
    // after SD_DARKMONKFIRE1SND must stay the monk's other casting sounds.
    t[b_darkmonkobj] = {SD_DARKMONKSAY1, SD_DARKMONKSEESND, SD_DARKMONKFIRE1SND, 0,
                        SD_DARKMONKDIESND};
    t[b_darksnakeobj] = {SD_SNAKESAY1, SD_SNAKESEESND, SD_SNAKESPITSND, 0, SD_SNAKEDIESND};
    t[patrolgunobj] = {0, SD_EMPLACEMENTSEESND, SD_EMPLACEMENTFIRESND, 0, 0};
    // Uses the same sounds as the roboguard row, so a change to one needs the same change in the
    // other if they are to go on matching.
    t[wallopobj] = {0, SD_ROBOTSEESND, SD_ROBOTFIRESND, 0, SD_ROBOTDIESND};
    t[firejetobj] = {SD_FIREJETSND, 0, 0, 0, 0};
    t[bladeobj] = {SD_BLADESPINSND, 0, 0, 0, 0};
    t[crushcolobj] = {SD_CYLINDERMOVESND, 0, 0, 0, 0};
    t[boulderobj] = {SD_BOULDERROLLSND, 0, 0, SD_BOULDERHITSND, 0};
    t[spearobj] = {SD_SPEARSTABSND, 0, 0, 0, 0};
    t[springobj] = {SD_SPRINGBOARDSND, 0, 0, 0, 0};
    t[wallfireobj] = {SD_FIREBALLSND, 0, 0, SD_FIREBALLHITSND, 0};
    t[h_mineobj] = {SD_VOZARMINEBEEPSND, 0, 0, 0, 0};
    // In the missile rows the first number is the sound of flight, the third that of the launch
    // and the fourth that of the strike.
    t[p_bazookaobj] = {SD_MISSILEFLYSND, 0, SD_BAZOOKAFIRESND, SD_MISSILEHITSND, 0};
    t[p_firebombobj] = {SD_MISSILEFLYSND, 0, SD_FIREBOMBFIRESND, SD_MISSILEHITSND, 0};
    t[p_heatseekobj] = {SD_MISSILEFLYSND, 0, SD_HEATSEEKFIRESND, SD_MISSILEHITSND, 0};
    t[p_drunkmissileobj] = {SD_MISSILEFLYSND, 0, SD_DRUNKFIRESND, SD_MISSILEHITSND, 0};
    t[p_firewallobj] = {SD_FLAMEWALLSND, 0, SD_FLAMEWALLFIRESND, SD_FIREHITSND, 0};
    t[p_splitmissileobj] = {SD_MISSILEFLYSND, 0, SD_SPLITFIRESND, SD_MISSILEHITSND, 0};
    t[p_kesobj] = {SD_GRAVSND, 0, SD_GRAVFIRESND, SD_GRAVHITSND, 0};
    t[p_godballobj] = {SD_GRAVSND, 0, SD_GODMODEFIRESND, SD_GRAVHITSND, 0};
    return t;
}

}  // namespace

const std::array<bas, NUMBASROWS> BAS = MakeActorSounds();

}  // namespace zorv
