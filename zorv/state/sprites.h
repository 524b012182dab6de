// The sprite list: every lump of the sprite group, in archive order, as runs of frames. The game
// names sprites by these numbers and the data generator writes the group by walking this list.
//
// A sprite number is a lump's offset from the group's start marker SHAPSTRT (sprite 0, never
// drawn). An actor draws its state's shape plus its shapeoffset, plus the view its rotation
// picks: rotating runs hold one frame's views together, view 0 facing the viewer and view k seen
// from k eighths (or sixteenths) of a turn counter-clockwise round the actor's facing. So a
// walking frame f of a low guard is SPR_LOWGRD_WALK + 8 * f, and the renderer adds the view.
// Missiles that turn with their flight (the rocket KQMISS, Zodavure's HMISS) count their views
// from behind instead: view 0 flies away from the viewer.
//
// The offsets that game code adds to these numbers are fixed here and checked below:
// - a walking enemy's set is shoot, stand, walk, pain, die, dead, then the same pain, die and
//   dead frames bloodless, so that the class's death-shape offset moves from one to the other;
//   the low guard's first set holds sprites 1 to 51 in that order;
// - an enemy with an alternate look has a second set of the same layout straight after the
//   first, so that the alternate offset is one set's length;
// - a player character's 86 frames follow the previous character's;
// - a gib kind's 12 frames (4 flying, 8 settling) follow the previous kind's, and the screen
//   eye's three frames follow the last kind, at 667;
// - each stage of the robot boss's body is 16 views after the previous stage;
// - the weapons in hand are counted from the marker GUNSTART, from KNIFE1 to DOGPAW4.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace zorv {

// Lump numbers of the sprite group's boundary lumps SHAPSTRT and SHAPSTOP and of the weapon
// pictures' marker GUNSTART in the archive in use, found by the level set-up.
extern int32_t shapestart, shapestop, gunsstart;

// One run of frames. Its lump names come from the pattern: '#' is the frame number (counting
// from `first`), '@' the view number from 1 and '&' the view number in two digits. A run
// without frames is a zero-length marker.
struct SpriteRun {
    // Made by stringizing the symbol in the X list, so the text matches the constant's spelling
    // exactly. For a character run it is the name after token pasting, such as
    // "SPR_PLAYER0_SHOOT". It stands for the run's first sprite only; later frames and views have
    // no text of their own here and are reached by adding an offset to the constant.
    const char* symbol;  // the name of the run's first sprite in the game
    // Characters other than the three placeholders are copied in upper case. The name has to fit
    // eight characters at the run's highest frame and view, so a run of more than 9 frames needs
    // room for two digits: "KQMISS#" ends at "KQMISS16". Where '#' stands before '@', the views
    // must stay below ten, or frame 1 with view 11 and frame 11 with view 1 would both end in
    // "111". The sixteen-view body uses "RBODY#&" instead, whose two fixed view digits give
    // "RBODY310" for frame number 3, view number 10.
    const char* pattern;
    // Steps of the animation, not counting views, so the run takes frames * views lumps. Zero is
    // reserved for the markers and makes SpriteRunLength return 1. Changing this number moves
    // every sprite number after the run, and the archive's sprite group must then hold its lumps
    // in the same new order. The checks at the end of the header catch such a shift only where it
    // breaks an offset they name.
    int16_t frames;
    // Lumps per frame: 1 for a picture that looks the same from all sides, 8 or 16 for a rotating
    // one. It must be at least 1, even for a marker, because FindSpriteFrame divides by it. Some
    // turning objects keep their views as frames instead: SPR_MISSILE is 16 frames of one view, so
    // its sixth picture comes back as frame 5, view 0, and its name takes the plain number from
    // '#', "KQMISS6".
    int16_t views;
    // Added to the 0-based frame when the name is built, and without effect on sprite numbers. The
    // fire jets count from 0, so their 23 frames are "FJUP0" to "FJUP22". A run that starts at 10
    // continues the one before it under a shorter stem: "SPEARUP#" has seven letters and can carry
    // a single digit only, so frames 10 to 16 follow as "SPERUP10" to "SPERUP16".
    int16_t first;
};

// X(symbol, pattern, frames, views, first frame number)
// clang-format off
#define ZORV_SPRITE_RUNS(X)                                                                    \
    X(SHAPSTRT, "SHAPSTRT", 0, 1, 1)                                                           \
    /* Low guard, then its alternate look. */                                                  \
    X(SPR_LOWGRD_SHOOT, "LWGSHOO#", 4, 1, 1)                                                   \
    X(SPR_LOWGRD_STAND, "LWGST@", 1, 8, 1)                                                     \
    X(SPR_LOWGRD_WALK, "LWGW#@", 4, 8, 1)                                                      \
    X(SPR_LOWGRD_PAIN, "LWGPAIN#", 2, 1, 1)                                                    \
    X(SPR_LOWGRD_DIE, "LWGDIE#", 4, 1, 1)                                                      \
    X(SPR_LOWGRD_DEAD, "LWGDEAD", 1, 1, 1)                                                     \
    X(SPR_LOWGRD_WPAIN, "LWGWPAN#", 2, 1, 1)                                                   \
    X(SPR_LOWGRD_WDIE, "LWGWDIE#", 4, 1, 1)                                                    \
    X(SPR_LOWGRD_WDEAD, "LWGWDEAD", 1, 1, 1)                                                   \
    X(SPR_LOWGRD_RISE, "LWGRISE#", 4, 1, 1)                                                    \
    X(SPR_ALTLOWGRD_SHOOT, "ZUVSHOO#", 4, 1, 1)                                                \
    X(SPR_ALTLOWGRD_STAND, "ZUVST@", 1, 8, 1)                                                  \
    X(SPR_ALTLOWGRD_WALK, "ZUVW#@", 4, 8, 1)                                                   \
    X(SPR_ALTLOWGRD_PAIN, "ZUVPAIN#", 2, 1, 1)                                                 \
    X(SPR_ALTLOWGRD_DIE, "ZUVDIE#", 4, 1, 1)                                                   \
    X(SPR_ALTLOWGRD_DEAD, "ZUVDEAD", 1, 1, 1)                                                  \
    X(SPR_ALTLOWGRD_WPAIN, "ZUVWPAN#", 2, 1, 1)                                                \
    X(SPR_ALTLOWGRD_WDIE, "ZUVWDIE#", 4, 1, 1)                                                 \
    X(SPR_ALTLOWGRD_WDEAD, "ZUVWDEAD", 1, 1, 1)                                                \
    X(SPR_ALTLOWGRD_RISE, "ZUVRISE#", 4, 1, 1)                                                 \
    /* High guard. */                                                                          \
    X(SPR_HIGHGRD_SHOOT, "HG2SHOO#", 4, 1, 1)                                                  \
    X(SPR_HIGHGRD_STAND, "HG2ST@", 1, 8, 1)                                                    \
    X(SPR_HIGHGRD_WALK, "HG2W#@", 4, 8, 1)                                                     \
    X(SPR_HIGHGRD_PAIN, "HG2PAIN#", 2, 1, 1)                                                   \
    X(SPR_HIGHGRD_DIE, "HG2DIE#", 5, 1, 1)                                                     \
    X(SPR_HIGHGRD_DEAD, "HG2DEAD", 1, 1, 1)                                                    \
    X(SPR_HIGHGRD_WPAIN, "HG2WPAN#", 2, 1, 1)                                                  \
    X(SPR_HIGHGRD_WDIE, "HG2WDIE#", 5, 1, 1)                                                   \
    X(SPR_HIGHGRD_WDEAD, "HG2WDEAD", 1, 1, 1)                                                  \
    X(SPR_ALTHIGHGRD_SHOOT, "HIGSHOO#", 4, 1, 1)                                               \
    X(SPR_ALTHIGHGRD_STAND, "HIGST@", 1, 8, 1)                                                 \
    X(SPR_ALTHIGHGRD_WALK, "HIGW#@", 4, 8, 1)                                                  \
    X(SPR_ALTHIGHGRD_PAIN, "HIGPAIN#", 2, 1, 1)                                                \
    X(SPR_ALTHIGHGRD_DIE, "HIGDIE#", 5, 1, 1)                                                  \
    X(SPR_ALTHIGHGRD_DEAD, "HIGDEAD", 1, 1, 1)                                                 \
    X(SPR_ALTHIGHGRD_WPAIN, "HIGWPAN#", 2, 1, 1)                                               \
    X(SPR_ALTHIGHGRD_WDIE, "HIGWDIE#", 5, 1, 1)                                                \
    X(SPR_ALTHIGHGRD_WDEAD, "HIGWDEAD", 1, 1, 1)                                               \
    /* Over-patrol: the bolo throw comes before the pain frames; its bloodless dead frame */   \
    /* closes the set. */                                                                      \
    X(SPR_OP_SHOOT, "OBPSHOO#", 4, 1, 1)                                                       \
    X(SPR_OP_STAND, "OBPST@", 1, 8, 1)                                                         \
    X(SPR_OP_WALK, "OBPW#@", 4, 8, 1)                                                          \
    X(SPR_OP_BOLO, "OBPBOLO#", 5, 1, 1)                                                        \
    X(SPR_OP_PAIN, "OBPPAIN#", 2, 1, 1)                                                        \
    X(SPR_OP_DIE, "OBPDIE#", 5, 1, 1)                                                          \
    X(SPR_OP_DEAD, "OBPGDEAD", 1, 1, 1)                                                        \
    X(SPR_OP_WPAIN, "OBPWPAN#", 2, 1, 1)                                                       \
    X(SPR_OP_WDIE, "OBPWDIE#", 5, 1, 1)                                                        \
    X(SPR_OP_WDEAD, "OBPDEAD", 1, 1, 1)                                                        \
    X(SPR_ALTOP_SHOOT, "GUXSHOO#", 4, 1, 1)                                                    \
    X(SPR_ALTOP_STAND, "GUXST@", 1, 8, 1)                                                      \
    X(SPR_ALTOP_WALK, "GUXW#@", 4, 8, 1)                                                       \
    X(SPR_ALTOP_BOLO, "GUXBOLO#", 5, 1, 1)                                                     \
    X(SPR_ALTOP_PAIN, "GUXPAIN#", 2, 1, 1)                                                     \
    X(SPR_ALTOP_DIE, "GUXDIE#", 5, 1, 1)                                                       \
    X(SPR_ALTOP_DEAD, "GUXGDEAD", 1, 1, 1)                                                     \
    X(SPR_ALTOP_WPAIN, "GUXWPAN#", 2, 1, 1)                                                    \
    X(SPR_ALTOP_WDIE, "GUXWDIE#", 5, 1, 1)                                                     \
    X(SPR_ALTOP_WDEAD, "GUXDEAD", 1, 1, 1)                                                     \
    X(SPR_BOLO, "OBBOLO#", 4, 1, 1)                                                            \
    X(SPR_NET, "NET#", 4, 1, 1) /* also the net over a caught player's view */                 \
    /* Strike guard: three dead frames, then the rolls. */                                     \
    X(SPR_STRIKE_SHOOT, "OZGSHOO#", 4, 1, 1)                                                   \
    X(SPR_STRIKE_STAND, "OZGST@", 1, 8, 1)                                                     \
    X(SPR_STRIKE_WALK, "OZGW#@", 4, 8, 1)                                                      \
    X(SPR_STRIKE_PAIN, "OZGPAIN#", 2, 1, 1)                                                    \
    X(SPR_STRIKE_DIE, "OZGDIE#", 4, 1, 1)                                                      \
    X(SPR_STRIKE_DEAD, "OZGDEAD#", 3, 1, 1)                                                    \
    X(SPR_STRIKE_WPAIN, "OZGWPAN#", 2, 1, 1)                                                   \
    X(SPR_STRIKE_WDIE, "OZGWDIE#", 4, 1, 1)                                                    \
    X(SPR_STRIKE_WDEAD, "OZGWDED#", 3, 1, 1)                                                   \
    X(SPR_STRIKE_ROLLRIGHT, "OZRROLL#", 6, 1, 1)                                               \
    X(SPR_STRIKE_ROLLLEFT, "OZLROLL#", 6, 1, 1)                                                \
    X(SPR_ALTSTRIKE_SHOOT, "XYGSHOO#", 4, 1, 1)                                                \
    X(SPR_ALTSTRIKE_STAND, "XYGST@", 1, 8, 1)                                                  \
    X(SPR_ALTSTRIKE_WALK, "XYGW#@", 4, 8, 1)                                                   \
    X(SPR_ALTSTRIKE_PAIN, "XYGPAIN#", 2, 1, 1)                                                 \
    X(SPR_ALTSTRIKE_DIE, "XYGDIE#", 4, 1, 1)                                                   \
    X(SPR_ALTSTRIKE_DEAD, "XYGDEAD#", 3, 1, 1)                                                 \
    X(SPR_ALTSTRIKE_WPAIN, "XYGWPAN#", 2, 1, 1)                                                \
    X(SPR_ALTSTRIKE_WDIE, "XYGWDIE#", 4, 1, 1)                                                 \
    X(SPR_ALTSTRIKE_WDEAD, "XYGWDED#", 3, 1, 1)                                                \
    X(SPR_ALTSTRIKE_ROLLRIGHT, "XYRROLL#", 6, 1, 1)                                            \
    X(SPR_ALTSTRIKE_ROLLLEFT, "XYLROLL#", 6, 1, 1)                                             \
    /* The rocket, in sixteen views. */                                                        \
    X(SPR_MISSILE, "KQMISS#", 16, 1, 1)                                                        \
    /* Gibs, 12 frames a kind, and the eye that slides down the screen. */                     \
    X(SPR_GIB_DEBRIS, "PART#", 12, 1, 1)                                                       \
    X(SPR_GIB_ORGAN, "ORGAN#", 12, 1, 1)                                                       \
    X(SPR_GIB_RIB, "RIB#", 12, 1, 1)                                                           \
    X(SPR_GIB_FLESH, "FLESH#", 12, 1, 1)                                                       \
    X(SPR_GIB_HEAD, "GHEAD#", 12, 1, 1)                                                      \
    X(SPR_GIB_ARM, "GIBARM#", 12, 1, 1)                                                        \
    X(SPR_GIB_LEG, "GIBLEG#", 12, 1, 1)                                                        \
    X(SPR_GIB_UPPERARM, "UARM#", 12, 1, 1)                                                  \
    X(SPR_GIB_PELVIS, "PELVIS#", 12, 1, 1)                                                     \
    X(SPR_GIB_LIMB, "LIMB#", 12, 1, 1)                                                         \
    X(SPR_EYE, "GEYE#", 3, 1, 1)                                                               \
    /* The five player characters, 86 frames each. */                                          \
    ZORV_CHARACTER_RUNS(X, 0, "CAS")                                                           \
    ZORV_CHARACTER_RUNS(X, 1, "BAR")                                                           \
    ZORV_CHARACTER_RUNS(X, 2, "WEN")                                                           \
    ZORV_CHARACTER_RUNS(X, 3, "LNI")                                                           \
    ZORV_CHARACTER_RUNS(X, 4, "IPF")                                                           \
    /* A player in dog mode. */                                                                \
    X(SPR_DOG_WALK, "DOGW#@", 4, 8, 1)                                                         \
    X(SPR_DOG_ATTACK, "DOGATK@", 1, 8, 1)                                                      \
    /* Blitz guard (lightning guard), then its alternate look. */                              \
    ZORV_BLITZ_RUNS(X, SPR_BLITZ, "LIG", "LIP", "LIH")                                         \
    ZORV_BLITZ_RUNS(X, SPR_ALTBLITZ, "VOG", "VOP", "VOH")                                      \
    /* Morvek enforcer and its grenade. */                                                     \
    X(SPR_ENFORCER_SHOOT, "MVKSHOO#", 4, 1, 1)                                                 \
    X(SPR_ENFORCER_THROW, "MVKTOSS#", 8, 1, 1)                                                 \
    X(SPR_ENFORCER_STAND, "MVKST@", 1, 8, 1)                                                   \
    X(SPR_ENFORCER_WALK, "MVKW#@", 4, 8, 1)                                                    \
    X(SPR_ENFORCER_PAIN, "MVKPAIN#", 2, 1, 1)                                                  \
    X(SPR_ENFORCER_DIE, "MVKDIE#", 4, 1, 1)                                                    \
    X(SPR_ENFORCER_DEAD, "MVKDEAD", 1, 1, 1)                                                   \
    X(SPR_ENFORCER_WPAIN, "MVKWPAN#", 2, 1, 1)                                                 \
    X(SPR_ENFORCER_WDIE, "MVKWDIE#", 4, 1, 1)                                                  \
    X(SPR_ENFORCER_WDEAD, "MVKWDEAD", 1, 1, 1)                                                 \
    X(SPR_GRENADE, "TEGREN#", 10, 1, 1)                                                        \
    X(SPR_GRENADE_FALL, "TGRENF#", 6, 1, 1)                                                    \
    /* Death monk. */                                                                          \
    X(SPR_DMONK_DRAIN, "MONKDR#", 6, 1, 1)                                                     \
    X(SPR_DMONK_STAND, "MONST@", 1, 8, 1)                                                      \
    X(SPR_DMONK_WALK, "MONW#@", 4, 8, 1)                                                       \
    X(SPR_DMONK_PAIN, "MONPAIN#", 2, 1, 1)                                                     \
    X(SPR_DMONK_DIE, "MONDIE#", 4, 1, 1)                                                       \
    X(SPR_DMONK_DEAD, "MONDEAD", 1, 1, 1)                                                      \
    /* Death-fire monk, its alternate look, and its fireball. */                               \
    X(SPR_FIREMONK_CAST, "ZYLKSH#", 7, 1, 1)                                                   \
    X(SPR_FIREMONK_STAND, "ZYLST@", 1, 8, 1)                                                   \
    X(SPR_FIREMONK_WALK, "ZYLW#@", 4, 8, 1)                                                    \
    X(SPR_FIREMONK_PAIN, "ZYLPAIN#", 2, 1, 1)                                                  \
    X(SPR_FIREMONK_DIE, "ZYLDIE#", 4, 1, 1)                                                    \
    X(SPR_FIREMONK_DEAD, "ZYLDEAD#", 7, 1, 1)                                                  \
    X(SPR_ALTFIREMONK_CAST, "DRLKSH#", 7, 1, 1)                                                \
    X(SPR_ALTFIREMONK_STAND, "DRLST@", 1, 8, 1)                                                \
    X(SPR_ALTFIREMONK_WALK, "DRLW#@", 4, 8, 1)                                                 \
    X(SPR_ALTFIREMONK_PAIN, "DRLPAIN#", 2, 1, 1)                                               \
    X(SPR_ALTFIREMONK_DIE, "DRLDIE#", 4, 1, 1)                                                 \
    X(SPR_ALTFIREMONK_DEAD, "DRLDEAD#", 7, 1, 1)                                               \
    X(SPR_MONKFIRE, "MONFIRE#", 4, 1, 1)                                                       \
    X(SPR_FIREBALL_HIT, "FBHIT#", 3, 1, 1)                                                     \
    /* Robot guard: sixteen views; its death is also the metal debris of a static. */          \
    X(SPR_ROBOGRD, "ROBOGRD#", 9, 1, 1)                                                        \
    X(SPR_ROBOGRD10, "ROBGRD#", 7, 1, 10)                                                      \
    X(SPR_SHURIKEN, "SHURKN#", 4, 1, 1)                                                        \
    X(SPR_SHURIKEN_HIT, "SHURHIT#", 3, 1, 1)                                                   \
    X(ROBOGRDDIE1, "ROBODIE#", 9, 1, 1)                                                        \
    X(SPR_ROBOGRD_DEAD, "ROBODEAD", 1, 1, 1)                                                   \
    /* First boss, General Dirida. */                                                          \
    X(SPR_DIRIDA_SHOOT, "DARSHOO#", 4, 1, 1)                                                   \
    X(SPR_DIRIDA_STAND, "DARST@", 1, 8, 1)                                                     \
    X(SPR_DIRIDA_WALK, "DARW#@", 4, 8, 1)                                                      \
    X(SPR_DIRIDA_RISE, "DARRISE#", 8, 1, 1)                                                    \
    X(SPR_DIRIDA_SINK, "DARSINK#", 9, 1, 1)                                                    \
    X(SPR_DIRIDA_PAIN, "DARPAIN#", 2, 1, 1)                                                    \
    X(SPR_DIRIDA_DEFEND, "DARDEF#", 3, 1, 1)                                                   \
    X(SPR_DIRIDA_DIE, "DARDIE#", 10, 1, 1)                                                     \
    X(SPR_DIRIDA_DEAD, "DARDEAD#", 3, 1, 1)                                                    \
    X(SPR_DIRIDA_USE, "DARUSE#@", 2, 8, 1)                                                     \
    /* Second boss, Zodavure, and its mines. */                                                \
    X(SPR_MINE1, "MINE#", 4, 1, 1)                                                             \
    X(SPR_ZODA_STAND, "HSIT@", 1, 8, 1)                                                        \
    X(SPR_ZODA_CHASE, "HBLRP@", 1, 8, 1)                                                       \
    X(SPR_ZODA_SHOOT, "HSHOOT#", 11, 1, 1)                                                     \
    X(SPR_ZODA_MISSILE, "HMISS@", 1, 8, 1)                                                     \
    X(SPR_ZODA_MISSILEHIT, "HMHIT#", 3, 1, 1)                                                  \
    X(SPR_ZODA_DEFEND, "HDEFEND", 1, 1, 1)                                                     \
    X(SPR_ZODA_OOC, "HOOC#", 4, 1, 1)                                                          \
    X(SPR_ZODA_DIE, "HDIE#", 2, 1, 1)                                                          \
    X(SPR_ZODA_DEAD, "HDEAD#", 2, 1, 1)                                                        \
    X(SPR_ZODA_EXPLODE, "HEXP#", 13, 1, 1)                                                     \
    /* Third boss, the robot: four heads, four body stages, wheels, its shots. */              \
    X(SPR_NME_HEAD1, "RHEAD1&", 1, 16, 1)                                                      \
    X(SPR_NME_HEAD2, "RHEAD2&", 1, 16, 1)                                                      \
    X(SPR_NME_HEAD1ATTACK, "RHEAD3&", 1, 16, 1)                                                \
    X(SPR_NME_HEAD2ATTACK, "RHEAD4&", 1, 16, 1)                                                \
    X(SPR_NME_BODY, "RBODY#&", 4, 16, 1)                                                       \
    X(SPR_NME_WHEELS, "RSW&", 1, 16, 1)                                                        \
    X(SPR_NME_WHEELTURN, "RTW&", 1, 16, 1)                                                     \
    X(SPR_NME_MINIBALL, "NMEMINI#", 4, 1, 1)                                                   \
    X(SPR_NME_SAUCER, "NMESAUC#", 4, 1, 1)                                                     \
    /* Final boss, El Vazizo: his spells, then him and his snake. */                           \
    X(SPR_LIGHTNING, "LIGNING#", 4, 1, 1)                                                      \
    X(SPR_ENERGYSPHERE, "ESPHERE#", 4, 1, 1)                                                   \
    X(SPR_HANDBALL, "HANDBAL#", 2, 1, 1)                                                       \
    X(SPR_FACEBALL, "FACEBAL#", 2, 1, 1)                                                       \
    X(SPR_SPIT, "SPIT#", 4, 1, 1)                                                              \
    X(SPR_SPITHIT, "SPITHIT#", 4, 1, 1)                                                        \
    X(SPR_FLOORSPARK, "FSPARK#", 4, 1, 1)                                                      \
    X(SPR_DARKMONK_STAND, "BEXS@", 1, 8, 1)                                                    \
    X(SPR_DARKMONK_FLY, "BEXFLY#@", 2, 8, 1)                                                   \
    X(SPR_DARKMONK_LIGHTNING, "BEXLT#", 11, 1, 1)                                              \
    X(SPR_DARKMONK_BREATHE, "BEXBR#", 8, 1, 1)                                                 \
    X(SPR_DARKMONK_SUMMON, "BEXSUM#", 3, 1, 1)                                                 \
    X(SPR_DARKMONK_CHARGE, "BEXCH#", 10, 1, 1)                                                 \
    X(SPR_DARKMONK_AWAKEN, "BEXAW#", 5, 1, 1)                                                  \
    X(SPR_DARKMONK_COVER, "BEXCV#", 3, 1, 1)                                                   \
    X(SPR_DARKMONK_SCARE, "BEXSC#", 5, 1, 1)                                                   \
    X(SPR_DARKMONK_ABSORB, "BEXAB#", 9, 1, 1)                                                  \
    X(SPR_DARKMONK_SPHERE, "BEXSP#", 10, 1, 1)                                                 \
    X(SPR_DARKMONK_GREENTHING, "BEXGR#", 10, 1, 1)                                             \
    X(SPR_DARKMONK_HBALL, "BEXHB#", 9, 1, 1)                                                   \
    X(SPR_DARKMONK_BBALL, "BEXBB#", 9, 1, 1)                                                   \
    X(SPR_DARKMONK_DIE, "BEXDIE#", 7, 1, 1)                                                    \
    X(SPR_DARKMONK_DEAD, "BEXDEAD", 1, 1, 1)                                                   \
    X(SPR_SNAKE_HEAD, "BEXHD@", 1, 8, 1)                                                       \
    X(SPR_SNAKE_LINK, "BEXLK@", 1, 8, 1)                                                       \
    X(SPR_SNAKE_REDLINK, "BEXRL@", 1, 8, 1)                                                    \
    X(SPR_SNAKE_REDHEAD, "BEXHRH@", 1, 8, 1)                                                   \
    /* Level hazards. */                                                                       \
    X(SPR_FIREJET_UP, "FJUP#", 23, 1, 0)                                                       \
    X(SPR_FIREJET_DOWN, "FJDOWN#", 23, 1, 0)                                                   \
    X(SPR_SPINBLADE_UP, "SPSTUP#", 16, 1, 1)                                                   \
    X(SPR_SPINBLADE_DOWN, "SPSTDN#", 16, 1, 1)                                                 \
    X(SPR_BLADE_UP, "UBLADE#", 9, 1, 1)                                                        \
    X(SPR_BLADE_DOWN, "DBLADE#", 9, 1, 1)                                                      \
    X(SPR_CRUSH_DOWN, "CRDOWN#", 8, 1, 1)                                                      \
    X(SPR_CRUSH_UP, "CRUP#", 8, 1, 1)                                                          \
    X(SPR_BOULDER_ROLL, "BOL1#", 8, 1, 1)                                                      \
    X(SPR_BOULDER_DROP, "BDROP#", 12, 1, 1)                                                    \
    X(SPR_BOULDER_SINK, "BSINK#", 9, 1, 1)                                                     \
    X(SPR_SPEAR_UP, "SPEARUP#", 9, 1, 1)                                                       \
    X(SPR_SPEAR_UP10, "SPERUP#", 7, 1, 10)                                                     \
    X(SPR_SPEAR_DOWN, "SPEARDN#", 9, 1, 1)                                                     \
    X(SPR_SPEAR_DOWN10, "SPERDN#", 7, 1, 10)                                                   \
    X(SPR_SPRING, "SPRING#", 9, 1, 1)                                                          \
    X(SPR_PUSHCOLUMN1, "PUSHCOL1", 1, 1, 1)                                                    \
    X(SPR_PUSHCOLUMN1_ABOVE, "PSHCOL1A", 1, 1, 1) /* seen from above its top */                  \
    X(SPR_GAS, "GAS#", 2, 1, 1)                                                                \
    X(SPR_WALLFIRE, "WALLFIR#", 2, 1, 1)                                                       \
    X(SPR_CROSSFIRE, "CRFIRE#", 2, 1, 1)                                                       \
    X(SPR_CROSSDONE, "CRDONE#", 5, 1, 1)                                                       \
    /* Gun emplacements and the flying wallop. */                                              \
    X(SPR_GUN, "GUNEMP@", 1, 8, 1)                                                             \
    X(SPR_GUN_FIRE, "GUNEMPF@", 1, 8, 1)                                                       \
    X(SPR_GUN_RISE, "GRISE#", 4, 1, 1)                                                         \
    X(SPR_GUN_DEAD, "GDEAD#", 2, 1, 1)                                                         \
    X(SPR_FOURWAYGUN, "FOURGUN#", 3, 1, 1)                                                     \
    X(SPR_BSTAR, "BSTAR#", 4, 1, 1)                                                            \
    X(SPR_WALLOP, "BCRAFT@", 1, 16, 1)                                                         \
    /* Effects, blood, souls and the platform disk (the disk's pitch frames close the run). */ \
    X(SPR_BLOODSPURT, "BLOODS#", 8, 1, 1)                                                      \
    X(SPR_GUNSMOKE, "GSMOKE#", 8, 1, 1)                                                        \
    X(SPR_HITMETALWALL, "HITMW#", 4, 1, 1)                                                     \
    X(SPR_HITMETALACTOR, "HITMA#", 4, 1, 1)                                                    \
    X(SPR_BLOODDRIP, "BDRIP#", 4, 1, 1)                                                        \
    X(SPR_DEADBLOOD, "DBLOOD#", 8, 1, 1)                                                       \
    X(SPR_ITEMSPAWN, "ISPAWN#", 8, 1, 1)                                                       \
    X(SPR_FLASH, "FLASH#", 8, 1, 1)                                                            \
    X(SPR_BASEMARKER, "BMARK#", 8, 1, 1)                                                       \
    X(SPR_DUST, "DUST", 1, 1, 1)                                                               \
    X(SPR_FIREUNIT, "FIREU#", 15, 1, 1)                                                        \
    X(SPR_SKELETON, "SKEL#", 48, 1, 1)                                                         \
    X(SPR_VAPORIZED, "VAPO#", 8, 1, 1)                                                         \
    X(SPR_BIGSOUL, "BIGSOUL", 1, 1, 1)                                                         \
    X(SPR_LITTLESOUL, "LITSOUL", 1, 1, 1)                                                      \
    X(SPR_GODFIRE, "GODFIRE#", 4, 1, 1)                                                        \
    X(SPR_KESSPHERE, "KSPH#", 8, 1, 1)                                                         \
    X(SPR_BATBLAST, "BATBLST#", 4, 1, 1)                                                       \
    X(SPR_SLOP, "SLOP#", 4, 1, 1)                                                              \
    X(SPR_COLLECTOR, "ELUDER#", 8, 1, 1)                                                       \
    X(PLATFORM1, "PLATFRM#", 5, 1, 1)                                                          \
    X(MISSMOKE1, "MISSMO1#", 4, 1, 1)                                                          \
    X(RUBBLE1, "RUBBLE#", 10, 1, 1)                                                            \
    X(WOODFRAG1, "WFRAG#", 14, 1, 1)                                                           \
    X(SPR_GUTS, "GUTS#", 12, 1, 1)                                                             \
    X(SPR_EXPLOSION, "EXPLOS#", 20, 1, 1)                                                      \
    X(SPR_GROUNDEXPLOSION, "EXP#", 20, 1, 1)                                                   \
    X(SPR_STATICEXPLOSION, "GREXP#", 25, 1, 1)                                                 \
    /* Statics: lights, items, furniture and debris. */                                        \
    X(SPR0_YLIGHT, "YLIGHT", 1, 1, 1)                                                          \
    X(SPR1_RLIGHT, "RLIGHT", 1, 1, 1)                                                          \
    X(SPR2_GLIGHT, "GLIGHT", 1, 1, 1)                                                          \
    X(SPR3_BLIGHT, "BLIGHT", 1, 1, 1)                                                          \
    X(SPR4_CHAND, "CHAND", 1, 1, 1)                                                            \
    X(SPR5_LAMPOFF, "LAMPOFF", 1, 1, 1)                                                        \
    X(SPR73_GKEY1, "GKEY#", 16, 1, 1) /* shaded in each key's colour */                        \
    X(SPR_KEYPEDESTAL, "PEDESTA", 1, 1, 1)                                                     \
    X(SPR6_GIBS1, "GIBS#", 3, 1, 1)                                                            \
    X(SPR9_MONKMEAL, "MONKMEAL", 1, 1, 1)                                                      \
    X(PORRIDGE1, "PORRIDG#", 6, 1, 1)                                                          \
    X(MONKCRYSTAL11, "MCRYST1#", 6, 1, 1)                                                      \
    X(MONKCRYSTAL21, "MCRYST2#", 7, 1, 1)                                                      \
    X(ONEUP01, "ONEUP0#", 8, 1, 1)                                                             \
    X(THREEUP01, "THREEUP#", 8, 1, 1)                                                          \
    X(TORCH1, "TORCH#", 15, 1, 1)                                                              \
    X(SPR_ABRAZIER2, "ABRAZ2", 1, 1, 1)                                                        \
    X(FBASIN1, "FBASIN#", 3, 1, 1)                                                             \
    X(EBASIN, "EBASIN", 1, 1, 1)                                                               \
    X(BAT1, "BAT#", 16, 1, 1)                                                                  \
    X(KNIFE_STATUE1, "KSTATUE@", 1, 8, 1)                                                      \
    X(SPR_TWOPIST, "TWOPIST", 1, 1, 1)                                                         \
    X(SPR_MP40, "MP40", 1, 1, 1)                                                               \
    X(SPR_BAZOOKA, "BAZOOKA", 1, 1, 1)                                                         \
    X(SPR_FIREBOMB, "FIREBOMB", 1, 1, 1)                                                       \
    X(SPR_HEATSEEK, "HEATSEEK", 1, 1, 1)                                                       \
    X(SPR_DRUNK, "DRUNK", 1, 1, 1)                                                             \
    X(SPR_FIREWALL, "FIREWALL", 1, 1, 1)                                                       \
    X(SPR_SPLIT, "SPLIT", 1, 1, 1)                                                             \
    X(SPR_KES, "KES", 1, 1, 1)                                                                 \
    X(LIFEITEMA01, "LIFEA#", 8, 1, 1)                                                          \
    X(LIFEITEMB01, "LIFEB#", 8, 1, 1)                                                          \
    X(LIFEITEMC01, "LIFEC#", 15, 1, 1)                                                         \
    X(LIFEITEMD01, "LIFED#", 8, 1, 1)                                                          \
    X(SPR32_EXPLOS, "TNTCRATE", 1, 1, 1)                                                       \
    X(SPR33_CBARREL, "CBARREL", 1, 1, 1)                                                       \
    X(FFLAME1, "FFLAME#", 7, 1, 1)                                                             \
    X(QOR11, "QOR11", 1, 1, 1)                                                                 \
    X(QOR21, "QOR21", 1, 1, 1)                                                                 \
    X(QOR31, "QOR31", 1, 1, 1)                                                                 \
    X(SPR34_TOUCH1, "TOUCH#", 4, 1, 1) /* translucent signs */                                 \
    X(SPR62_ETOUCH1, "ETOUCH#", 3, 1, 1)                                                       \
    X(QUIBHEAD1, "QUIBHD#", 7, 1, 1)                                                           \
    X(SPR38_GARBAGE1, "GARB#", 3, 1, 1)                                                        \
    X(SPR41_SHIT, "DUNG", 1, 1, 1)                                                             \
    X(SPR42_GRATE, "GRATE", 1, 1, 1)                                                           \
    X(SPR43_MSHARDS, "MSHARDS", 1, 1, 1)                                                       \
    X(SPR44_PEDESTAL, "PEDESTAL", 1, 1, 1)                                                     \
    X(SPR45_ETABLE, "ETABLE", 1, 1, 1)                                                         \
    X(SPR46_STOOL, "STOOL", 1, 1, 1)                                                           \
    X(SPR50_TREE, "TREE", 1, 1, 1)                                                             \
    X(SPR51_PLANT, "PLANT", 1, 1, 1)                                                           \
    X(BLUEVASE, "BLUEVASE", 1, 1, 1)                                                           \
    X(SPR54_HAY, "HAY", 1, 1, 1)                                                               \
    X(SPR55_IBARREL, "IBARREL", 1, 1, 1)                                                       \
    X(HGRATE1, "HGRATE#", 4, 1, 1)                                                             \
    X(STNPOLE1, "STNPOLE@", 1, 8, 1)                                                           \
    X(PREPIT, "PREPIT", 1, 1, 1)                                                               \
    X(SPR_PIT, "PIT", 1, 1, 1) /* the pit once opened */                                       \
    X(GODPOWERUP1, "GODPWR#", 8, 1, 1)                                                         \
    X(DOGPOWERUP1, "DOGPWR#", 8, 1, 1)                                                         \
    X(FLEETFEETPOWERUP1, "FLEETP#", 8, 1, 1)                                                   \
    X(ELASTICPOWERUP1, "ELASTP#", 8, 1, 1)                                                     \
    X(MUSHROOMPOWERUP1, "SHROOMP#", 8, 1, 1)                                                   \
    X(GASMASKPOWERUP, "GASMASKP", 1, 1, 1)                                                     \
    X(BULLETPROOFPOWERUP, "BPVEST", 1, 1, 1)                                                   \
    X(ASBESTOSPOWERUP, "ASBVEST", 1, 1, 1)                                                     \
    X(RANDOMPOWERUP1, "RANDP#", 8, 1, 1)                                                       \
    X(EMPTY_STATUE1, "ESTATUE@", 1, 8, 1)                                                      \
    X(BEXLARVA1, "LARVA#", 4, 1, 1)                                                            \
    X(BULLETHOLE, "BULLETHO", 1, 1, 1) /* translucent; ALTBHO is its look in fog */            \
    X(SPR_ALTBULLETHOLE, "ALTBHO", 1, 1, 1)                                                    \
    X(BLRP1, "BLRP#", 8, 1, 1)                                                                 \
    /* Whole-screen pictures drawn as sprites. */                                              \
    X(SPR_GASMASK_VIEW, "P_GMASK", 1, 1, 1)                                                    \
    X(SPR_DEAD_DIRIDA, "DEADGARN", 1, 1, 1)                                                    \
    X(SPR_DEAD_ZODAVURE, "DEADPIM", 1, 1, 1)                                                   \
    X(SPR_DEAD_NME, "DEADROBO", 1, 1, 1)                                                       \
    X(SPR_DEAD_DARKMONK, "DEADBEX", 1, 1, 1)                                                   \
    X(SPR_STRIKE_PORTRAIT, "ANKSHOO1", 1, 1, 1)                                                \
    /* The weapons in hand, counted from GUNSTART. */                                          \
    X(GUNSTART, "GUNSTART", 0, 1, 1)                                                           \
    X(SPR_KNIFE, "KNIFE#", 10, 1, 1)                                                           \
    X(SPR_PISTOL_BM, "BMPIST#", 3, 1, 1)                                                       \
    X(SPR_RPISTOL_BM, "RBMPIST#", 3, 1, 1)                                                     \
    X(SPR_LPISTOL_BM, "LBMPIST#", 3, 1, 1)                                                     \
    X(SPR_PISTOL_M, "MPIST1#", 3, 1, 1)                                                        \
    X(SPR_RPISTOL_M, "RMPIST#", 3, 1, 1)                                                       \
    X(SPR_LPISTOL_M, "LMPIST#", 3, 1, 1)                                                       \
    X(SPR_PISTOL_F, "FPIST1#", 3, 1, 1)                                                        \
    X(SPR_RPISTOL_F, "RFPIST#", 3, 1, 1)                                                       \
    X(SPR_LPISTOL_F, "LFPIST#", 3, 1, 1)                                                       \
    X(SPR_HAND_MP40, "MP40#", 3, 1, 1)                                                         \
    X(SPR_HAND_BAZOOKA, "BAZOOKA#", 4, 1, 1)                                                   \
    X(SPR_HAND_HEATSEEK, "HSEEK#", 4, 1, 1)                                                    \
    X(SPR_HAND_DRUNK, "DRUNK#", 4, 1, 1)                                                       \
    X(SPR_HAND_FIREBOMB, "FBOMB#", 4, 1, 1)                                                    \
    X(SPR_HAND_FIREWALL, "FIREW#", 3, 1, 1)                                                    \
    X(SPR_HAND_GODHAND, "GODHAND#", 8, 1, 1)                                                   \
    X(SPR_HAND_SPLIT, "SPLIT#", 4, 1, 1)                                                       \
    X(SPR_HAND_KES, "KES#", 6, 1, 1)                                                           \
    X(SPR_HAND_BAT, "EXBAT#", 7, 1, 1)                                                         \
    X(SPR_HAND_DOGNOSE, "DOGNOSE#", 4, 1, 1)                                                   \
    X(SPR_HAND_DOGLICK, "DOGLICK#", 4, 1, 1)                                                   \
    X(SPR_HAND_DOGPAW, "DOGPAW#", 4, 1, 1)                                                     \
    X(SHAPSTOP, "SHAPSTOP", 0, 1, 1)

// A player character's 86 frames: gun attack and missile attack in two frames of eight views,
// stand, four walking frames, death and dead, and the same death without blood.
#define ZORV_CHARACTER_RUNS(X, n, p)                                                           \
    X(SPR_PLAYER##n##_SHOOT, p "SHO#@", 2, 8, 1)                                               \
    X(SPR_PLAYER##n##_MISSILE, p "MIS#@", 2, 8, 1)                                             \
    X(SPR_PLAYER##n##_STAND, p "STD@", 1, 8, 1)                                                \
    X(SPR_PLAYER##n##_WALK, p "W#@", 4, 8, 1)                                                  \
    X(SPR_PLAYER##n##_DIE, p "DIE#", 6, 1, 1)                                                  \
    X(SPR_PLAYER##n##_DEAD, p "DEAD", 1, 1, 1)                                                 \
    X(SPR_PLAYER##n##_WDIE, p "WDIE#", 6, 1, 1)                                                \
    X(SPR_PLAYER##n##_WDEAD, p "WDEAD", 1, 1, 1)

// A blitz guard set: the walking-enemy layout with two dead frames, then rising from the
// floor, stealing, playing dead, begging and using a switch (in eight views).
#define ZORV_BLITZ_RUNS(X, s, p, plead, use)                                                   \
    X(s##_SHOOT, p "SHOO#", 4, 1, 1)                                                           \
    X(s##_STAND, p "ST@", 1, 8, 1)                                                             \
    X(s##_WALK, p "W#@", 4, 8, 1)                                                              \
    X(s##_PAIN, p "PAIN#", 2, 1, 1)                                                            \
    X(s##_DIE, p "DIE#", 4, 1, 1)                                                              \
    X(s##_DEAD, p "DEAD#", 2, 1, 1)                                                            \
    X(s##_WPAIN, p "WPAN#", 2, 1, 1)                                                           \
    X(s##_WDIE, p "WDIE#", 4, 1, 1)                                                            \
    X(s##_WDEAD, p "WDED#", 2, 1, 1)                                                           \
    X(s##_RISE, p "RISE#", 4, 1, 1)                                                            \
    X(s##_STEAL, p "STEL#", 2, 1, 1)                                                           \
    X(s##_FAKEDIE, p "FDIE#", 3, 1, 1)                                                         \
    X(s##_FAKEDEAD, p "FDEAD", 1, 1, 1)                                                        \
    X(s##_STRUGGLE, p "STRG#", 2, 1, 1)                                                        \
    X(s##_PLEAD, plead "EAD#", 11, 1, 1)                                                       \
    X(s##_USE, use "USE#@", 2, 8, 1)
// clang-format on

#define ZORV_SPRITE_RUN_INDEX(symbol, pattern, frames, views, first) kRun_##symbol,
namespace sprite_runs {
// Gives each run its position in the list, starting with kRun_SHAPSTRT = 0 and
// kRun_SPR_LOWGRD_SHOOT = 1; kCount, after the last run, is the number of runs. These are indexes
// into kSpriteRuns, not sprite numbers: the low guard's walk is run 3 but starts at sprite 13. The
// list macro uses the character and blitz macros that are defined after it, which works because
// expansion first happens here, when all of them are known.
enum Index : int { ZORV_SPRITE_RUNS(ZORV_SPRITE_RUN_INDEX) kCount };
}
#undef ZORV_SPRITE_RUN_INDEX

// The symbol is turned into text and not evaluated, so the table can be built before the sprite
// constants exist. That order matters, because the constants are themselves computed from this
// table. Patterns of the character and blitz runs arrive as two adjacent literals, such as "CAS"
// "W#@", which the compiler joins into "CASW#@".
#define ZORV_SPRITE_RUN_ROW(symbol, pattern, frames, views, first) \
    {#symbol, pattern, frames, views, first},
// One row for each run, in list order, so kSpriteRuns[kRun_X] describes run X. The table is
// constexpr because SpriteRunStart reads it while compiling, and inline so that all the sources
// that include the header share one object. The rows are brace-initialized, so a frame, view or
// first number too large for int16_t is a compile error and not a silent cut.
inline constexpr SpriteRun kSpriteRuns[] = {ZORV_SPRITE_RUNS(ZORV_SPRITE_RUN_ROW)};
#undef ZORV_SPRITE_RUN_ROW
// The enumeration and the table come from two expansions of the same list. Equal counts confirm
// that an index below kCount is a valid row, which the loops in FindSpriteFrame and SpriteRunStart
// rely on.
static_assert(std::size(kSpriteRuns) == sprite_runs::kCount);

// A marker occupies its lump like any other run.
constexpr int SpriteRunLength(const SpriteRun& run) {
    // Markers have zero frames, so the plain product would give them no room. SHAPSTRT would then
    // share number 0 with the first guard picture, and the knife would share its number with
    // GUNSTART; with length 1 they start at 1 and at GUNSTART + 1. For other runs the product
    // counts all views of all frames: four walking frames in eight views take 4 * 8 = 32 lumps.
    return run.frames == 0 ? 1 : run.frames * run.views;
}

// The sum of the lengths of all runs before `index`, which is the sprite number of that run's
// first lump. The index may be 0 to kCount: 0 gives 0, and kCount gives the total number of lumps,
// as kSpriteLumps uses it. A larger index would read past the table, which the compiler rejects
// when the result must be a constant.
constexpr int SpriteRunStart(int index) {
    int start = 0;
    // For the low guard's walk, run 3, this adds the marker's 1, the shooting run's 4 and the
    // standing run's 1 * 8, giving 13. Nothing is cached, so each call walks the table again from
    // the start; for the constants below that work is done while compiling.
    for (int i = 0; i < index; ++i) start += SpriteRunLength(kSpriteRuns[i]);
    return start;
}

// Sprite numbers: each run's symbol names its first sprite.
#define ZORV_SPRITE_NUMBER(symbol, pattern, frames, views, first) \
    inline constexpr int16_t symbol = SpriteRunStart(sprite_runs::kRun_##symbol);
// Expands the list a third time, now into one int16_t constant for each run, markers included, so
// SHAPSTRT is 0 and GUNSTART and SHAPSTOP are usable as numbers. Inserting a run renumbers
// everything after it without further edits. The total has to stay below 32768: the sum is
// computed as int and then converted, and this form of initialization does not reject a value that
// is too large.
ZORV_SPRITE_RUNS(ZORV_SPRITE_NUMBER)
#undef ZORV_SPRITE_NUMBER

// Statics named by their own picture within a run.
inline constexpr int16_t SPR7_GIBS2 = SPR6_GIBS1 + 1;
// The third and last picture of the three-frame gibs run. With one view for each frame, the next
// frame is simply the next number; in a run of eight views the same step would reach another view
// of the same picture.
inline constexpr int16_t SPR8_GIBS3 = SPR6_GIBS1 + 2;
// The touch run has four frames of one view, so the offsets 1 to 3 here and below cover all of it
// after SPR34_TOUCH1. As they are tied to the run's first symbol, they move along when runs are
// added earlier in the list.
inline constexpr int16_t SPR35_TOUCH2 = SPR34_TOUCH1 + 1;
inline constexpr int16_t SPR36_TOUCH3 = SPR34_TOUCH1 + 2;
// The last frame of the run. An offset of 4 would already be SPR62_ETOUCH1, the start of the run
// that follows.
inline constexpr int16_t SPR37_TOUCH4 = SPR34_TOUCH1 + 3;
// The garbage run is named the same way: three frames, with the two after the first given names of
// their own.
inline constexpr int16_t SPR39_GARBAGE2 = SPR38_GARBAGE1 + 1;
// The last garbage frame; the number after it belongs to the single-picture run SPR41_SHIT. If the
// run were shortened, this name would still compile and would quietly point into the runs behind
// it.
inline constexpr int16_t SPR40_GARBAGE3 = SPR38_GARBAGE1 + 2;

// Lumps in the group, markers included.
inline constexpr int kSpriteLumps = SpriteRunStart(sprite_runs::kCount);

// Offsets that game code adds to sprite numbers.
constexpr int kCharacterFrames = 86;
// The step from one gib kind to the next, so kind k at frame f is SPR_GIB_DEBRIS + 12 * k + f. The
// kinds follow the list order, counted from 0: the ribs are kind 2 and start at 547 + 24 = 571. A
// kind with a different number of frames would put all later kinds off this step.
constexpr int kGibKindFrames = 12;
// The step between the body stages of the robot boss. It equals the views of one frame, because
// the stages are the four frames of the single run SPR_NME_BODY: stage s, counted from 0, seen in
// view v is SPR_NME_BODY + 16 * s + v. Stage 2 in view 9 is offset 41, the lump "RBODY310".
constexpr int kRobotStageFrames = 16;
// An absolute sprite number, unlike the three steps above. It comes out of the list as 547 for the
// first gib frame plus ten kinds of 12 frames, 547 + 120 = 667. The eye's three frames take 667 to
// 669, and the first player character starts at 670.
constexpr int kScreenEye = 667;

// Pins the low guard's first set to absolute numbers, and with it the marker's length of 1 in
// front. The starts follow from the lengths: 1 + 4 = 5, 5 + 8 = 13, 13 + 32 = 45, 45 + 2 = 47 and
// 47 + 4 = 51. A change to any of these runs, or a run put before them, stops the build here.
static_assert(SPR_LOWGRD_SHOOT == 1 && SPR_LOWGRD_STAND == 5 && SPR_LOWGRD_WALK == 13 &&
              SPR_LOWGRD_PAIN == 45 && SPR_LOWGRD_DIE == 47 && SPR_LOWGRD_DEAD == 51);
// A character's runs add up to 16 + 16 + 8 + 32 + 6 + 1 + 6 + 1 = 86, so character n starts at 670
// + 86 * n, for example 842 for n = 2. The steps from 1 to 2 and from 2 to 3 are not tested by
// themselves but come from the same macro. The last comparison makes sure that the fifth character
// is complete before the dog begins.
static_assert(SPR_PLAYER1_SHOOT - SPR_PLAYER0_SHOOT == kCharacterFrames &&
              SPR_PLAYER4_SHOOT - SPR_PLAYER3_SHOOT == kCharacterFrames &&
              SPR_DOG_WALK - SPR_PLAYER4_SHOOT == kCharacterFrames);
// Tests the first and the last step of the gib kinds; the kinds between them are held in place by
// the check on the eye that follows, at least in their total. When adding a kind, put it before
// the eye and expect that check to fail, since the eye moves by 12.
static_assert(SPR_GIB_ORGAN - SPR_GIB_DEBRIS == kGibKindFrames &&
              SPR_EYE - SPR_GIB_LIMB == kGibKindFrames);
// Compares the list with the fixed number, so it guards everything in front of the eye at once:
// all the guards, their alternate looks, the bolo, the net, the rocket and the gibs. One frame
// more in any of those runs moves the eye to 668 and fails here, even if the relative checks still
// hold. New runs are therefore easiest to add after this point.
static_assert(SPR_EYE == kScreenEye);
// The wheels follow directly on the body, so the distance is the whole body run: 4 frames of 16
// views, 64 lumps. This ties the run's frame and view counts to kRobotStageFrames, whose use as a
// step would otherwise land in the wrong stage.
static_assert(SPR_NME_WHEELS - SPR_NME_BODY == 4 * kRobotStageFrames);
// The robot guard's sixteen views are split over two runs because "ROBOGRD" already fills seven of
// the eight letters of a lump name. The runs must stay neighbours, 9 and then 7 lumps, so that
// SPR_ROBOGRD plus a view from 0 to 15 works across the seam: view 8 is "ROBOGRD9" and view 9 is
// "ROBGRD10". The shuriken starting 16 later shows that no view is missing.
static_assert(SPR_ROBOGRD10 - SPR_ROBOGRD == 9 && SPR_SHURIKEN - SPR_ROBOGRD == 16);

// Bloodless pain and death frames lie this far after the bloody ones, for classes 2..7.
static_assert(SPR_LOWGRD_WPAIN - SPR_LOWGRD_PAIN == 7);
// The distance is the bloody part of the set: 2 pain, 5 dying and 1 dead frame make 8, one more
// than for the low guard, which has 4 dying frames. The same offset also carries the dying run
// from 171 to 179 and the dead frame from 176 to 184. That works because the bloodless runs have
// the same lengths in the same order, which has to be kept by hand, as the check sees only the
// pain runs.
static_assert(SPR_HIGHGRD_WPAIN - SPR_HIGHGRD_PAIN == 8);
// Again 2 + 5 + 1 = 8. The bolo throw stands before the pain frames and so does not count. Moved
// between the pain and the bloodless pain frames, its 5 frames would raise the distance to 13.
static_assert(SPR_OP_WPAIN - SPR_OP_PAIN == 8);
// Three dead frames in place of one make this 2 + 4 + 3 = 9. The offset takes each dead frame to
// its bloodless partner, 433 to 442 and 435 to 444. The two roll runs come after both halves and
// do not affect it.
static_assert(SPR_STRIKE_WPAIN - SPR_STRIKE_PAIN == 9);
// Two dead frames give 2 + 4 + 2 = 8. The runs come from ZORV_BLITZ_RUNS, so this one check also
// speaks for the alternate blitz guard, whose set is built by the same macro. Rising, stealing,
// playing dead and the rest follow after the bloodless frames, where adding to them leaves this
// distance alone.
static_assert(SPR_BLITZ_WPAIN - SPR_BLITZ_PAIN == 8);
// 2 + 4 + 1 = 7, the same as for the low guard. The enforcer's extra throwing run stands near the
// front of the set, before its standing frames, and so stays outside the distance.
static_assert(SPR_ENFORCER_WPAIN - SPR_ENFORCER_PAIN == 7);

// Alternate looks: the second set mirrors the first.
static_assert(SPR_ALTLOWGRD_RISE - SPR_ALTLOWGRD_SHOOT == SPR_LOWGRD_RISE - SPR_LOWGRD_SHOOT);
// Both sides are 59, the offset of the last frame in a set of 60. Since the alternate set follows
// directly, adding 60 to any high guard sprite gives the same pose in the other look: the first
// dying frame 171 becomes 231. The check compares only where the last run starts, so two
// differences that cancel out within a set would pass; keep the runs equal one by one.
static_assert(SPR_ALTHIGHGRD_WDEAD - SPR_ALTHIGHGRD_SHOOT == SPR_HIGHGRD_WDEAD - SPR_HIGHGRD_SHOOT);
// The last run starts 64 after the first in both sets, and a set is 65 lumps long. The bolo throw
// is part of that length, so it has an alternate version too: 289 + 65 = 354. The thrown bolo and
// the net stand after both sets and are shared; placed between them, they would change the step
// from one look to the other.
static_assert(SPR_ALTOP_WDEAD - SPR_ALTOP_SHOOT == SPR_OP_WDEAD - SPR_OP_SHOOT);
// Measured up to the last roll, which starts 68 after the first shooting frame; with its 6 frames
// the set is 74 long. The first frame of the roll to the right, 445, thus has its alternate at
// 519. The length of the last run is not part of the comparison, so both left rolls must be given
// the same number of frames by hand.
static_assert(SPR_ALTSTRIKE_ROLLLEFT - SPR_ALTSTRIKE_SHOOT ==
              SPR_STRIKE_ROLLLEFT - SPR_STRIKE_SHOOT);
// The switch-using run starts 83 after the first frame, and its 2 * 8 lumps make the set 99 long,
// so 1140 becomes 1239 in the alternate look. Both sets are one macro with different name stems.
// Its extra stems for pleading and for using a switch change the lump names only and have no
// influence on the numbers.
static_assert(SPR_ALTBLITZ_USE - SPR_ALTBLITZ_SHOOT == SPR_BLITZ_USE - SPR_BLITZ_SHOOT);
// Both dead runs start 53 after the casting frames, and their 7 frames close sets of 60, so dead
// frame 1526 has its alternate at 1586. There are no bloodless frames in this layout, which is why
// the fire monk has no check in the group of pain distances. Its fire and the fireball's hit
// follow the second set.
static_assert(SPR_ALTFIREMONK_DEAD - SPR_ALTFIREMONK_CAST == SPR_FIREMONK_DEAD - SPR_FIREMONK_CAST);

// The weapon picture bases of the player's weapon overlay, from GUNSTART.
static_assert(SPR_KNIFE - GUNSTART == 1 && SPR_PISTOL_BM - GUNSTART == 11 &&
              SPR_RPISTOL_BM - GUNSTART == 14 && SPR_LPISTOL_BM - GUNSTART == 17 &&
              SPR_PISTOL_M - GUNSTART == 20 && SPR_RPISTOL_M - GUNSTART == 23 &&
              SPR_LPISTOL_M - GUNSTART == 26 && SPR_PISTOL_F - GUNSTART == 29 &&
              SPR_RPISTOL_F - GUNSTART == 32 && SPR_LPISTOL_F - GUNSTART == 35);
// Continues the same count. Each base is the one before plus the frames of that weapon: the
// bazooka at 41 has 4 frames, so the next begins at 45, and the god hand at 60 has 8, so the next
// begins at 68. A weapon given one more frame shifts all the bases after it and fails here, and
// the overlay's numbers then have to change together with the list. The offsets count from the
// marker itself, so 0 is never a picture.
static_assert(SPR_HAND_MP40 - GUNSTART == 38 && SPR_HAND_BAZOOKA - GUNSTART == 41 &&
              SPR_HAND_HEATSEEK - GUNSTART == 45 && SPR_HAND_DRUNK - GUNSTART == 49 &&
              SPR_HAND_FIREBOMB - GUNSTART == 53 && SPR_HAND_FIREWALL - GUNSTART == 57 &&
              SPR_HAND_GODHAND - GUNSTART == 60 && SPR_HAND_SPLIT - GUNSTART == 68 &&
              SPR_HAND_KES - GUNSTART == 72 && SPR_HAND_BAT - GUNSTART == 78 &&
              SPR_HAND_DOGNOSE - GUNSTART == 85);
// Frames 0..11 of the dog: nose, lick, paw; the last is DOGPAW4.
static_assert(SHAPSTOP - 1 - GUNSTART == 85 + 11);

// The run holding a sprite number (0 .. kSpriteLumps - 1), and the frame and view within it.
struct SpriteFrame {
    // An index into kSpriteRuns, with the same values as the kRun_ names. For a number beyond the
    // list it is kCount, with frame and view 0, so it must be tested before it is used as an
    // index; the frame and view alone do not tell that case from the first picture of a run.
    int run;
    int frame;  // 0-based, not counting the run's first number
    int view;   // 0-based
};
// The reverse of building a number by hand: SpriteRunStart(run) + frame * views + view gives the
// sprite back. Sprite 30 returns run 3, frame 2, view 1, and 13 + 2 * 8 + 1 is 30 again. A marker
// returns its own run with frame 0 and view 0. The search goes through the runs from the start, so
// its cost grows with the sprite number.
SpriteFrame FindSpriteFrame(int sprite);

// The lump name of a sprite number (0 .. kSpriteLumps - 1), upper case, at most 8 characters.
std::string SpriteLumpName(int sprite);

}  // namespace zorv
