/*
 * Plays one machine's part of a network battle in a child process and hands the outcome back as
 * text. PrepareMachineDir fills the directory before the fork; RunMachine then enters it, opens
 * the results, installs its hooks, starts the game and plays each battle. While the game runs, its
 * sleeps correct the clock and let Hands press keys, and its outgoing packets pass through Record.
 * The parent parses the text with ReadResults, so writer and reader must agree on the order of
 * words.
 */
#include "netgames/machine.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "actors/actor.h"
#include "base/errors.h"
#include "base/fixed.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/zone.h"
#include "battle/battle.h"
#include "game/command_line.h"
#include "game/game_loop.h"
#include "game/play_loop.h"
#include "game/startup.h"
#include "game/world_hash.h"
#include "gfx/palette.h"
#include "gfx/resolution.h"
#include "gfx/video.h"
#include "host/host.h"
#include "input/clock.h"
#include "input/input.h"
#include "menus/violence_lock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "net/server.h"
#include "net/transport.h"
#include "netgames/lossy_network.h"
#include "platform/keys.h"
#include "player/player_state.h"
#include "render/light_levels.h"
#include "render/view.h"
#include "state/messages.h"
#include "state/play_state.h"
#include "state/settings.h"
#include "state/setup_files.h"
#include "state/switches.h"
#include "world/level_files.h"
#include "world/statics.h"

namespace zorv::test {
namespace {

// The machines' clocks run forty times as fast as a real one, all at the same rate, so that
// the machines and the network keep in step as real ones would.
constexpr auto kRealMillisecond = std::chrono::microseconds(25);

FILE* results = nullptr;

// _argv points into the static strings, so they must stay unchanged until the next call. The
// closing null is not counted: six words give an _argc of 6 and a null at _argv[6].
void SetWords(std::vector<std::string> words) {
    static std::vector<std::string> kept;
    static std::vector<char*> argv;
    kept = std::move(words);
    argv.clear();
    for (std::string& w : kept) argv.push_back(w.data());
    argv.push_back(nullptr);
    _argc = static_cast<int>(kept.size());
    _argv = argv.data();
}

// The keys a player presses: moving, turning, strafing, firing, using, the weapons and now
// and then a taunt. Never Escape, pause or the chat keys, which would stop the game.
class Hands {
public:
    explicit Hands(const MachineSpec& spec) : spec(spec), random(spec.seed * 2654435761u + 7) {}

    // Called at the game's sleeps, but acts at most once in 60 ticks, about 1.5 real milliseconds
    // at 25 microseconds a tick. Pulsed keys are let go before a new choice, so the same key can
    // be pressed afresh.
    void Tick() {
        uint32_t now = platform::Ticks();
        if (now < next) return;
        next = now + 60;
        // A key pressed for a moment stays down until the next turn, so that a poll sees it.
        for (int key : pulsed) Set(key, false);
        pulsed.clear();
        if (!levelinmemory || player == nullptr) {
            // The loading page waits for a key.
            Pulse(platform::KEY_SPACE);
            return;
        }
        if (spec.quitat >= 0 && oldpolltime >= spec.quitat) {
            Leave();
            return;
        }
        if (spec.hunt)
            Hunt();
        else
            Wander();
    }

private:
    // The low bits of such a generator repeat after few steps (the lowest just alternates), so
    // they are dropped before callers take remainders.
    uint32_t Next() {
        random = random * 1103515245u + 12345u;
        return random >> 8;
    }
    // Sends only changes: a key not yet in the map counts as up, and one held through several
    // turns sends a single press.
    void Set(int key, bool down) {
        bool& held = keys[key];
        if (held == down) return;
        held = down;
        host::PushKey(key, down);
    }
    void Pulse(int key) {
        Set(key, true);
        pulsed.push_back(key);
    }
    void ReleaseAll() {
        for (auto& [key, held] : keys)
            if (held) Set(key, false);
    }
    void Wander() {
        static constexpr int kHeld[] = {platform::KEY_UP,    platform::KEY_DOWN,
                                        platform::KEY_LEFT,  platform::KEY_RIGHT,
                                        platform::KEY_LCTRL, platform::KEY_LALT};
        for (int key : kHeld) Set(key, Next() % 3 == 0);
        if (keys[platform::KEY_UP] && keys[platform::KEY_DOWN]) Set(platform::KEY_DOWN, false);
        if (keys[platform::KEY_LEFT] && keys[platform::KEY_RIGHT]) Set(platform::KEY_LEFT, false);
        // One draw shares out the taps: 0 to 5 is space, 10 to 12 a weapon, 50 a taunt, and the
        // other 90 values nothing.
        uint32_t r = Next() % 100;
        if (r < 6) Pulse(platform::KEY_SPACE);
        if (r >= 10 && r < 13) Pulse(platform::KEY_1 + static_cast<int>(Next() % 4));
        if (r == 50) Pulse(platform::KEY_F1 + static_cast<int>(Next() % 4));
    }
    // What the battle asks a player to reach: the items to collect, the emblem to take (or,
    // carrying it, the own base), the collectors to catch or shoot; else the nearest player.
    objtype* NearestPlayer() {
        objtype* target = nullptr;
        int64_t best = INT64_MAX;
        for (int32_t p = 0; p < numplayers; p++) {
            objtype* ob = PLAYER[p];
            if (ob == nullptr || ob == player || PlayerStatus[p] != player_ingame) continue;
            int64_t dx = ob->x - player->x, dy = ob->y - player->y;
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                target = ob;
            }
        }
        return target;
    }
    bool Goal(fixed& tx, fixed& ty) {
        int64_t best = INT64_MAX;
        // Keeps the nearest point offered so far in tx and ty; best at its maximum means that none
        // was accepted.
        auto consider = [&](fixed x, fixed y) {
            int64_t dx = x - player->x, dy = y - player->y;
            if (dx * dx + dy * dy >= best) return;
            best = dx * dx + dy * dy;
            tx = x;
            ty = y;
        };
        const int32_t mode = gamestate.battlemode;
        if (mode == battle_Collector || mode == battle_Scavenger ||
            mode == battle_CaptureTheMorvek) {
            const bool carrying = (player->flags & FL_TAGGED) != 0;
            for (statobj_t* s = FIRSTSTAT; s != nullptr; s = s->statnext) {
                if ((s->flags & FL_COLLECTITEM) == 0) continue;
                // An item's hitpoints are compared with the team. In the capture mode, a player of
                // team 0 with empty hands goes only for items of other teams, and while carrying
                // only for those with hitpoints 0.
                const bool own = s->hitpoints == PLAYERSTATE[consoleplayer].team;
                if (mode == battle_CaptureTheMorvek && own != carrying) continue;
                consider(s->x, s->y);
            }
        } else if (mode == battle_Eluder || mode == battle_Deluder) {
            for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next)
                if (ob->obclass == collectorobj) consider(ob->x, ob->y);
        }
        // Also true in a mode with goals of its own once no item or collector is left to reach.
        if (best == INT64_MAX) {
            objtype* target = NearestPlayer();
            if (target == nullptr) return false;
            consider(target->x, target->y);
        }
        return true;
    }
    // Turns to the goal and goes for it, firing when it is ahead.
    void Hunt() {
        fixed tx = 0, ty = 0;
        // The hunter steers in a straight line whatever walls lie between; wandering one turn in
        // five can shake it loose.
        if (!Goal(tx, ty) || Next() % 5 == 0) {
            Wander();
            return;
        }
        // y is negated because angles grow against it: a goal at the same x and a smaller y lies
        // at a quarter turn.
        double want = std::atan2(-double(ty - player->y), double(tx - player->x));
        // The mask turns minus a quarter turn into three quarters; it needs FINEANGLES to be a
        // power of two.
        int32_t to = static_cast<int32_t>(want * FINEANGLES / (2 * M_PI)) & (FINEANGLES - 1);
        // The shortest way round, positive to the left. With the goal at 10 and the player facing
        // FINEANGLES - 10, the half turn added before the mask and taken off after it gives 20.
        int32_t off = ((to - player->angle + FINEANGLES / 2) & (FINEANGLES - 1)) - FINEANGLES / 2;
        // Within 24 either way neither key is down, so the aim does not swing to and fro; firing
        // starts earlier, within 64.
        Set(platform::KEY_LEFT, off > 24);
        Set(platform::KEY_RIGHT, off < -24);
        Set(platform::KEY_UP, Next() % 4 != 0);
        // An earlier Wander may have left these two held.
        Set(platform::KEY_DOWN, false);
        Set(platform::KEY_LALT, false);
        Set(platform::KEY_LCTRL, std::abs(off) < 64);
        if (Next() % 20 == 0) Pulse(platform::KEY_SPACE);
    }
    // The end question, answered yes; the game leaves once the quit has gone round.
    void Leave() {
        ReleaseAll();
        Pulse(quitactive ? platform::KEY_a + ('y' - 'a') : platform::KEY_ESCAPE);
    }

    const MachineSpec& spec;
    uint32_t random;
    uint32_t next = 0;
    std::map<int, bool> keys;
    std::vector<int> pulsed;
};

// Runs before the packet leaves, so the hash is of the world as the check is sent. The time lies
// low byte first in bytes 8 to 11, hence the length test: 44, 1, 0, 0 gives 300.
void Record(const byte* pkt, int32_t length) {
    if (results == nullptr || length < 12 || pkt[0] != COM_CHECKSYNC) return;
    int32_t synctime = pkt[8] | (pkt[9] << 8) | (pkt[10] << 16) | (pkt[11] << 24);
    std::fprintf(results, "sync %d %016llx\n", synctime,
                 static_cast<unsigned long long>(WorldHash()));
    // Flushed at once, as a process ended by a signal loses what stdio still holds.
    std::fflush(results);
    // The first checks' fields too, so that a difference can be named.
    static int32_t dumped = 0;
    if (dumped++ < 2) {
        FILE* fields = std::fopen(("fields" + std::to_string(synctime)).c_str(), "w");
        if (fields == nullptr) return;
        for (const WorldField& f : WorldFields())
            std::fprintf(fields, "%s %lld\n", f.name.c_str(), static_cast<long long>(f.value));
        std::fclose(fields);
    }
}

// Writes the values in the order ReadResults expects. Tests compare whole lines between machines,
// so a value that differs by machine must stay out of it.
void RecordEnd() {
    std::fprintf(results, "end %d %016llx %d %d %d %d %d %d %d", oldpolltime,
                 static_cast<unsigned long long>(WorldHash()), BattleMode, BattleRound, Timer,
                 TimeLimit, PointGoal, RoundOver ? 1 : 0, BATTLE_NumCollectorItems);
    std::fprintf(results, " |");
    for (int32_t t = 0; t < BATTLE_NumberOfTeams; t++)
        std::fprintf(results, " %d", BATTLE_Points[t]);
    std::fprintf(results, " |");
    for (int32_t t = 0; t < BATTLE_NumberOfTeams; t++)
        std::fprintf(results, " %d", BATTLE_PlayerOrder[t]);
    std::fprintf(results, " |");
    for (int32_t k = 0; k < numplayers; k++)
        for (int32_t v = 0; v < numplayers; v++) std::fprintf(results, " %d", WhoKilledWho[k][v]);
    std::fprintf(results, "\n");
    std::fflush(results);
}

// The start-up of the program, as far as a battle needs it; the title and menus are left out.
void StartGame(const MachineSpec& spec) {
    std::vector<std::string> words = {"zorv", "NOSOUND", "QUIET", "net"};
    if (spec.role == Role::client) {
        words.insert(words.end(), {"connect", "hub"});
    } else {
        words.insert(words.end(), {"server", "players", std::to_string(spec.players)});
        if (spec.role == Role::relay) words.push_back("standalone");
    }
    SetWords(words);
    setup_homedir();
    gamestate.Version = GAMEVERSION;
    gamestate.Product = GAMEPRODUCT;
    FixFilePath(BATTMAPS);
    gamestate.randomseed = -1;
    gamestate.autorun = 0;
    CheckCommandLineParameters();
    quiet = true;
    Z_Init(50000, 1000000);
    IN_Startup();
    InitializeGameCommands();
    if (!standalone) {
        ReadConfig();
        ReadSETUPFiles();
        doublestep = 0;
        SetupWads();
        BuildTables();
        GetMenuInfo();
    }
    SetZorvScreenRes(iGLOBAL_SCREENWIDTH, iGLOBAL_SCREENHEIGHT);
    if (!standalone) {
        Init_Tables();
        InitializeRNG();
        InitializeMessages();
        LoadColorMap();
    }
    I_StartupTimer();
    I_StartupKeyboard();
    // The pointer keeps to this slot even if consoleplayer changes later; RunMachine sets the
    // player's name and looks through it.
    locplayerstate = &PLAYERSTATE[consoleplayer];
}

// _exit skips the exit handlers and destructors inherited from the test process, and with them the
// flushing of files, so the results are closed by hand.
[[noreturn]] void Finish() {
    if (results != nullptr) std::fclose(results);
    _exit(0);
}

}  // namespace

void PrepareMachineDir(const MachineSpec& spec, const std::string& data) {
    namespace fs = std::filesystem;
    // Otherwise a machine that failed before opening its results would seem to have an earlier
    // run's.
    fs::remove_all(spec.dir);
    fs::create_directories(spec.dir);
    for (const char* name : {"VESPRIN.WAD", "VESPRIN.ZVL", "VESPRIN.ZVC", "REMOTE1.ZVS"})
        if (fs::exists(fs::path(data) / name))
            fs::create_symlink(fs::path(data) / name, fs::path(spec.dir) / name);
    std::ofstream config(fs::path(spec.dir) / "config.zor");
    config << "Version 14\n"
           << "ScreenWidth " << spec.width << "\nScreenHeight " << spec.height << "\n"
           << "ViewSize " << spec.viewsize << "\nDetailLevel " << spec.detail << "\n"
           << "AutoDetail 0\nMessages " << (spec.messages ? 1 : 0) << "\n";
}

void RunMachine(const MachineSpec& spec, int fd) {
    // The signal ends a machine that hangs, and its status then fails the tests' check for a
    // normal exit.
    alarm(static_cast<unsigned>(spec.bound));
    if (chdir(spec.dir.c_str()) != 0) _exit(2);
    results = std::fopen("results", "w");
    if (results == nullptr) _exit(2);
    host::Reset();
    static Hands hands(spec);
    host::OnSleep([] {
        // Waits that poll often sleep in bulk; time spent working moves the clock on too.
        static const auto start = std::chrono::steady_clock::now();
        const auto now = std::chrono::steady_clock::now();
        const auto due = start + platform::Ticks() * kRealMillisecond;
        // The clock may stray by 10 ticks, or 250 microseconds. Tick 4000 is due 100 ms after the
        // start: at 99 ms the machine sleeps until then, at 101 ms the clock gains 40 ticks, at
        // 99.9 ms neither happens.
        if (now + kRealMillisecond * 10 < due)
            std::this_thread::sleep_until(due);
        else if (now > due + kRealMillisecond * 10)
            host::AdvanceTicks(static_cast<uint32_t>((now - due) / kRealMillisecond));
        hands.Tick();
    });
    static HubTransport net(fd, spec.role == Role::client ? spec.player : -1, spec.players,
                            spec.role == Role::server);
    net.onsend = Record;
    // Set before StartGame, so that packets sent during the start-up already go through the hub.
    SetTransport(&net);
    StartGame(spec);
    // A relay serves here. Play does not wait for it, and the network ends it after the players.
    if (standalone) ServerLoop();

    VL_SetVGAPlaneMode();
    VL_SetPalette(origpal);
    SetViewSize(viewsize);
    std::snprintf(locplayerstate->codename, sizeof locplayerstate->codename, "%s",
                  spec.codename.c_str());
    locplayerstate->player = static_cast<byte>(spec.character);
    locplayerstate->uniformcolor = spec.color;
    for (int32_t mode : spec.modes) {
        gamestate.battlemode = mode;
        gamestate.mapon = spec.map;
        gamestate.teamplay = spec.teamplay;
        BATTLE_Options[mode] = spec.options;
        BATTLEMODE = true;
        playstate = ex_resetgame;
        while (playstate != ex_battledone) RunPlayState();
        // Recorded before the level is freed below, because the hash is taken from the live world.
        RecordEnd();
        // As the end of a battle does, without its tally and the menus after it.
        ServeLastPackets();
        ShutdownClientControls();
        BATTLE_Shutdown();
        FreeLevelMemory();
        ingame = false;
        if (networkgame) AddGameEndCommand();
    }
    Finish();
}

// A missing file gives empty results, which the tests catch by expecting exactly one end.
Results ReadResults(const std::string& dir) {
    Results r;
    std::ifstream in(dir + "/results");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "sync") {
            int32_t time = 0;
            std::string hash;
            words >> time >> hash;
            r.syncs.emplace_back(time, std::stoull(hash, nullptr, 16));
        } else if (kind == "end") {
            EndOfBattle e;
            // Drops the leading word but keeps the hash, so comparing lines also compares worlds.
            e.line = line.substr(4);
            std::string hash, bar;
            words >> e.tic >> hash >> e.mode >> e.round >> e.timer >> e.timelimit >> e.goal >>
                e.roundover >> e.collectors >> bar;
            e.hash = std::stoull(hash, nullptr, 16);
            // The first bar is already consumed. From "3 1 | 0 1 | 0 2 1 0" the points are 3 1,
            // the order 0 1 and the kills 0 2 1 0, each bar moving on one list.
            std::vector<int32_t>* into = &e.points;
            std::string w;
            while (words >> w) {
                if (w == "|") {
                    into = into == &e.points ? &e.order : &e.kills;
                    continue;
                }
                into->push_back(std::stoi(w));
            }
            r.ends.push_back(std::move(e));
        }
    }
    return r;
}

}  // namespace zorv::test
