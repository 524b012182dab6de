/*
 * Writes a game in progress to a slot file and brings it back. SaveTheGame builds the file in
 * memory: signature, header, tagged sections, and a checksum over all that precedes it.
 * LoadTheGame checks size, checksum, header and map before it touches the running game; after that
 * it frees the level, sets up the saved map and lets ApplySections read the sections in the order
 * in which they were written. From then on damage ends in Error, since there is no game left to
 * return to. Writers and readers come in pairs that must change together.
 */
#include "level/saved_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "actors/actor.h"
#include "actors/actor_saves.h"
#include "base/crc.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/wad.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "gfx/fonts.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "hud/status_bar.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "level/map_objects.h"
#include "level/precache.h"
#include "level/setup.h"
#include "menus/message_box.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "sound/songs.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings_text.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/level_files.h"
#include "world/map.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/statics.h"

namespace zorv {

// The tic count stored in the save, set by LoadMisc when a game is loaded.
int32_t SaveTime = 0;

namespace {

constexpr std::string_view kSignature = "ZORV";
// Counted from the start of the header, not of the file. The fixed part ends at 16040 + 24 = 16064
// bytes, and LoadGameStorage takes it as one block of GAMESTORAGESIZE bytes.
constexpr size_t kInfoOffset = 16040;
constexpr size_t kInfoSize = 24;
constexpr size_t kInfoAvail = 8;  // within the info field
constexpr size_t kTrailerSize = 4;
// The bytes of the MISC section without its tag: a 32-bit tic count, a 16-bit shake count and
// seven more 32-bit values, so 4 + 2 + 28 = 34. A new value in SaveGameFile must be added here and
// in LoadMisc.
constexpr size_t kMiscSize = 34;
constexpr int32_t kMaxScore = 999999999;
constexpr int32_t kLightSettleSteps = 100;
constexpr int32_t kLoadMarkX = 92, kLoadMarkY = 152;
constexpr int32_t kBulletHoleCache = CACHE_MASKED;

// The tic at which the last loading mark was drawn.
int32_t lastloadmark = 0;

using SaveSection = void (*)(std::vector<uint8_t>&);
using LoadSection = void (*)(std::span<const uint8_t>);

// One row holds a section's name and its writer and reader, so saving and loading walk the same
// table and cannot differ in order.
struct ObjectSection {
    const char* tag;
    SaveSection save;
    LoadSection load;
};

// In the order of the file; the statics come before the actors that link to them, the
// touchplates after the actors they work.
constexpr ObjectSection kObjectSections[] = {
    {"DOOR", SaveDoors, LoadDoors},          {"ELEVATORS", SaveElevators, LoadElevators},
    {"PWALL", SavePushWalls, LoadPushWalls}, {"MWALL", SaveMaskedWalls, LoadMaskedWalls},
    {"SWITCH", SaveSwitches, LoadSwitches},  {"STATIC", SaveStatics, LoadStatics},
    {"ACTOR", SaveActors, LoadActors},       {"TOUCH", SaveTouchPlates, LoadTouchPlates},
};

// Neither a length nor a terminator is written, so LoadTag has to know which tag comes next.
void SaveTag(ByteWriter& out, const char* tag) {
    out.Bytes({reinterpret_cast<const uint8_t*>(tag), std::strlen(tag)});
}

void StoreBuffer(ByteWriter& out, std::span<const uint8_t> data) {
    out.Int32(static_cast<int32_t>(data.size()));
    out.Bytes(data);
}

// A tag that is not where the file says is fatal: the file's sections are out of order.
void LoadTag(ByteReader& in, const char* tag) {
    const size_t length = std::strlen(tag);
    std::span<const uint8_t> found = in.Bytes(length);
    // The failure test comes first, so that the compare does not read from a span that is too
    // short.
    if (in.Failed() || std::memcmp(found.data(), tag, length) != 0)
        Error("Could not locate %s header in saved game file\n", tag);
}

// The stored count is limited to the bytes that remain. The result is a view into the file image
// and not a copy, so the image must stay allocated while the section is used.
std::span<const uint8_t> LoadBuffer(ByteReader& in, const char* tag) {
    const int32_t size = in.Int32(0, static_cast<int32_t>(in.Remaining()));
    std::span<const uint8_t> data = in.Bytes(static_cast<size_t>(size));
    if (in.Failed()) Error("The %s section of the saved game file is cut short\n", tag);
    return data;
}

void PutText(ByteWriter& out, const char* text) {
    // The extra byte is the terminator, which GetText needs to find the end.
    out.Bytes({reinterpret_cast<const uint8_t*>(text), std::strlen(text) + 1});
}

// A terminated text of at most PATH_BUFFER - 1 characters.
bool GetText(ByteReader& in, char* text) {
    // Text with no terminator within PATH_BUFFER bytes is refused, so the caller's buffer of that
    // size cannot overflow.
    for (int32_t i = 0; i < PATH_BUFFER; i++) {
        text[i] = static_cast<char>(in.UInt8());
        if (in.Failed()) return false;
        if (text[i] == '\0') return true;
    }
    return false;
}

// Copies the full fixed length whatever the text, so both buffers must hold SAVEDMESSAGELENGTH
// bytes.
void CopyMessage(char* to, const char* from) {
    std::memcpy(to, from, SAVEDMESSAGELENGTH);
    to[SAVEDMESSAGELENGTH - 1] = '\0';
}

void SaveGameFile(std::vector<uint8_t>& file, const gamestorage_t& game) {
    ByteWriter out(file);
    SaveTag(out, "ZORV");
    StoreGameStorage(out, game);
    for (const ObjectSection& section : kObjectSections) {
        SaveTag(out, section.tag);
        // The section goes into its own buffer first, because its size has to be written in front
        // of it.
        std::vector<uint8_t> data;
        section.save(data);
        StoreBuffer(out, data);
    }
    SaveTag(out, "GAMESTATE");
    SaveGameState(out, gamestate);
    SaveTag(out, "PLAYERSTATES");
    for (int32_t i = 0; i < numplayers; i++) SavePlayerState(out, PLAYERSTATE[i]);
    SaveTag(out, "MAPSEEN");
    out.Bytes({&mapseen[0][0], sizeof(mapseen)});
    SaveTag(out, "SONG");
    byte* song = nullptr;
    int32_t songsize = 0;
    MU_SaveMusic(&song, &songsize);
    StoreBuffer(out, {song, static_cast<size_t>(songsize)});
    // The song block is released here, after StoreBuffer has written its bytes to the file.
    Z_Free(song);
    SaveTag(out, "MISC");
    out.Int32(GetTicCount());
    out.UInt16(SHAKETICS);
    out.Int32(damagecount);
    out.Int32(viewsize);
    out.Int32(poweruptime);
    out.Int32(protectiontime);
    out.Int32(powerupheight);
    out.Int32(protectionheight);
    out.Int32(poweradjust);
    // The argument is computed before the four bytes are appended, so the sum covers everything
    // from the signature to the end of MISC. LoadTheGame sums the same range by cutting off the
    // trailer.
    out.UInt32(DoCheckSum(file, 0));
}

// The level file that the header names, and its map's CRC, are checked with the game's own
// choice of level file put back afterwards, so that a refused load changes nothing.
bool SameMap(const gamestorage_t& game) {
    // The numbers come from a file, so they are checked before area is used to look up a map.
    if (game.episode < 1 || game.episode > 4 || game.area >= NUMMAPS) return false;
    const AlternateInformation levels = GameLevels;
    const int32_t battlemode = gamestate.battlemode;
    GameLevels = game.info;
    gamestate.battlemode = battle_StandAloneGame;
    bool same = true;
    // Only a save that names its own level file needs this test. If that file is missing, the CRC
    // below is not attempted.
    if (GameLevels.avail != 0) {
        char path[PATH_BUFFER];
        GetPathFromEnvironment(path, GameLevels.path, GameLevels.file);
        same = FileExists(path);
    }
    if (same) same = GetMapCRC(game.area) == game.mapcrc;
    GameLevels = levels;
    gamestate.battlemode = battlemode;
    return same;
}

// Reads in the order in which SaveGameFile writes. The values go straight into the globals;
// ApplySections checks the reader afterwards and stops with Error if any was out of range.
void LoadMisc(ByteReader& in) {
    const int32_t tics = in.Int32(0, INT32_MAX);
    SHAKETICS = in.UInt16();
    damagecount = in.Int32(0, INT32_MAX);
    viewsize = in.Int32(0, NUMVIEWSIZES - 1);
    poweruptime = in.Int32();
    protectiontime = in.Int32();
    powerupheight = in.Int32();
    protectionheight = in.Int32();
    poweradjust = in.Int32();
    SaveTime = tics;
    // The clock resumes at the saved tic count, so that times stored relative to it keep their
    // meaning.
    ISR_SetTime(tics);
    SetViewSize(viewsize);
}

// The old level is already gone here, so a missing tag or short section is an Error and not a
// false result. The marks between the sections show that loading goes on.
void ApplySections(ByteReader& in) {
    for (const ObjectSection& section : kObjectSections) {
        LoadTag(in, section.tag);
        std::span<const uint8_t> data = LoadBuffer(in, section.tag);
        section.load(data);
        DoLoadGameAction();
    }
    SetupWindows();
    LoadTag(in, "GAMESTATE");
    if (!LoadGameState(in, gamestate)) Error("The saved game state is damaged\n");
    DoLoadGameAction();
    LoadTag(in, "PLAYERSTATES");
    for (int32_t i = 0; i < numplayers; i++)
        if (!LoadPlayerState(in, PLAYERSTATE[i]))
            Error("The saved state of player %d is damaged\n", i);
    // The target actor is not kept in a save, so the target time that came with it is cleared too.
    locplayerstate->guntarget = nullptr;
    locplayerstate->targettime = 0;
    DoLoadGameAction();
    LoadTag(in, "MAPSEEN");
    in.Bytes({&mapseen[0][0], sizeof(mapseen)});
    DoLoadGameAction();
    LoadTag(in, "SONG");
    std::span<const uint8_t> song = LoadBuffer(in, "SONG");
    MU_LoadMusic(song.data(), static_cast<int32_t>(song.size()));
    DoLoadGameAction();
    LoadTag(in, "MISC");
    // Checked before LoadMisc, which would otherwise write values from a short section into the
    // globals.
    if (in.Remaining() < kMiscSize) Error("The MISC section of the saved game file is cut short\n");
    LoadMisc(in);
    if (in.Failed()) Error("The MISC section of the saved game file is damaged\n");
}

// Runs after every section is in place. The saved actors must have set player again, since its
// area is read below.
void RestoreThePlay() {
    ConnectAreas();
    Illuminate();
    IN_UpdateKeyboard();
    LoadPlayer();
    SetupPlayScreen();
    // Limits the score to nine digits before it is shown: 1200000000 becomes 999999999.
    gamestate.score = std::min(gamestate.score, kMaxScore);
    UpdateScore(gamestate.score);
    UpdateLives(locplayerstate->lives);
    UpdateMorveks(0);
    // With loadedgame set, this loads the lumps without the LED bars and frees the list.
    PreCache();
    InitializeMessages();
    // The light is stepped many times at the player's area, so that play does not begin with the
    // light still changing to its level.
    for (int32_t i = 0; i < kLightSettleSteps; i++) UpdateLightLevel(player->areanumber);
    CalcTics();
    CalcTics();
}

}  // namespace

// The slot is a hexadecimal digit in the name: slot 10 gives zorvgama.zor. A slot outside 0 to
// MAXSAVESLOT is an Error. The buffer for the name must hold PATH_BUFFER characters, as the
// callers' do.
void GetSavedGameFileName(int32_t slot, char* name, const char* what) {
    if (slot < 0 || slot > MAXSAVESLOT) Error("Illegal %s game value=%d\n", what, slot);
    char file[16];
    std::snprintf(file, sizeof file, "zorvgam%x.zor", static_cast<unsigned>(slot));
    GetPathFromEnvironment(name, VelmarPath, file);
}

void StoreGameStorage(ByteWriter& out, const gamestorage_t& game) {
    const size_t start = out.Size();
    // The message passes through a zeroed copy with a forced terminator. Only the text is written
    // and the rest filled with zeros, so leftover bytes behind the terminator do not reach the
    // file.
    char message[SAVEDMESSAGELENGTH] = {};
    std::memcpy(message, game.message, SAVEDMESSAGELENGTH);
    message[SAVEDMESSAGELENGTH - 1] = '\0';
    const size_t length = std::strlen(message);
    out.Bytes({reinterpret_cast<const uint8_t*>(message), length});
    out.Zeros(SAVEDMESSAGELENGTH - length);
    out.UInt8(game.episode);
    out.UInt8(game.area);
    out.UInt8(game.version);
    out.Bytes(game.picture);
    out.Zeros(1);
    out.UInt16(game.mapcrc);
    // Pads up to the info field. The sizes are unsigned, so the fields above must stay within
    // kInfoOffset bytes or the difference would wrap.
    out.Zeros(kInfoOffset - (out.Size() - start));
    const bool avail = game.info.avail != 0;
    out.Zeros(kInfoAvail);
    out.UInt8(avail ? 1 : 0);
    // Completes the 24 bytes of the field: 8 zeros, the flag, and 15 more zeros.
    out.Zeros(kInfoSize - kInfoAvail - 1);
    // The two texts vary in length, so they follow the fixed header and exist only when the flag
    // is set.
    if (avail) {
        PutText(out, game.info.path);
        PutText(out, game.info.file);
    }
}

// On failure the game record may be partly filled, so callers read into a local one and copy it
// after success.
bool LoadGameStorage(ByteReader& in, gamestorage_t& game) {
    std::span<const uint8_t> header = in.Bytes(GAMESTORAGESIZE);
    if (in.Failed()) return false;
    // The fixed block gets its own reader. The texts behind it are then read from in, which
    // already stands past the block.
    ByteReader h(header, ByteFaults::Flag, "the saved game's header");
    h.Bytes({reinterpret_cast<uint8_t*>(game.message), SAVEDMESSAGELENGTH});
    game.message[SAVEDMESSAGELENGTH - 1] = '\0';
    game.episode = h.UInt8();
    game.area = h.UInt8();
    game.version = h.UInt8();
    h.Bytes(game.picture);
    h.Skip(1);
    game.mapcrc = h.UInt16();
    h.Skip(kInfoOffset - h.Offset() + kInfoAvail);
    game.info = {};
    game.info.avail = h.UInt8();
    if (game.info.avail != 0) {
        // Any value other than zero counts as set and is stored as 1.
        game.info.avail = 1;
        if (!GetText(in, game.info.path) || !GetText(in, game.info.file)) return false;
    }
    return !in.Failed();
}

// Writes field by field with explicit padding, so the record does not depend on the layout of
// playertype in memory. LoadPlayerState must mirror each field, width and alignment.
void SavePlayerState(ByteWriter& out, const playertype& p) {
    const size_t start = out.Size();
    // Pads with zeros, counted from the start of this record. The first three values take 12 bytes
    // and ammo one; align(2) moves from 13 to 14, and after two 16-bit values align(4) moves from
    // 18 to 20.
    auto align = [&](size_t to) {
        while ((out.Size() - start) % to != 0) out.UInt8(0);
    };
    out.Int32(p.lives);
    out.Int32(p.health);
    out.Int32(p.morveks);
    out.Int8(p.ammo);
    align(2);
    out.Int16(p.poweruptime);
    out.Int16(p.protectiontime);
    align(4);
    for (int32_t v : {p.new_weapon, p.keys, p.weapon, p.missileweapon, p.bulletweapon})
        out.Int32(v);
    for (int8_t v : p.HASBULLETWEAPON) out.Int8(v);
    align(4);
    for (int32_t v : {p.attackframe, p.attackcount, p.weaponframe}) out.Int32(v);
    out.UInt8(p.player);
    align(4);
    for (int32_t v : {p.topspeed, p.dmomx, p.dmomy, p.angle, p.anglefrac}) out.Int32(v);
    for (boolean v : p.buttonheld) out.UInt8(v);
    for (boolean v : p.buttonstate) out.UInt8(v);
    align(4);
    out.Int32(p.horizon);
    out.Int32(p.lastmomz);
    for (int16_t v : {p.playerheight, p.heightoffset, p.weaponheight}) out.Int16(v);
    out.UInt8(p.weaponx);
    out.UInt8(p.weapony);
    out.UInt16(p.batblast);
    out.Int8(p.NETCAPTURED);
    out.Int8(p.HASKNIFE);
    out.Int32(p.oldweapon);
    out.Int32(p.oldmissileweapon);
    out.Int16(p.weapondowntics);
    out.Int16(p.weaponuptics);
    out.Int32(p.soundtime);
    out.Int32(p.healthtime);
    out.Zeros(8);  // guntarget: an actor is not kept across a save
    out.Int32(p.targettime);
    out.UInt8(p.falling);
    align(4);
    out.Int32(p.oldshapeoffset);
    out.Int32(p.uniformcolor);
    char name[sizeof p.codename] = {};
    // The last byte stays zero, so the stored name is terminated even if the original fills its
    // field.
    std::memcpy(name, p.codename, sizeof name - 1);
    out.Bytes({reinterpret_cast<const uint8_t*>(name), sizeof name});
    align(4);
    out.Int32(p.oldheightoffset);
    out.Int32(p.team);
    align(8);
}

bool LoadPlayerState(ByteReader& outer, playertype& state) {
    // The outer reader advances by exactly one record, whatever is read inside it, so the next
    // player starts at the right place.
    ByteReader in(outer.Bytes(PLAYERSTATESIZE), ByteFaults::Flag, "a saved player");
    if (outer.Failed()) return false;
    size_t start = 0;
    // At offset 13, align(2) skips (2 - 1) % 2 = 1 byte. The outer remainder turns a full step
    // into zero when the offset is already aligned.
    auto align = [&](size_t to) { in.Skip((to - (in.Offset() - start) % to) % to); };
    auto weapon = [&] { return in.Int32(wp_none, NUMWEAPONTYPES - 1); };
    // Works on a copy: fields that are not in the record keep their present values, and a damaged
    // record leaves state unchanged.
    playertype p = state;
    p.lives = in.Int32();
    p.health = in.Int32();
    p.morveks = in.Int32();
    p.ammo = in.Int8();
    align(2);
    p.poweruptime = in.Int16();
    p.protectiontime = in.Int16();
    align(4);
    p.new_weapon = weapon();
    p.keys = in.Int32();
    p.weapon = weapon();
    p.missileweapon = weapon();
    // The range is narrower than for the other weapon fields: nothing above wp_mp40 is accepted
    // here.
    p.bulletweapon = in.Int32(wp_none, wp_mp40);
    for (int8_t& v : p.HASBULLETWEAPON) v = in.Int8();
    align(4);
    p.attackframe = in.Int32();
    p.attackcount = in.Int32();
    p.weaponframe = in.Int32();
    p.player = in.UInt8(0, NUMCHARACTERS - 1);
    align(4);
    p.topspeed = in.Int32();
    p.dmomx = in.Int32();
    p.dmomy = in.Int32();
    p.angle = in.Int32();
    p.anglefrac = in.Int32();
    for (boolean& v : p.buttonheld) v = in.UInt8(0, 1);
    for (boolean& v : p.buttonstate) v = in.UInt8(0, 1);
    align(4);
    p.horizon = in.Int32();
    p.lastmomz = in.Int32();
    p.playerheight = in.Int16();
    p.heightoffset = in.Int16();
    p.weaponheight = in.Int16();
    p.weaponx = in.UInt8();
    p.weapony = in.UInt8();
    p.batblast = in.UInt16();
    p.NETCAPTURED = in.Int8(-2, 1);
    p.HASKNIFE = in.Int8();
    p.oldweapon = weapon();
    p.oldmissileweapon = weapon();
    p.weapondowntics = in.Int16();
    p.weaponuptics = in.Int16();
    p.soundtime = in.Int32();
    p.healthtime = in.Int32();
    in.Skip(8);
    p.guntarget = nullptr;
    p.targettime = in.Int32();
    p.falling = in.UInt8(0, 1);
    align(4);
    p.oldshapeoffset = in.Int32();
    p.uniformcolor = in.Int32(0, NUMUNIFORMCOLORS - 1);
    in.Bytes({reinterpret_cast<uint8_t*>(p.codename), sizeof p.codename});
    p.codename[sizeof p.codename - 1] = '\0';
    align(4);
    p.oldheightoffset = in.Int32();
    p.team = in.Int32(0, MAXTEAMS - 1);
    if (in.Failed()) return false;
    state = p;
    return true;
}

// The crc argument is the starting value, so a long run can be summed in parts by passing on the
// last result. An empty span returns it unchanged.
word DoCheckSum(std::span<const byte> bytes, word crc) {
    for (byte b : bytes) crc = updatecrc(crc, b);
    return crc;
}

// Sums the whole file, trailer included, so the result is not the value stored in the trailer.
word CalculateSaveGameCheckSum(const char* filename) {
    void* image = nullptr;
    const int32_t length = LoadFile(filename, &image);
    const word crc = DoCheckSum({static_cast<const byte*>(image), static_cast<size_t>(length)}, 0);
    Z_Free(image);
    return crc;
}

boolean SaveTheGame(int32_t slot, gamestorage_t* game) {
    char name[PATH_BUFFER];
    GetSavedGameFileName(slot, name, "Saved");
    // The info is cleared first, so a game on the standard levels does not carry an old path into
    // the file.
    game->info = {};
    if (GameLevels.avail != 0) game->info = GameLevels;
    // SameMap compares this with the CRC of the map at load time and refuses the save if the map
    // has changed.
    game->mapcrc = GetMapCRC(gamestate.mapon);
    std::vector<uint8_t> file;
    SaveGameFile(file, *game);
    ReplacingFile out;
    // The first failing step ends the chain, so the result is true only after Commit has
    // succeeded.
    if (!out.Open(name) || !out.Write(file) || !out.Commit()) return false;
    pickquick = true;
    return true;
}

boolean LoadTheGame(int32_t slot, gamestorage_t* game) {
    char name[PATH_BUFFER];
    GetSavedGameFileName(slot, name, "Load");
    void* image = nullptr;
    const int32_t length = LoadFile(name, &image);
    auto free_image = [&] { Z_Free(image); };
    std::span<const uint8_t> file(static_cast<const uint8_t*>(image), static_cast<size_t>(length));

    // Must come before the file is divided: taking the first or last bytes of a shorter span is
    // undefined.
    if (file.size() < kSignature.size() + GAMESTORAGESIZE + kTrailerSize) {
        free_image();
        return false;
    }
    std::span<const uint8_t> body = file.first(file.size() - kTrailerSize);
    ByteReader trailer(file.last(kTrailerSize));
    // The question appears only when the sums differ, and the player may still choose to go on.
    if (trailer.UInt32() != DoCheckSum(body, 0) &&
        !CP_DisplayMsg("Your Saved Game file is\nshall we say, \"corrupted\".\nWould you like "
                       "to\ncontinue anyway (Y/N)?\n",
                       12)) {
        free_image();
        return false;
    }
    ByteReader in(body, ByteFaults::Flag, "the saved game");
    LoadTag(in, "ZORV");
    gamestorage_t header;
    // The last place where the load can be refused with the running game intact. Everything needed
    // for the decision is held in the local header, and the caller's record is written only
    // afterwards.
    if (!LoadGameStorage(in, header) || header.version != SAVEDGAMEVERSION || !SameMap(header)) {
        free_image();
        return false;
    }
    *game = header;

    // The level choice, episode and map must be set before SetupGameLevel, which builds the level
    // that the saved sections are then laid over.
    GameLevels = header.info;
    gamestate.episode = header.episode;
    gamestate.mapon = header.area;
    FreeLevelMemory();
    // The player's actor went with the level; the saved actors bring him back.
    player = nullptr;
    gamestate.battlemode = battle_StandAloneGame;
    BATTLE_SetOptions(&BATTLE_Options[battle_StandAloneGame]);
    BATTLE_Init(battle_StandAloneGame, 1);
    DoLoadGameAction();
    SetupGameLevel();
    levelinmemory = true;
    PreCacheGroup(W_GetNumForName("BULLETHO"), W_GetNumForName("ALTBHO"), kBulletHoleCache);
    ApplySections(in);
    // Not earlier, because the section readers work on views into this image.
    free_image();
    RestoreThePlay();
    pickquick = true;
    return true;
}

// Leaves an empty message when the slot's header cannot be read. The buffer must hold
// SAVEDMESSAGELENGTH characters.
void GetSavedMessage(int32_t slot, char* message) {
    gamestorage_t game;
    message[0] = '\0';
    if (GetSavedHeader(slot, &game)) CopyMessage(message, game.message);
}

// Reads the signature and header alone. The checksum, version and map are not tested, so a slot
// that is listed may still be refused by LoadTheGame.
boolean GetSavedHeader(int32_t slot, gamestorage_t* game) {
    char name[PATH_BUFFER];
    GetSavedGameFileName(slot, name, "Load");
    void* image = nullptr;
    const int32_t length = LoadFile(name, &image);
    ByteReader in({static_cast<const uint8_t*>(image), static_cast<size_t>(length)},
                  ByteFaults::Flag, "the saved game");
    std::span<const uint8_t> signature = in.Bytes(kSignature.size());
    gamestorage_t header;
    // The signature is compared directly and not through LoadTag, so that a foreign file gives
    // false and not a fatal error.
    const bool whole = !in.Failed() &&
                       std::memcmp(signature.data(), kSignature.data(), kSignature.size()) == 0 &&
                       LoadGameStorage(in, header);
    Z_Free(image);
    if (whole) *game = header;
    return whole;
}

// Episodes begin 8 maps apart and areas count from 1: map 0 of episode 1 gives 1, and map 8 of
// episode 2 gives 8 - 16 + 9 = 1.
int32_t GetLevel(int32_t episode, int32_t map) {
    return map - 8 * episode + 9;
}

void DoLoadGameAction() {
    const int32_t now = GetTicCount();
    // Limits how often the mark is drawn: after one at tic 100, a call at 101 returns and one at
    // 102 draws. Callers can therefore call it after every small step.
    if (now - lastloadmark <= 1) return;
    lastloadmark = now;
    byte* const saved = bufferofs;
    font_t* const font = CurrentFont;
    // Draws on the displayed page, so the mark needs no page flip. The font and page are put back
    // below, since this runs in the middle of other work.
    bufferofs = displayofs;
    CurrentFont = tinyfont;
    px = kLoadMarkX;
    py = kLoadMarkY;
    if (tinyfont != nullptr) VW_DrawPropString(".");
    CurrentFont = font;
    bufferofs = saved;
}

}  // namespace zorv
