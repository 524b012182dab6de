// The end-game sequence: the final door, the transmitter and its explosion, the burning
// monastery, and then either the failed mission with the world's end or the team's answers,
// the credits and the victory screens.
#include "sequences/end_game.h"

#include <cstring>

#include "base/random.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/palette.h"
#include "gfx/pictures.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "render/frame.h"
#include "render/scalers.h"
#include "render/view.h"
#include "sequences/end_game_texts.h"
#include "sequences/titles.h"
#include "sound/songs.h"
#include "sound/sound_numbers.h"
#include "sound/sounds.h"
#include "state/game_state.h"
#include "state/play_state.h"
#include "world/statics.h"

namespace zorv {

// First lump and number of frames of each kind; the frames must lie in consecutive lumps. A frame
// lasts two tics, so a kind with 20 frames runs for 40.
const ExplosionInfoType ExplosionInfo[NUMEXPLOSIONKINDS] = {
    {"EXPLOS1", 20},
    {"EXP1", 20},
    {"GREXP1", 25},
    {"PART1", 12},
};

// Shared by the transmitter and the world scenes, so each scene's setup must refill it before
// anything is drawn.
std::array<ExplosionType, MAXEXPLOSIONS> Explosions;
boolean finaleggsdestroyed = true;

namespace {

// PlayExplosionSound adds 0 or 1 to the first number to choose between the two, so they must be
// neighbours.
static_assert(SD_EXPLODESND == SD_EXPLODEFLOORSND + 1);

constexpr int32_t EXPLOSIONSHADE = 16;
constexpr int32_t FAILEDMAP = 33;
constexpr int32_t vl_excessive = 3;
constexpr int32_t SCROLLTICS = 140;
// Both shakes are lengths in tics, not frames; ExplodePicture counts them down by the time that
// has passed.
constexpr uint16_t TRANSMITTERSHAKE = 525;
constexpr uint16_t WORLDSHAKE = 350;

void FadeToBlack(int32_t steps) {
    VL_FadeOut(0, 255, 0, 0, 0, steps);
}

void FadeInGame() {
    VL_FadeIn(0, 255, origpal, 30);
}

void LoadPalette(const char* name, byte* palette) {
    // Works on a copy because normalizing changes the palette in place, and the cached lump must
    // keep its own bytes.
    std::memcpy(palette, W_CacheLumpName<byte>(name, PU_CACHE), PALETTESIZE);
    VL_NormalizePalette(palette);
}

void DrawSprite(int32_t x, int32_t y, const char* name) {
    DrawNormalSprite(x, y, W_GetNumForName(name));
}

void DrawLogo() {
    VL_DrawPostPic(W_GetNumForName("mvklogo"));
}

void DrawMainBack() {
    VWB_DrawPic(0, 0, W_CacheLumpName<pic_t>("mmbk", PU_CACHE, Cvt_pic_t, 1));
}

// The chain of shots behind the final fire: each group at once, a short pause after it.
constexpr int16_t kVolley[][3] = {
    {SD_FIREBOMBFIRESND, -1, -1},
    {SD_HEATSEEKFIRESND, -1, -1},
    {SD_DRUNKFIRESND, SD_HEATSEEKFIRESND, -1},
    {SD_ATKMP40SND, SD_ATKMP40SND, -1},
    {SD_HEATSEEKFIRESND, SD_FIREBOMBFIRESND, -1},
    {SD_ATKMP40SND, SD_HEATSEEKFIRESND, -1},
    {SD_DRUNKFIRESND, -1, -1},
    {SD_FIREBOMBFIRESND, -1, -1},
    {SD_HEATSEEKFIRESND, SD_ATKMP40SND, -1},
    {SD_DRUNKFIRESND, SD_HEATSEEKFIRESND, -1},
    {SD_FIREBOMBFIRESND, SD_ATKMP40SND, -1},
    {SD_DRUNKFIRESND, -1, -1},
    {SD_HEATSEEKFIRESND, SD_FIREBOMBFIRESND, -1},
    {SD_ATKMP40SND, SD_HEATSEEKFIRESND, -1},
    {SD_DRUNKFIRESND, SD_FIREBOMBFIRESND, -1},
    {SD_HEATSEEKFIRESND, SD_DRUNKFIRESND, SD_BAZOOKAFIRESND},
};

void HoldPicture() {
    I_Delay(30);
}

// A -1 marks an unused place in a group. The last group is held twice as long as the others, so
// the 16 groups take 15 * 2 + 4 = 34 units of delay.
void FireVolley() {
    constexpr int32_t groups = int32_t(std::size(kVolley));
    for (int32_t g = 0; g < groups; g++) {
        for (const int16_t sound : kVolley[g])
            if (sound >= 0) SD_Play(sound);
        I_Delay(g == groups - 1 ? 4 : 2);
    }
}

// One still picture, faded in from black and out again.
void PictureScreen(bool clear, const char* picture, int32_t y, const char* palettename,
                   int32_t sound, void (*hold)()) {
    // Going black first hides the change of picture; the new one is flipped in unseen and appears
    // with the fade-in.
    FadeToBlack(10);
    if (clear) VL_ClearBuffer(bufferofs, 0);
    DrawSprite(0, y, picture);
    FlipPage();
    byte palette[PALETTESIZE];
    // The game palette serves unless a name is given. `palette` is a local buffer and `shown` may
    // point into it, so neither may be used after this function returns.
    const byte* shown = origpal;
    if (palettename != nullptr) {
        LoadPalette(palettename, palette);
        shown = palette;
    }
    if (sound >= 0) SD_Play(sound);
    VL_FadeIn(0, 255, shown, 30);
    hold();
    FadeToBlack(30);
}

void UseNewFont() {
    // PU_STATIC keeps the font from being purged while texts are flown. Each use must end with
    // ReleaseNewFont, which makes the lump purgeable again.
    CurrentFont = CacheFont("newfnt1", PU_STATIC);
}

void ReleaseNewFont() {
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
}

// One text flown over a still background: `draw` paints the background, which is saved.
void TextScreen(void (*draw)(), bool newfont, int32_t cy, int32_t pause, const char* text) {
    byte* background = AllocateBackground();
    draw();
    // Must follow draw(), since it saves what has just been painted as the background for the
    // flying text.
    PrepareBackground(background);
    FlipPage();
    FadeInGame();
    if (newfont)
        UseNewFont();
    else
        CurrentFont = smallfont;
    ScrollString(cy, text, background, SCROLLTICS, pause);
    if (newfont) ReleaseNewFont();
    FadeToBlack(80);
    FreeBackground(background);
}

// A picture torn by explosions and shaken, ending in a white flash; `closing` plays out the
// flash. The status bar's pictures may have gone with the level, so the shaken screen is
// presented without the bars.
void ExplodePicture(const char* picture, void (*setup)(), void (*update)(), uint16_t shake,
                    void (*closing)()) {
    VL_ClearBuffer(bufferofs, 0);
    byte* background = AllocateBackground();
    CalcTics();
    CalcTics();
    DrawSprite(0, 0, picture);
    PrepareBackground(background);
    setup();
    // Loads the frames before the shaking starts, so that drawing the explosions need not wait for
    // them. They stay purgeable.
    CacheTransmitterExplosions();
    DrawBackground(background);
    FlipPage();
    FadeInGame();
    const int32_t bars = StatusBar;
    StatusBar = 0;
    SHAKETICS = shake;
    // `tics` is read after CalcTics has refreshed it at the end of the body, so the shake lasts
    // about the same time on slow and fast machines.
    for (int32_t i = 0; i < shake; i += tics) {
        DrawBackground(background);
        DrawTransmitterExplosions();
        FlipPage();
        CalcTics();
        update();
    }
    VL_FadeOut(0, 255, 63, 63, 63, 150);
    // The screen is white at this point and closing() has yet to take it to black, so the faded
    // mark is removed first.
    screenfaded = false;
    closing();
    // The shake is ended after closing(), so it is still set during the last fade. StatusBar goes
    // back to the value it had on entry.
    SHAKETICS = NOSHAKE;
    StatusBar = bars;
    FreeBackground(background);
}

void PlayExplosionSound() {
    SD_Play(SD_EXPLODEFLOORSND + (RNG() >> 7));
}

// Ages the explosions by the tics passed and restarts those that have ended, with a sound. With 20
// frames, count 39 still shows frame 19 and count 40 restarts; checking here keeps the drawing
// from reaching past a kind's last lump.
void UpdateExplosions(void (*reset)(ExplosionType&)) {
    for (ExplosionType& e : Explosions) {
        e.frame = static_cast<byte>(e.frame + tics);
        if (e.frame >= 2 * ExplosionInfo[e.which].numframes) {
            reset(e);
            PlayExplosionSound();
        }
    }
}

}  // namespace

// One remaining larva in the list of statics is enough for false, and an empty list gives true.
// The list belongs to the loaded level, so DoEndCinematic asks this just while the level is in
// memory.
boolean DestroyedAllEggs() {
    for (const statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext)
        if (s->itemnumber == stat_bexlarva) return false;
    return true;
}

void ResetTransmitterExplosion(ExplosionType& e) {
    e.frame = 0;
    e.which = static_cast<byte>(RNG() % NUMEXPLOSIONKINDS);
    // Halving and shifting keeps the explosions near the middle of the picture: a random 200 gives
    // x = 196, and 100 gives y = 50.
    e.x = static_cast<byte>((RNG() >> 1) + 96);
    e.y = static_cast<byte>(RNG() >> 1);
}

void SetupTransmitterExplosions() {
    for (ExplosionType& e : Explosions) ResetTransmitterExplosion(e);
}

void UpdateTransmitterExplosions() {
    UpdateExplosions(ResetTransmitterExplosion);
}

void ResetWorldExplosion(ExplosionType& e) {
    e.frame = 0;
    e.which = static_cast<byte>(RNG() % NUMEXPLOSIONKINDS);
    // The world scene spreads them over a wider area: a random 200 wraps round to x = 8, and y
    // stays within 0..179.
    e.x = static_cast<byte>((RNG() + 64) % 256);
    e.y = static_cast<byte>(RNG() % 180);
}

void SetupWorldExplosions() {
    for (ExplosionType& e : Explosions) ResetWorldExplosion(e);
}

void UpdateWorldExplosions() {
    UpdateExplosions(ResetWorldExplosion);
}

void CacheTransmitterExplosions() {
    for (const ExplosionInfoType& info : ExplosionInfo) {
        const int32_t first = W_GetNumForName(info.name);
        for (int32_t lump = first; lump < first + info.numframes; lump++)
            CachePatch(lump, PU_CACHE);
    }
}

void DrawTransmitterExplosions() {
    for (const ExplosionType& e : Explosions) {
        // Half the tic count is the frame, added to the kind's first lump: a count of 7 shows the
        // fourth frame.
        const int32_t lump = W_GetNumForName(ExplosionInfo[e.which].name) + e.frame / 2;
        DrawUnScaledSprite(e.x, e.y, lump, EXPLOSIONSHADE);
    }
}

// The picture starts at row 40 and does not paint the rows above it, so the buffer is cleared
// first. It comes with its own palette.
void ShowFinalDoor() {
    PictureScreen(true, "finldoor", 40, "findrpal", SD_OPENDOORSND, HoldPicture);
}

void ShowTransmitter() {
    PictureScreen(false, "transmit", 0, nullptr, -1, HoldPicture);
}

void ShowFinalFire() {
    PictureScreen(true, "finlfire", 40, "finfrpal", SD_BAZOOKAFIRESND, FireVolley);
}

void DoTransmitterExplosion() {
    ExplodePicture("transmit", SetupTransmitterExplosions, UpdateTransmitterExplosions,
                   TRANSMITTERSHAKE, [] {
                       // Starts all sounds from the first to the last number without a pause, so
                       // it depends on those numbers lying together.
                       for (int32_t s = SD_PLAYERTCSND; s <= SD_PLAYERIPFSND; s++) SD_Play(s);
                       FadeToBlack(30);
                   });
}

void DestroyEarth() {
    ExplodePicture("ourearth", SetupWorldExplosions, UpdateWorldExplosions, WORLDSHAKE, [] {
        if (gamestate.violence == vl_excessive) SD_Play(SD_YOUSUCKSND);
        FadeToBlack(50);
    });
}

void DoBurningCastle() {
    LastScan = 0;
    VL_ClearBuffer(bufferofs, 0);
    // The lambda captures nothing, which is what lets it be passed as the plain function pointer
    // TextScreen takes.
    TextScreen([] { DrawSprite(0, 0, "finale"); }, true, 150, 80,
               "The monastery burns.\n\nEl Vazizo is dead.\n\nThe world is safe.\n");
}

void DoSanQuorlem() {
    LastScan = 0;
    VL_ClearBuffer(bufferofs, 0);
    DrawSprite(0, 16, "quorlem");
    DrawSprite(10, 142, "budgcut");
    FlipPage();
    // This picture has its own palette, so it is faded in directly instead of through FadeInGame,
    // which uses the game's.
    byte palette[PALETTESIZE];
    LoadPalette("qrlpal", palette);
    VL_FadeIn(0, 255, palette, 30);
    I_Delay(60);
    FadeToBlack(80);
}

void DoFailedScreen() {
    TextScreen(DrawLogo, false, 100, 100,
               "Unfortunately not all\nof El Vazizo's larvae\nwere destroyed.\n\nThirty years "
               "later,\na descendant of\nEl Vazizo wiped out\nthe entire world,\nbut nice job "
               "anyway.\n");
}

void DoTryAgainScreen() {
    TextScreen(DrawLogo, false, 100, 80,
               "Try Again.\n\nThe world will not be\nsafe until all of El\nVazizo's larvae "
               "are\ndestroyed. Find them.\n");
}

void DoYouWin() {
    // Cleared here because DoEndCinematic tests LastScan after this screen: a key from an earlier
    // scene must not cancel the final one.
    LastScan = 0;
    VL_ClearBuffer(bufferofs, 0);
    TextScreen(DrawMainBack, true, 100, 300, "The VARN is victorious!\n\n         THE END\n");
}

void DoFinalEnd() {
    LastScan = 0;
    VL_ClearBuffer(bufferofs, 0);
    TextScreen(
        [] {
            DrawMainBack();
            // The hats are drawn over the picture one after another and become part of the saved
            // background, so the text flies in front of them.
            for (const char* hat : {"sombrero", "amflag", "witchhat", "esterhat", "santahat"})
                DrawSprite(0, 0, hat);
        },
        true, 100, 100, "Now go and celebrate!\n\n      THE REAL END");
    VL_ClearBuffer(bufferofs, 0);
}

void PlayerQuestionScreen() {
    byte* background = AllocateBackground();
    DrawLogo();
    PrepareBackground(background);
    FlipPage();
    FadeInGame();
    // The font stays locked through the answers, although they are printed in smallfont, and is
    // released after the last one.
    UseNewFont();
    ScrollString(100, "You have destroyed\nEl Vazizo and all his\ndescendants.  Well done!\n",
                 background, SCROLLTICS, 40);
    ScrollString(100, "So, VARN Members, how\ndo you think the\nmission went?\n", background,
                 SCROLLTICS, 50);
    CurrentFont = smallfont;
    for (const TeamAnswer& a : TeamAnswers) {
        // The logo is painted again to wipe the previous face, then logo and new face are saved
        // over the old background. The same buffer serves all the answers.
        DrawLogo();
        DrawXYPic(8, 76, W_GetNumForName(a.face));
        PrepareBackground(background);
        SD_Play(a.sound);
        ScrollString(100, a.text, background, SCROLLTICS, 100);
    }
    ReleaseNewFont();
    FadeToBlack(80);
    FreeBackground(background);
}

// Runs the credits in four parts on one background buffer: the texts, the actors, the cut actors
// and the group picture. Whenever the picture behind the text changes, PrepareBackground has to be
// called again before the next scroll.
void QorCredits() {
    byte* background = AllocateBackground();
    const auto scroll = [background](const char* text, int32_t pause) {
        ScrollString(100, text, background, SCROLLTICS, pause);
    };
    DrawLogo();
    PrepareBackground(background);
    FlipPage();
    FadeInGame();
    UseNewFont();
    scroll(CreditsTitle, 30);
    CurrentFont = smallfont;
    // The last two texts are held longer, 80 instead of 50.
    for (int32_t i = 0; i < NUMCREDITTEXTS; i++)
        scroll(CreditTexts[i], i >= NUMCREDITTEXTS - 2 ? 80 : 50);

    UseNewFont();
    scroll("The Actors\n", 50);
    CurrentFont = smallfont;
    for (const ActorCredit& a : ActorCredits) {
        DrawLogo();
        // An actor can have several pictures, drawn over each other at the same place; null
        // entries are unused places.
        for (const char* picture : a.pictures)
            if (picture != nullptr) DrawSprite(0, 36, picture);
        PrepareBackground(background);
        scroll(a.text, 50);
    }

    DrawLogo();
    PrepareBackground(background);
    UseNewFont();
    scroll("Actors who were\ncut from the game\n", 40);
    CurrentFont = smallfont;
    for (const ActorCredit& a : CutActorCredits) {
        DrawLogo();
        // Just the first picture is used for a cut actor, and without a null check, so that entry
        // must be filled.
        DrawSprite(0, 36, a.pictures[0]);
        PrepareBackground(background);
        scroll(a.text, 50);
    }

    // The group picture is painted while the screen is black, then saved and faded in. Its text
    // rests low, at row 175, instead of 100.
    FadeToBlack(80);
    DrawSprite(0, 0, "grouppic");
    PrepareBackground(background);
    FlipPage();
    FadeInGame();
    ScrollString(175, GroupText, background, SCROLLTICS, 140);
    FadeToBlack(80);
    ReleaseNewFont();
    FreeBackground(background);
}

// Plays the shared scenes, then splits on whether all larvae were destroyed. Failure ends with a
// return to play; success goes on to the answers, the credits and the victory screens.
void DoEndCinematic() {
    EnableScreenStretch();
    viewwidth = 320;
    viewheight = 200;
    MU_FadeOut(1000);
    MU_StopSong();

    ShowFinalDoor();
    ShowTransmitter();
    ShowFinalFire();
    DoTransmitterExplosion();
    MU_StartSong(song_youwin);
    DoBurningCastle();
    DoSanQuorlem();

    // Once the last map has been freed its statics are gone; the game loop took the answer.
    if (!(levelinmemory ? DestroyedAllEggs() : finaleggsdestroyed)) {
        MU_StartSong(song_gameover);
        DoFailedScreen();
        DestroyEarth();
        DoTryAgainScreen();
        // The exit state and the map number together send the player on to FAILEDMAP; the return
        // keeps the victory part from being shown.
        playstate = ex_warped;
        gamestate.mapon = FAILEDMAP;
        IN_UpdateKeyboard();
        return;
    }
    PlayerQuestionScreen();
    QorCredits();
    DoYouWin();
    // A key pressed during the victory screen skips the last one.
    if (LastScan == 0) DoFinalEnd();
    IN_UpdateKeyboard();
}

}  // namespace zorv
