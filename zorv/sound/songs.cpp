/*
 * Plays one song at a time from a fixed table, addressed by row, and links it to the level, the
 * jukebox and saved games. MU_StartSong turns a type into a row and MU_PlaySong takes a row; both
 * end in PlayRow, which stops the old song, releases its lump and starts the new one. The current
 * lump and the last row are kept apart: stopping clears the lump but not the row, which saving,
 * loading and the jukebox rely on. MU_Startup has to find a card before any song will play.
 */
#include "sound/songs.h"

#include <cstring>
#include <span>
#include <vector>

#include "audiolib/music.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/wad.h"
#include "base/zone.h"
#include "input/clock.h"
#include "platform/platform.h"
#include "sound/upcalls.h"

namespace zorv {

// The order matters. Saved games store row numbers, a search by type returns the first matching
// row, and the level songs must stay together, rows 10 to 28, because a level's index is added to
// the first of them.
const song_t zorvsongs[MAXSONGS] = {
    {loop_no, song_velmar, "FANFARE2", "Velmar Fanfare"},
    {loop_yes, song_title, "VORRA", "Vorra"},
    {loop_yes, song_menu, "MMMENU", "MMMenu"},
    {loop_yes, song_christmas, "DEADLY", "Deadly Gentlemen"},
    {loop_yes, song_elevator, "GOINGUP", "Going up?"},
    {loop_yes, song_secretmenu, "FISHPOLK", "Fish Polka"},
    {loop_yes, song_endlevel, "HOWDIDO", "How'd I do?"},
    {loop_yes, song_gameover, "YOUSUCK", "You Suck"},
    {loop_yes, song_cinematic2, "WATZNEXT", "Watz Next?"},
    {loop_no, song_gason, "GAZZ!", "Gazz!"},
    {loop_yes, song_level, "FASTWAY", "Goin' Down The Fast Way"},
    {loop_yes, song_level, "MISTACHE", "Mist Ache"},
    {loop_yes, song_level, "OWW", "Oww!!!"},
    {loop_yes, song_level, "SMOKE", "Smoke And Mirrors"},
    {loop_yes, song_level, "SPRAY", "Spray"},
    {loop_yes, song_level, "RUNLIKE", "Run Like Smeg"},
    {loop_yes, song_level, "SMOOTH", "Havana Smooth"},
    {loop_yes, song_level, "CHANT", "Chant"},
    {loop_yes, song_level, "MEDIEV1A", "Medieval Anthem"},
    {loop_yes, song_level, "TASKFORC", "Task Force"},
    {loop_yes, song_level, "KISSOFF", "KISS Off"},
    {loop_yes, song_level, "RADAGIO", "Adagio For Strings"},
    {loop_yes, song_level, "SHARDS", "Shards"},
    {loop_yes, song_level, "STAIRS", "I Choose the Stairs"},
    {loop_yes, song_level, "SUCKTHIS", "Suck This"},
    {loop_yes, song_level, "EXCALIBR", "Excalibur"},
    {loop_yes, song_level, "CCCOOL", "CCCool"},
    {loop_yes, song_level, "WORK_DAY", "Work Day"},
    {loop_yes, song_level, "WHERIZIT", "Where Iz It?"},
    {loop_no, song_bossdie, "BOSSBLOW", "Boss Blow"},
    {loop_yes, song_bosssee, "HELLERO", "Hellero"},
    {loop_yes, song_cinematic1, "OKTAVUSK", "Okta Vusk"},
    {loop_yes, song_youwin, "VICTORY", "Victory!"},
    {loop_yes, song_dogend, "HERE_BOY", "Here Boy"},
};

namespace {

constexpr int32_t NumSoundModes = 11;
// The card of each music mode: only mode 6 has one.
constexpr int32_t musicnums[NumSoundModes] = {-1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1};
constexpr int32_t NoPosition = -1;

boolean MU_Started = false;
int32_t currentsong = -1;  // the lump of the song playing, -1 for none
// A row of zorvsongs, not a lump; -1 until the first song starts, and kept when the song stops.
int32_t lastsongnumber = -1;
boolean PositionStored = false;
int32_t storedposition = 0;

// Pointers to the names in zorvsongs, filled in again each time the jukebox opens.
const char* songnames[MAXSONGS];

void CheckSongNumber(int32_t num) {
    if (num < 0 || num >= MAXSONGS) Error("Song number out of range\n");
}

// The song lump may be purged once it no longer plays.
void ReleaseSong() {
    // Call this only after MUSIC_StopSong: from here on the zone may discard the song's data. With
    // no song playing it does nothing, so calling it twice is harmless.
    if (currentsong >= 0 && lumpcache[currentsong] != nullptr) {
        Z_ChangeTag(lumpcache[currentsong], PU_CACHE);
    }
    currentsong = -1;
}

void PlayRow(int32_t num) {
    MUSIC_StopSong();
    ReleaseSong();
    // Recorded here for every song, so whichever way a song was started, MU_GetSongNumber and
    // MU_SaveMusic see its row.
    lastsongnumber = num;
    int32_t lump = W_GetNumForName(zorvsongs[num].lumpname);
    // Static while it plays.
    auto* data = W_CacheLumpNum<uint8_t>(lump, PU_STATIC);
    currentsong = lump;
    MUSIC_PlaySongZorv(data, W_LumpLength(lump), zorvsongs[num].loopflag == loop_yes);
    // A fade-out ends at volume 0, so the setting is applied again with each song.
    MUSIC_SetVolume(CurrentSoundSettings().muvolume);
}

// The row of the level's song, the Christmas song on December 24 and 25.
int32_t LevelSongRow() {
    if (SongHoliday()) return MU_GetNumForType(song_christmas);
    // The first level song is row 10, so index 3 gives row 13, "SMOKE". The check below only
    // catches rows outside the table: an index above 18 would pass the last level song and reach
    // the boss songs.
    int32_t row = MU_GetNumForType(song_level) + LevelSongIndex();
    CheckSongNumber(row);
    return row;
}

}  // namespace

int32_t MU_Startup(boolean bombonerror) {
    if (MU_Started) {
        // The song is stopped first because MU_Shutdown does not release its lump, and currentsong
        // is reset further down.
        MU_StopSong();
        MU_Shutdown();
    }
    SoundSettings settings = CurrentSoundSettings();
    if (settings.musicmode < 0 || settings.musicmode >= NumSoundModes ||
        musicnums[settings.musicmode] == -1) {
        // No card is not an error: MU_Started stays false and the calls that start a song return
        // at once.
        return 0;
    }
    int32_t status = MUSIC_Init(musicnums[settings.musicmode], 0);
    if (status != MUSIC_Ok) {
        if (bombonerror) {
            // The settings are deleted before the fatal error, since nothing after Error would get
            // the chance.
            DeleteSoundSettings();
            Error("%s\n", MUSIC_ErrorString(status));
        }
        return status;
    }
    currentsong = -1;
    MU_Started = true;
    MUSIC_SetVolume(settings.muvolume);
    return 0;
}

void MU_Shutdown() {
    if (!MU_Started) return;
    MUSIC_Shutdown();
    MU_Started = false;
}

boolean MusicStarted() {
    return MU_Started;
}

// The first row of the type, found from the top; a type with no row, such as song_snakechase, is
// fatal.
int32_t MU_GetNumForType(int32_t type) {
    for (int32_t row = 0; row < MAXSONGS; ++row) {
        if (zorvsongs[row].songtype == type) return row;
    }
    Error("MU_GetNumForType: could not find song type in list\n");
}

void MU_StartSong(int32_t songtype) {
    if (!MU_Started) return;
    // Stopped before the row is looked up; PlayRow repeats both steps, which then find nothing
    // left to release.
    MUSIC_StopSong();
    ReleaseSong();
    int32_t row = songtype == song_level ? LevelSongRow() : MU_GetNumForType(songtype);
    PlayRow(row);
}

void MU_PlaySong(int32_t num) {
    // A negative row means no song and is ignored, while a row past the end is fatal.
    if (!MU_Started || num < 0) return;
    CheckSongNumber(num);
    PlayRow(num);
}

void MU_StopSong() {
    if (!MU_Started) return;
    MUSIC_StopSong();
    ReleaseSong();
}

int32_t MU_GetSongNumber() {
    return lastsongnumber;
}

void MU_FadeOut(int32_t time) {
    if (MU_Started && MUSIC_SongPlaying()) MUSIC_FadeVolume(0, time);
}

void MU_FadeIn(int32_t num, int32_t time) {
    MUSIC_SetVolume(0);
    MU_PlaySong(num);
    MUSIC_FadeVolume(CurrentSoundSettings().muvolume, time);
}

void MU_FadeToSong(int32_t num, int32_t time) {
    // Half the time goes to each fade: 1000 gives 500 out and 500 in. The call does not return
    // until the old song has faded.
    MU_FadeOut(time / 2);
    while (MUSIC_FadeActive()) {
        int32_t tic = GetTicCount();
        while (GetTicCount() == tic) platform::Sleep(1000 / VBLCOUNTER / 4);
    }
    MU_FadeIn(num, time / 2);
}

void MU_StoreSongPosition() {
    PositionStored = true;
    storedposition = 0;
}

void MU_RestoreSongPosition() {
    PositionStored = false;
}

int32_t MU_GetStoredPosition() {
    // NoPosition (-1) stands for nothing stored; MU_SetStoredPosition ignores it, so the value can
    // pass through a saved game unchanged.
    return PositionStored ? storedposition : NoPosition;
}

void MU_SetStoredPosition(int32_t position) {
    if (position == NoPosition) return;
    storedposition = position;
    PositionStored = true;
}

int32_t MU_GetSongPosition() {
    return 0;
}
void MU_SetSongPosition(int32_t position) {
    MUSIC_SetPosition(position);
}

void MU_JukeBoxMenu() {
    for (int32_t row = 0; row < MAXSONGS; ++row) songnames[row] = zorvsongs[row].songname;
    ShowSongList(songnames, MAXSONGS, lastsongnumber < 0 ? 0 : lastsongnumber, "Jukebox",
                 MU_PlayJukeBoxSong, MU_JukeBoxRedraw);
    // A song that does not loop would run out and leave silence behind the closed menu, so the
    // level's song takes over.
    if (lastsongnumber >= 0 && zorvsongs[lastsongnumber].loopflag == loop_no) {
        MU_StartSong(song_level);
    }
}

void MU_PlayJukeBoxSong(int32_t which) {
    if (CurrentSoundSettings().musicmode <= 0 || !MU_Started) return;
    CheckSongNumber(which);
    SetSongMenuHeader(zorvsongs[which].songname);
    MU_PlaySong(which);
}

void MU_JukeBoxRedraw() {
    if (lastsongnumber >= 0) SetSongMenuHeader(zorvsongs[lastsongnumber].songname);
}

void MU_SaveMusic(byte** buffer, int32_t* size) {
    int32_t song = lastsongnumber;
    int32_t position = 0;
    int32_t stored = PositionStored ? storedposition : NoPosition;
    if (lastsongnumber >= 0 && zorvsongs[lastsongnumber].songtype == song_menu) {
        // Saved from the control panel: the level's song is what plays after loading.
        song = LevelSongRow();
        position = stored;
        stored = NoPosition;
    }
    std::vector<uint8_t> block;
    ByteWriter out(block);
    out.Int32(song);
    out.Int32(position);
    out.Int32(stored);
    *buffer = static_cast<byte*>(SafeMalloc(MUSIC_BLOCK_SIZE));
    // The three 32-bit values written above make up exactly the 12 bytes copied here; a further
    // field needs a larger MUSIC_BLOCK_SIZE, which MU_LoadMusic compares with the size it is
    // given.
    std::memcpy(*buffer, block.data(), MUSIC_BLOCK_SIZE);
    *size = MUSIC_BLOCK_SIZE;
}

void MU_LoadMusic(const byte* buffer, int32_t size) {
    if (size != MUSIC_BLOCK_SIZE) Error("LoadMusic: Different number of parameters\n");
    ByteReader in(std::span<const uint8_t>(buffer, MUSIC_BLOCK_SIZE), ByteFaults::Fatal,
                  "music block");
    int32_t song = in.Int32();
    int32_t position = in.Int32();
    int32_t stored = in.Int32();
    // A song that is already the last one started is left alone, so loading does not restart it.
    if (song != lastsongnumber) {
        if (song >= 0) MU_PlaySong(song);
        if (MU_Started) MU_SetSongPosition(position);
    }
    if (!MU_Started) return;
    MU_SetStoredPosition(stored);
    // After MU_PlaySong the two rows agree, so they differ here only when the block holds no song
    // (-1) and one has been started since: the level's song then replaces it.
    if (song != lastsongnumber) MU_StartSong(song_level);
}

}  // namespace zorv
