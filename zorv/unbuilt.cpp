// Bodies of calls whose modules are not written yet. Each is removed when its module exists.
#include <cstdlib>
#include "actors/bosses/dark_snake.h"
#include "actors/bosses/robot_boss.h"
#include "actors/damage.h"
#include "actors/enemies/collectors.h"
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/devices.h"
#include "actors/hazards/hazards.h"
#include "actors/spawning.h"
#include "actors/states.h"
#include "actors/upcalls.h"
#include "base/upcalls.h"
#include "battle/battle.h"
#include "battle/teams.h"
#include "game/cheats.h"
#include "game/death.h"
#include "game/screenshots.h"
#include "gfx/upcalls.h"
#include "hud/chat.h"
#include "hud/message_drawing.h"
#include "hud/status_bar.h"
#include "input/upcalls.h"
#include "level/map_objects.h"
#include "level/precache.h"
#include "level/setup.h"
#include "level/statistics.h"
#include "level/upcalls.h"
#include "menus/battle_menus.h"
#include "menus/control_panel.h"
#include "menus/load_save.h"
#include "menus/menu_board.h"
#include "menus/menu_loop.h"
#include "menus/message_box.h"
#include "menus/violence_lock.h"
#include "net/demos.h"
#include "net/game_setup.h"
#include "net/live_voice.h"
#include "net/server.h"
#include "net/transport.h"
#include "net/upcalls.h"
#include "platform/platform.h"
#include "player/items.h"
#include "player/player_state.h"
#include "player/player_think.h"
#include "player/upcalls.h"
#include "player/weapons.h"
#include "render/automap.h"
#include "render/effects.h"
#include "render/frame.h"
#include "render/light_levels.h"
#include "render/planes.h"
#include "render/scalers.h"
#include "render/upcalls.h"
#include "render/visible.h"
#include "sequences/end_game.h"
#include "sequences/movies.h"
#include "sequences/tally.h"
#include "sequences/titles.h"
#include "sound/upcalls.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/switches.h"
#include "world/animated_walls.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/lights.h"
#include "world/masked_walls.h"
#include "world/plates.h"
#include "world/push_walls.h"
#include "world/spawn_locations.h"
#include "world/statics.h"
#include "world/upcalls.h"

namespace zorv {

void IN_FullScreenToggled() {}
CommandRingNeeds LevelZoneCommandRings() {
    return {};
}

CrosshairView CrosshairGameView() {
    return {};
}
ShadeRange FadeShadeRange() {
    return {};
}
int32_t DrawFadeFrame(ShadeRange) {
    return 1;
}
void DrawCinematicPostPic(int32_t) {}

void PreCacheSoundLump(int32_t, int32_t, int32_t) {}
void ShowSongList(const char* const*, int32_t, int32_t, const char*, void (*)(int32_t),
                  void (*)()) {}
void SetSongMenuHeader(const char*) {}

// The renderer's neighbours: the status bar, the frame, the visible-object list and the
// colour-map row, and the level-object tables that the caster reads.
void DrawPlayScreen(boolean) {}
void DrawGameString(int32_t, int32_t, const char*, boolean) {}
std::array<maskedwallobj_t*, MAXMASKED> maskobjlist;
maskedwallobj_t *FIRSTMASKEDWALL, *LASTMASKEDWALL;
animmaskedwallobj_t *FIRSTANIMMASKEDWALL, *LASTANIMMASKEDWALL;
std::array<animwall_t, MAXANIMWALLS> animwalls;

// Actors, player, battle and commands: callees of later work.
void AvoidPlayerMissile(objtype*) {}
boolean BATTLEMODE;
std::array<int32_t, 11> BATTLE_Team;
battle_status BATTLE_CheckGameStatus(battle_event, int32_t) {
    return battle_no_event;
}
battle_status BATTLE_PlayerKilledPlayer(battle_event, int32_t, int32_t) {
    return battle_no_event;
}
void BeginEnemyHurt(objtype*) {}
void BloodDrip(objtype*, int32_t, int32_t) {}
void DamageThing(thing_t*, int32_t) {}
void Collision(objtype*, thing_t*, int32_t, int32_t) {}
void KillActor(objtype*) {}
void TurnActorIntoSprite(objtype*) {}
void SpawnParticles(objtype*, int32_t, int32_t) {}
void SpawnSlowParticles(int32_t, int32_t, int32_t, int32_t, int32_t) {}
objtype* DiskAt(int32_t, int32_t) {
    return nullptr;
}
void T_Stand(objtype*) {}
void T_Collide(objtype*) {}
void T_DarkSnakeChase(objtype*) {}
void GetBonus(objtype*, statobj_t*) {}
void CheckProtectionsAndPowerups(objtype*, playertype*) {}
void CheckSpecialSounds(objtype*, playertype*) {}
void CheckRemoteRecording(objtype*, playertype*) {}
void Cmd_Use(objtype*) {}
void Cmd_Fire(objtype*) {}
void CheckWeaponChange(objtype*) {}
void CheckWeaponStates(objtype*) {}
void BringUpNextWeapon(objtype*, playertype*) {}
int32_t WeaponScreenHeight(int32_t) {
    return 0;
}
bool SD_SoundDataReady() {
    return false;
}
int32_t SD_GetSoundData(std::span<byte>) {
    return SD_NOSOUNDDATA;
}
void ProcessSoundAndDeltaPacket(std::span<const byte>, int32_t) {}
void ProcessRizaveDadudidi(std::span<const byte>) {}
void SendPacket(std::span<const byte>, int32_t) {}
void CheckForPacket() {}
void RequestPacket(int32_t, int32_t, int32_t) {}
void ProcessServer() {}
std::array<COM_CheckSyncType, MAXPLAYERS> PlayerSync;
void ProcessSyncCheckPacket(std::span<const byte>, int32_t) {}
void RecordDemoCmd() {}
int32_t GetNextDemoTime() {
    return -1;
}
void AddDemoCmd() {}
int32_t LevelSky() {
    return 0;
}
int32_t FrameTics() {
    return 1;
}
void ChangeWeaponScale(int32_t) {}
void QueueLetterInput() {}
void UpdateKills() {}
void ResetFrameClock(int32_t) {}
void ShutdownScreenSaver() {}
// The state records of the full table: each stays where it is, the respawn returns to standing
// and an explosion vanishes.
const statetype s_serialdog = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog};
const statetype s_serialdog2 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog2};
const statetype s_serialdog3 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog3};
const statetype s_serialdog4 = {1, 0, 0, T_Player, SF_DOGSTATE, &s_serialdog4};
const statetype s_dogwait = {1, 0, 0, T_Player, SF_DOGSTATE, &s_dogwait};
const statetype s_respawn1 = {0, 0, 0, SetShapeoffset, 0, &s_player};
const statetype s_respawn8 = {0, 0, 0, SetShapeoffset, 0, &s_player};
const statetype s_remotedie1 = {0, 0, 0, T_Player, 0, &s_remotedie1};
const statetype s_remoteguts12 = {0, 0, 0, T_Player, 0, &s_remoteguts12};
const statetype s_deadwait = {0, 0, 0, nullptr, 0, &s_deadwait};
const statetype s_gutwait = {0, 0, 0, nullptr, 0, &s_gutwait};
const statetype s_explosion1 = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_grexplosion1 = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_staticexplosion1 = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_altexplosion1 = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_spring2 = {0, 0, 0, nullptr, 0, &s_spring2};
const statetype s_bouldersink1 = {0, 0, 0, nullptr, 0, &s_bouldersink1};
const statetype s_darkmonkredhead = {0, 0, 0, nullptr, 0, &s_darkmonkredhead};
const statetype s_darkmonkredlink = {0, 0, 0, nullptr, 0, &s_darkmonkredlink};
const statetype s_megaremove = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_gunsmoke1 = {0, -1, 0, nullptr, 0, nullptr};
const statetype s_itemspawn1 = {0, -1, 0, nullptr, 0, nullptr};
std::array<statobj_t*, MAXBULLETS> BulletHoles;
void SetupBulletHoleLink(int32_t, statobj_t*) {}
int32_t GetRespawnTimeForItem(int32_t) {
    return 0;
}
boolean LevelFog() {
    return fog != 0;
}
// Level objects not built yet.
// No platform on the tile.
int32_t PlatformHeight(int32_t, int32_t) {
    return -10;
}
int32_t UpdateMaskedWall(int32_t) {
    return 0;
}
byte touchindices[MAPSIZE][MAPSIZE];
std::array<touchplatetype*, MAXTOUCHPLATES> lastaction;
std::array<byte, MAXTOUCHPLATES> numactions;
int32_t totalactions;
int32_t lasttouch;
std::array<touchplatetype*, MAXTOUCHPLATES> touchplate;
// The play state, the areas and the frame clock, until their modules are in.
int32_t AddMessage(const char*, int32_t) {
    return 0;
}
std::array<byte, MAXTOUCHPLATES> TRIGGER;
const std::array<touchaction_t, NUMTOUCHPLATEACTIONS> touchactions{};
void ShowPushWallEscape() {}
void Link_To_Touchplate(word, word, touchaction_t, touchaction_t, intptr_t, int32_t) {}
void ClockLink(touchaction_t, touchaction_t, intptr_t, int32_t) {}
zorvcom_t* zorvcom;

// The level set-up's callees and the level tables they fill.
std::array<wall_t, MAXSWITCHES> switches;
wall_t* lastswitch = switches.data();
int32_t maskednum;
void SetupMaskedWalls() {}
void FixMaskedWallAreaNumbers() {}
void MakeMaskedWallActive(maskedwallobj_t*) {}
void MakeMaskedWallInactive(maskedwallobj_t*) {}
void SetupClocks() {}
void SetupDoorLinks() {}
void InitAnimatedWallList() {}
void SetupAnimatedWall(int32_t) {}
void SpawnSwitchThingy(int32_t, int32_t) {}
void SetupPreCache() {}
void PreCacheLump(int32_t, int32_t, int32_t) {}
void PreCacheGroup(int32_t, int32_t, int32_t) {}
void PreCachePlayers() {}
void PreCache() {}
void DrawPreCache() {}
void PrintTileStats() {}
void ResetCheatCodes() {}
void GetEpisode(int32_t) {}
void SetupPlayScreen() {}
void RespawnEluder() {}
void SpawnNewObj(int32_t, int32_t, const statetype*, classtype) {}
void SpawnStand(classtype, int32_t, int32_t, int32_t, int32_t) {}
void SpawnPatrol(classtype, int32_t, int32_t, int32_t) {}
void SpawnSneaky(int32_t, int32_t) {}
void SpawnGunThingy(classtype, int32_t, int32_t, int32_t) {}
void SpawnFourWayGun(int32_t, int32_t) {}
void SpawnPushColumn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void SpawnDisk(int32_t, int32_t, int32_t, boolean) {}
const statetype s_elevdisk{};
const statetype s_diskmaster{};
void SpawnSpring(int32_t, int32_t) {}
void SpawnWallfire(int32_t, int32_t, int32_t) {}
void SpawnBlade(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void SpawnBoulder(int32_t, int32_t, int32_t) {}
void SpawnFirejet(int32_t, int32_t, int32_t, int32_t) {}
void SpawnSpear(int32_t, int32_t, int32_t) {}
void SpawnCrushingColumn(int32_t, int32_t, int32_t) {}
const statetype s_gas1{};
void EnableObject(intptr_t) {}
void DisableObject(intptr_t) {}
void SpawnMultiSpriteActor(classtype, int32_t, int32_t, int32_t) {}
void SpawnSnake(int32_t, int32_t) {}
void PreCacheActor(int32_t, int32_t) {}
const statetype s_basemarker1{};

// The game flow's callees.
boolean DebugOk = false;
void CheckDebug() {}
void DebugKeys() {}
void Died() {}
void CheckHighScore(int32_t, int32_t, boolean) {}
void SaveScreen(boolean) {}
void GetMenuInfo() {}
void CP_CaptureTheMorvekError() {}
void CP_TeamPlayErrorMessage() {}
int32_t quicksaveslot = -1;
boolean CP_LoadGame(int32_t, int32_t) {
    return false;
}
boolean CP_SaveGame() {
    return false;
}
void ScanForSavedGames() {}
void DeleteSavedGameSlot(int32_t) {}
void QuickSaveGame() {}
void UndoQuickSaveGame() {}
boolean CP_DisplayMsg(const char*, int32_t) {
    return false;
}
boolean inmenu = false;
void ControlPanel(int32_t) {}
void CP_MainMenu() {}
boolean CP_CheckQuick(int32_t) {
    return false;
}
void AdjustMenuStruct() {}
void MenuFixup() {}
void AllocateSavedScreenPtr() {}
void FreeSavedScreenPtr() {}
void FreeDemo() {}
void RecordDemo() {}
void SetupDemo() {}
boolean DemoExists(int32_t) {
    return false;
}
void LoadDemo(int32_t) {}
void ComSetTime() {}
void SetupGameMaster() {}
void SetupGamePlayer() {}
void ServerLoop() {
    for (;;) platform::Sleep(1000);
}
void SyncToServer() {}
void CheckForSyncCheck() {}
void InitZorvNET() {}
void DoLoadGameSequence() {}
void StartupScreenSaver() {}
void UpdateScreenSaver() {}
void DoMap(int32_t, int32_t) {}
void BlurpkinTitle() {}
void VelmarTitle() {}
void DoCreditScreen() {}
void DoMicroStoryScreen() {}
void DoInBetweenCinematic(int32_t, int32_t, int32_t, const char*) {}
void PlayMovie(const char*, boolean) {}
void DoEndCinematic() {}
void LevelCompleted(exit_t) {}
void BattleLevelCompleted(int32_t) {}
ModemMessage MSG{};
void SetWhoHaveWeapons() {}
void InitializeMessages() {}
void DeletePriorityMessage(int32_t) {}
void ResetMessageTime() {}
void DoBorderShifts() {}
void DrawTime(boolean) {}
void UpdateLives(int32_t) {}
void UpdateScore(int32_t) {}
void UpdateMorveks(int32_t) {}
void ClearMorveks() {}
void BATTLE_SetOptions(const battle_type*) {}
void BATTLE_GetSpecials() {}
void BATTLE_Init(int32_t, int32_t) {}
void BATTLE_Shutdown() {}
void StopWind() {}
void PrintMapStats() {}
void TriggerStuff() {}
void DoAnimatedMaskedWalls() {}
void AnimateWalls() {}
std::array<str_clock, MAXCLOCKS> Clocks{};
int32_t numclocks = 0;

// The renderer's callees of the status bar, the messages, the screen effects and the menus.
void ScreenShake() {}
void DrawStats() {}
void DrawPause() {}
void RestoreMessageBackground() {}
void DrawMessages() {}
void StartupRotateBuffer(int32_t) {}
void ShutdownRotateBuffer() {}
void ScaleAndRotateBuffer(int32_t, int32_t, int32_t, int32_t, int32_t) {}
boolean MenuIsShown() {
    return false;
}

}  // namespace zorv
