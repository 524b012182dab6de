/*
 * Runs the save and load pages and the quick save with its one-step undo. ScanForSavedGames
 * rebuilds the slot flags and names from the files on disk, and the pages draw from those arrays
 * instead of opening each file. HandleMenu returns the chosen slot, which CP_SaveGame names and
 * writes and DoLoad reads back. Both pages share LSItems, so the cursor row carries over from one
 * to the other. Quick saving works on the slot last picked on the save page and copies its file
 * aside before writing.
 */
#include "menus/load_save.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/dos.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/wad.h"
#include "base/zone.h"
#include "gfx/fonts.h"
#include "gfx/resolution.h"
#include "gfx/text.h"
#include "gfx/video.h"
#include "input/clock.h"
#include "input/keyboard.h"
#include "level/saved_game.h"
#include "menus/control_panel.h"
#include "menus/line_input.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "state/game_state.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings_text.h"

namespace zorv {

// The slot for quick saves, -1 for none. Picking a slot on the save page sets it, and deleting
// that slot through DeleteSavedGameSlot clears it.
int32_t quicksaveslot = -1;
boolean loadsavesound = false;
std::array<boolean, NUMSAVEGAMES> SaveGamesAvail = {};
// A name counts only while the slot's flag in SaveGamesAvail is set: a rescan clears the flags but
// leaves old names in place.
std::array<std::array<char, SAVEGAMENAMELENGTH>, NUMSAVEGAMES> SaveGameNames = {};

// The first two numbers repeat kListX and kListY, which place the cursor picture, so the two pairs
// must change together.
CP_iteminfo LSItems = {180, 16, NUMSAVEGAMES, 0, 10, nullptr, mn_smallfont};

namespace {

constexpr int32_t kListX = 180, kListY = 16;
constexpr int32_t kEntryX = 190, kRowHeight = 9, kEntryWidth = 80, kEntryHeight = 7;
// The name editor writes up to kNameChars characters and a zero, so SAVEGAMENAMELENGTH must be at
// least 23.
constexpr int32_t kNameX = 192, kNameWidth = 75, kNameHeight = 6, kNameChars = 22;
constexpr int32_t kPictureX = 18, kPictureY = 18;
constexpr int32_t kPreviewWidth = 160, kPreviewHeight = 124;
constexpr int32_t kLabelX = 74, kLabelY = 128, kLabelWidth = 85, kLabelHeight = 14;
constexpr int32_t kMessageBox = 12;
constexpr const char* kEmptySlot = "     - \x81 -";
constexpr const char* kBackupName = "zorvgamf.zor";

// Row order is slot order: the index HandleMenu returns is used directly as the slot number.
CP_itemtype LSMenu[NUMSAVEGAMES] = {
    {CP_Active, "", 'a', nullptr}, {CP_Active, "", 'b', nullptr}, {CP_Active, "", 'c', nullptr},
    {CP_Active, "", 'd', nullptr}, {CP_Active, "", 'e', nullptr}, {CP_Active, "", 'f', nullptr},
    {CP_Active, "", 'g', nullptr}, {CP_Active, "", 'h', nullptr}, {CP_Active, "", 'i', nullptr},
    {CP_Active, "", 'j', nullptr}, {CP_Active, "", 'k', nullptr}, {CP_Active, "", 'l', nullptr},
    {CP_Active, "", 'm', nullptr}, {CP_Active, "", 'n', nullptr},
};

// Gives the offset from the top row, to which callers add their own start. Slot 3 gives 27, so its
// box is at 44 and its text at 45.
int32_t SlotY(int32_t slot) {
    return slot * kRowHeight;
}

std::string SlotPath(int32_t slot) {
    char name[PATH_BUFFER];
    GetSavedGameFileName(slot, name, "Load");
    return name;
}

// The backup sits in the same directory as the slots and also matches the scan's pattern.
std::string BackupPath() {
    char name[PATH_BUFFER];
    GetPathFromEnvironment(name, VelmarPath, kBackupName);
    return name;
}

// One file's whole contents over another's, replacing it only when the copy is whole.
bool CopyFile(const std::string& from, const std::string& to) {
    // Tested first, so a missing source leaves the target untouched.
    if (!FileExists(from.c_str())) return false;
    void* image = nullptr;
    const int32_t length = LoadFile(from.c_str(), &image);
    ReplacingFile out;
    // The chain stops at the first failing step, so Commit is reached only after a full write. The
    // loaded image is freed in either case.
    const bool copied =
        out.Open(to.c_str()) && out.Write(image, static_cast<size_t>(length)) && out.Commit();
    Z_Free(image);
    return copied;
}

// The header is cleared first, so with a null picture the thumbnail stays all zero. A picture that
// is given must hold THUMBNAILSIZE bytes, and a long name is cut to fit.
void FillHeader(gamestorage_t& game, const byte* picture, const char* name) {
    game = gamestorage_t{};
    std::snprintf(game.message, sizeof game.message, "%s", name);
    game.version = SAVEDGAMEVERSION;
    game.episode = static_cast<byte>(gamestate.episode);
    game.area = static_cast<byte>(gamestate.mapon);
    if (picture != nullptr) std::memcpy(game.picture.data(), picture, THUMBNAILSIZE);
}

// Leaves quicksaveslot and the main menu's load item alone; callers follow up with
// ScanForSavedGames to bring the load item up to date.
void RemoveSlot(int32_t slot) {
    std::remove(SlotPath(slot).c_str());
    SaveGamesAvail[slot] = 0;
    SaveGameNames[slot].fill('\0');
}

// Puts the page back after a message box; MenuNum, set on entry to either page, decides the title.
void RedrawPage() {
    DrawLoadSaveScreenAlt(MenuNum == MENU_SAVE);
}

}  // namespace

// Call this after files may have changed. It also switches the main menu's load item on or off,
// depending on whether a slot is occupied.
void ScanForSavedGames() {
    SaveGamesAvail.fill(0);
    char pattern[PATH_BUFFER];
    GetPathFromEnvironment(pattern, VelmarPath, "zorvgam?.zor");
    find_t find;
    for (unsigned more = _dos_findfirst(pattern, 0, &find); more == 0;
         more = _dos_findnext(&find)) {
        // Seven letters precede the slot's digit, which is hexadecimal in lower case: 'b' gives
        // 11. The backup's 'f' gives 15 and is dropped by the range test as long as NUMSAVEGAMES
        // is no more than 15.
        const char digit = find.name[7];
        int32_t slot = -1;
        if (digit >= '0' && digit <= '9') slot = digit - '0';
        if (digit >= 'a' && digit <= 'f') slot = digit - 'a' + 10;
        if (slot < 0 || slot >= NUMSAVEGAMES) continue;
        GetSavedMessage(slot, SaveGameNames[slot].data());
        SaveGamesAvail[slot] = 1;
    }
    // Only an inactive item is made active, so that an item marked as the cursor's location keeps
    // that mark.
    bool any = false;
    for (boolean occupied : SaveGamesAvail) any = any || occupied;
    if (!any)
        MainMenu[loadgame].active = CP_Inactive;
    else if (MainMenu[loadgame].active == CP_Inactive)
        MainMenu[loadgame].active = CP_Active;
}

// Leaves CurrentFont at tinyfont, so a caller that draws other text afterwards must set its own
// font.
void PrintLSEntry(int32_t slot) {
    DrawSTMenuBuf(kEntryX, SlotY(slot) + 17, kEntryWidth, kEntryHeight, false);
    CurrentFont = tinyfont;
    DrawMenuBufPropString(kNameX, SlotY(slot) + 18,
                          SaveGamesAvail[slot] ? SaveGameNames[slot].data() : kEmptySlot);
}

void DrawLoadSaveScreen(boolean saving) {
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    // The result says how the page is to be shown and must be handed on to ShowMenuPage once the
    // drawing is done.
    const boolean inplace = BeginMenuPage();
    ClearMenuBuf();
    SetMenuTitle(saving ? "Save Game" : "Load Game");
    for (int32_t i = 0; i < NUMSAVEGAMES; i++) PrintLSEntry(i);
    DrawMenuBufItem(kListX, kListY + LSItems.curpos * kRowHeight, W_GetNumForName("smallc01"));
    DisplayInfo(INFO_LOADSAVE);
    ShowMenuPage(inplace);
    // Waits for the key that opened the page to be released, so that it does not act on the menu
    // as well.
    WaitKeyUp();
    numdone++;
}

// Redraws the page that is already up, for instance after a message box, with a plain refresh in
// place of the begin and show pair.
void DrawLoadSaveScreenAlt(boolean saving) {
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    ClearMenuBuf();
    SetMenuTitle(saving ? "Save Game" : "Load Game");
    for (int32_t i = 0; i < NUMSAVEGAMES; i++) PrintLSEntry(i);
    DrawMenuBufItem(kListX, kListY + LSItems.curpos * kRowHeight, W_GetNumForName("smallc01"));
    DisplayInfo(INFO_LOADSAVE);
    RefreshMenuBuf(0);
    WaitKeyUp();
    numdone++;
}

void DrawStoredGame(const byte* picture, int32_t episode, int32_t area) {
    CurrentFont = CacheFont("newfnt1", PU_CACHE);
    EraseMenuBufRegion(kLabelX, kLabelY, kLabelWidth, kLabelHeight);
    // Twelve bytes hold the longest 32-bit number, a sign and ten digits, with its zero.
    char text[12];
    DrawMenuBufPropString(kLabelX, kLabelY, "E");
    std::snprintf(text, sizeof text, "%d", episode);
    DrawMenuBufPropString(87, kLabelY, text);
    DrawMenuBufPropString(103, kLabelY, "A");
    // Episode 1 counts straight from the area, so area 0 shows as 1; the other episodes get their
    // number from GetLevel.
    std::snprintf(text, sizeof text, "%d", episode == 1 ? area + 1 : GetLevel(episode, area));
    DrawMenuBufPropString(117, kLabelY, text);
    DrawMenuBufPicture(kPictureX, kPictureY, picture, THUMBNAILWIDTH, THUMBNAILHEIGHT);
}

// HandleMenu gets this as its callback for the slot under the cursor. An empty slot or an
// unreadable header blanks the preview, whose area runs down to 18 + 124 = 142 and so takes the
// episode and area label, 128 + 14 = 142, with it.
void CP_DrawSelectedGame(int32_t slot) {
    gamestorage_t game;
    if (slot >= 0 && slot < NUMSAVEGAMES && SaveGamesAvail[slot] && GetSavedHeader(slot, &game))
        DrawStoredGame(game.picture.data(), game.episode, game.area);
    else
        EraseMenuBufRegion(kPictureX, kPictureY, kPreviewWidth, kPreviewHeight);
}

void DeleteSavedGameSlot(int32_t slot) {
    if (slot < 0 || slot >= NUMSAVEGAMES) return;
    if (SaveGamesAvail[slot] && CP_DisplayMsg("Delete saved game?\nAre you sure?", kMessageBox)) {
        RemoveSlot(slot);
        if (quicksaveslot == slot) quicksaveslot = -1;
    }
    // Scanning and redrawing happen even when the question is declined, because the message box
    // has covered the page.
    ScanForSavedGames();
    LSItems.curpos = slot;
    RedrawPage();
    CP_DrawSelectedGame(slot);
}

// Returns true only when a game was written. Declining the overwrite or leaving the name with
// Escape goes back to the slot list, and a negative slot from HandleMenu ends the page.
boolean CP_SaveGame() {
    MenuNum = MENU_SAVE;
    DrawLoadSaveScreen(true);
    for (;;) {
        const int32_t slot = HandleMenu(&LSItems, LSMenu, CP_DrawSelectedGame);
        if (slot < 0) break;
        if (SaveGamesAvail[slot]) {
            const bool overwrite = CP_DisplayMsg(
                "There's already a game\nsaved at this position.\nOverwrite?", kMessageBox);
            RedrawPage();
            if (!overwrite) continue;
            EraseMenuBufRegion(kEntryX, SlotY(slot) + 17, kEntryWidth, kEntryHeight + 1);
            PrintLSEntry(slot);
        }
        quicksaveslot = slot;
        // The preview now shows the game about to be saved, not the one stored in the slot.
        DrawStoredGame(savedscreen, gamestate.episode, gamestate.mapon);
        if (!SaveGamesAvail[slot])
            EraseMenuBufRegion(kNameX - 1, SlotY(slot) + 18, kNameWidth + 2, kNameHeight);
        // DrawStoredGame has left the larger font set, and the name editor draws and measures in
        // CurrentFont.
        CurrentFont = tinyfont;
        char name[SAVEGAMENAMELENGTH] = {};
        // Only an occupied slot offers its name for editing, since an empty one may still hold an
        // old name.
        const char* start = SaveGamesAvail[slot] ? SaveGameNames[slot].data() : nullptr;
        if (US_LineInput(kNameX, SlotY(slot) + 18, name, start, true, kNameChars, kNameWidth, 0)) {
            // Flag and name are set before the write; if it fails, the rescan reads both back from
            // disk.
            SaveGamesAvail[slot] = 1;
            gamestorage_t game;
            FillHeader(game, savedscreen, name);
            std::snprintf(SaveGameNames[slot].data(), SAVEGAMENAMELENGTH, "%s", name);
            const bool saved = SaveTheGame(slot, &game);
            if (saved)
                MainMenu[loadgame].active = CP_Active;
            else
                ScanForSavedGames();  // the slot holds what it held before
            WaitKeyUp();
            handlewhich = MENU_SUBPAGE;
            return saved;
        }
        // The area is one pixel wider than the name on each side, 191 to 267 around 192 to 266, so
        // what the editor drew at the edges goes too.
        EraseMenuBufRegion(kNameX - 1, SlotY(slot) + 18, kNameWidth + 2, kNameHeight);
        PrintLSEntry(slot);
    }
    handlewhich = MENU_SUBPAGE;
    return false;
}

// loadedgame is raised before the load and lowered again only on failure. Success sets StartGame;
// a file that cannot be loaded may be deleted on request, and the page is then redrawn.
boolean DoLoad(int32_t slot) {
    if (slot < 0 || slot >= NUMSAVEGAMES || !SaveGamesAvail[slot]) return false;
    loadedgame = true;
    if (loadsavesound) MN_PlayMenuSnd(MENUSND_SELECT);
    gamestorage_t game;
    if (LoadTheGame(slot, &game)) {
        MenuFixup();
        DisableScreenStretch();
        StartGame = true;
        return true;
    }
    if (CP_DisplayMsg("Saved Game is\n old or incompatible\nDelete it?", kMessageBox)) {
        RemoveSlot(slot);
        ScanForSavedGames();
    }
    loadedgame = false;
    DrawLoadSaveScreenAlt(false);
    return false;
}

boolean CP_LoadGame(int32_t quick, int32_t dieload) {
    MenuNum = MENU_LOAD;
    SaveTime = GetTicCount();
    const int32_t slot = LSItems.curpos;
    // The quick path takes the slot under the list's cursor and asks first, unless dieload is set.
    // With an empty slot it falls through to the normal page.
    if (quick && slot >= 0 && slot < NUMSAVEGAMES && SaveGamesAvail[slot]) {
        if (dieload) {
            DrawLoadSaveScreenAlt(false);
        } else {
            DrawLoadSaveScreen(false);
            if (!CP_DisplayMsg("Quick load saved game?\nAre you sure?", kMessageBox)) return false;
            DrawLoadSaveScreen(false);
        }
        CP_DrawSelectedGame(slot);
        RefreshMenuBuf(0);
        DoLoad(slot);
        return true;
    }
    DrawLoadSaveScreen(false);
    bool loaded = false;
    // A failed load keeps the page open for another choice.
    while (!loaded) {
        const int32_t which = HandleMenu(&LSItems, LSMenu, CP_DrawSelectedGame);
        if (which < 0) break;
        loaded = DoLoad(which);
    }
    handlewhich = MENU_SUBPAGE;
    // The last saved game may have been deleted on this page, leaving the load item inactive. The
    // main menu's cursor then moves to newgame, and the item it leaves is made active only if it
    // carried the cursor mark.
    if (MainMenu[loadgame].active == CP_Inactive) {
        if (MainMenu[MainItems.curpos].active == CP_CursorLocation)
            MainMenu[MainItems.curpos].active = CP_Active;
        MainItems.curpos = newgame;
        MainMenu[newgame].active = CP_CursorLocation;
    }
    return loaded;
}

// Takes every second pixel, or every fourth from a width of 640 up, and stores the picture column
// by column. At step 4, column 2 and row 3 come from pixel (8, 12) and go to index 2 *
// THUMBNAILHEIGHT + 3. Points without a frame pixel become 0.
void SampleThumbnail(byte* picture) {
    const int32_t step = iGLOBAL_SCREENWIDTH >= 640 ? 4 : 2;
    for (int32_t c = 0; c < THUMBNAILWIDTH; c++)
        for (int32_t r = 0; r < THUMBNAILHEIGHT; r++) {
            const byte* pixel = FramePixel(c * step, r * step);
            picture[c * THUMBNAILHEIGHT + r] = pixel != nullptr ? *pixel : 0;
        }
}

void QuickSaveGame() {
    if (quicksaveslot < 0 || quicksaveslot >= NUMSAVEGAMES) {
        AddMessage("No Quick Save Slot.", MSG_SYSTEM);
        return;
    }
    const int32_t slot = quicksaveslot;
    // Without the slot's file there is nothing to back up, and nothing to save into; without
    // the backup the save could not be undone, so the slot keeps what it holds.
    const bool backed = CopyFile(SlotPath(slot), BackupPath());
    // The slot's file may have gone since the last scan, so flag and name are read afresh. The
    // empty slot is tested before the failed backup to give it its own message.
    ScanForSavedGames();
    if (!SaveGamesAvail[slot]) {
        AddMessage("No Quick Save Slot.", MSG_SYSTEM);
        return;
    }
    if (!backed) {
        AddMessage("Game Not Saved.", MSG_SYSTEM);
        return;
    }
    // The picture of the save page's thumbnail, so that it shows the whole view at the wider
    // screens too and not their top left corner.
    std::vector<byte> picture(THUMBNAILSIZE);
    SampleThumbnail(picture.data());
    gamestorage_t game;
    FillHeader(game, picture.data(), SaveGameNames[slot].data());
    if (SaveTheGame(slot, &game)) {
        // The prefix takes 12 characters, so the 16 extra bytes leave room for the longest name
        // and the zero.
        char text[SAVEGAMENAMELENGTH + 16];
        std::snprintf(text, sizeof text, "Game Saved: %s", SaveGameNames[slot].data());
        AddMessage(text, MSG_SYSTEM);
    } else {
        AddMessage("Game Not Saved.", MSG_SYSTEM);
    }
}

// The backup stays where it is, so a second call restores the same game again. If there is none,
// the slot's file is not touched.
void UndoQuickSaveGame() {
    if (quicksaveslot == -1) {
        AddMessage("No Quick Save Slot Selected.", MSG_SYSTEM);
        return;
    }
    if (!CopyFile(BackupPath(), SlotPath(quicksaveslot))) {
        AddMessage("No Previous Quicksave Game.", MSG_SYSTEM);
        return;
    }
    AddMessage("Previous Quicksave Game Restored.", MSG_SYSTEM);
}

}  // namespace zorv
