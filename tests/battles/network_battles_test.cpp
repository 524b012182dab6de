// Battles between real processes on 127.0.0.1, set up through the menus: every player is the
// whole game on the scripted host, in its own process and folder, with keys from a script and
// a clock that keeps real time. The players chat, one shoots another in the short hall, the
// point goal of one ends the game, every process reports the final scores it shows, and a
// second game is set up from the menus and played.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "actors/actor.h"
#include "battle/battle.h"
#include "game/startup.h"
#include "host/host.h"
#include "input/clock.h"
#include "net/commands.h"
#include "net/game_kind.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "player/player_state.h"
#include "state/messages.h"
#include "state/play_state.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;
using namespace platform;

constexpr unsigned kBound = 200;      // seconds any process may live
constexpr int32_t kStepSeconds = 40;  // the longest any awaited moment may take
constexpr int32_t kHallMap = 3;       // the short hall's place in the battle level list
const char* const kNames[] = {"alpha", "bravo", "charlie"};

std::string State();

// What one process does, step by step; a step runs when the game next sleeps at or after the
// time it is due.
class Script {
public:
    Script& Wait(int32_t tics) {
        steps.push_back({Kind::wait, tics, {}, {}, {}});
        return *this;
    }
    Script& Press(int key) {
        steps.push_back({Kind::press, key, {}, {}, {}});
        return *this;
    }
    Script& Release(int key) {
        steps.push_back({Kind::release, key, {}, {}, {}});
        return *this;
    }
    Script& Tap(int key, int32_t times = 1) {
        for (int32_t i = 0; i < times; i++) Press(key).Wait(3).Release(key).Wait(12);
        return *this;
    }
    Script& Type(const std::string& text) {
        for (char c : text) Tap(std::tolower(static_cast<unsigned char>(c)));
        return *this;
    }
    // Waits until `ready` holds; a moment that never comes ends the process with status 4.
    Script& Until(std::string what, std::function<bool()> ready) {
        steps.push_back({Kind::until, 0, std::move(ready), {}, std::move(what)});
        return *this;
    }
    Script& Do(std::function<void()> action) {
        steps.push_back({Kind::action, 0, {}, std::move(action), {}});
        return *this;
    }

    void Advance() {
        KeepRealTime();
        while (next < steps.size() && Ticks() >= due) {
            Step& step = steps[next];
            switch (step.kind) {
                case Kind::wait:
                    due = Ticks() + static_cast<uint32_t>(step.number) * 1000 / 35;
                    break;
                case Kind::press:
                case Kind::release:
                    // The game takes in each key before the next comes, as a player's hand
                    // gives them; the clock may have moved on more than a tic meanwhile.
                    if (host::PendingEvents() != 0) return;
                    host::PushKey(step.number, step.kind == Kind::press);
                    break;
                case Kind::until:
                    if (!step.ready()) {
                        if (deadline == 0) deadline = Ticks() + kStepSeconds * 1000;
                        if (Ticks() > deadline) {
                            host::SavePpm(host::LastFrame(), "stuck.ppm");
                            Report("stuck " + step.what + State());
                            _exit(4);
                        }
                        return;
                    }
                    deadline = 0;
                    break;
                case Kind::action:
                    step.action();
                    break;
            }
            next++;
        }
        if (next >= steps.size() && Ticks() >= due) {
            Report("done");
            _exit(0);
        }
    }

    int out = -1;  // where the reports go

    void Report(const std::string& line) const {
        std::string text = line + "\n";
        if (write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
    }

private:
    enum class Kind { wait, press, release, until, action };
    struct Step {
        Kind kind;
        int32_t number;
        std::function<bool()> ready;
        std::function<void()> action;
        std::string what;
    };

    // The host's clock moves only when the game sleeps: here it also waits that long, and is
    // never behind the real time since the start.
    void KeepRealTime() {
        const uint64_t slept = host::SleptMilliseconds();
        if (slept > waited) std::this_thread::sleep_for(std::chrono::milliseconds(slept - waited));
        waited = slept;
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start)
                              .count();
        if (static_cast<int64_t>(Ticks()) < real) host::SetTicks(static_cast<uint32_t>(real));
    }

    std::vector<Step> steps;
    size_t next = 0;
    uint32_t due = 0;
    uint32_t deadline = 0;
    uint64_t waited = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Script* running;

// What the game is doing, for a report of a moment that never came.
std::string State() {
    std::ostringstream text;
    text << ": play state " << playstate << ", battle " << int(BATTLEMODE) << ", level "
         << int(levelinmemory) << ", tic " << oldpolltime << " of " << GetTicCount() << ", start "
         << controlsynctime << ", frames " << host::FramesPresented() << ", player "
         << consoleplayer;
    for (int32_t p = 0; p < numplayers; p++)
        if (PLAYER[p] != nullptr)
            text << ", " << p << " at " << int(PLAYER[p]->tilex) << " " << int(PLAYER[p]->tiley)
                 << " " << PLAYER[p]->angle;
    return text.str();
}

// Moments of the game that the scripts wait for. ----------------------------------------------

int32_t firstgamestart = -1;

// The battle has been played for three seconds; the second game must start at a later time.
bool Playing(bool second) {
    if (!BATTLEMODE || playstate != ex_stillplaying || !levelinmemory) return false;
    if (second && controlsynctime <= firstgamestart) return false;
    return oldpolltime > controlsynctime + 70 + 105;
}

bool ChatShown(const std::string& text) {
    for (const messagetype& m : Messages)
        if (m.active && !m.text.empty() && std::strstr(m.Text(), text.c_str()) != nullptr)
            return true;
    return false;
}

// Each player's code name, points, kills and deaths as the statistics pages show them.
std::string Scores() {
    std::ostringstream line;
    line << "scores";
    for (int32_t p = 0; p < numplayers; p++) {
        int32_t kills = 0, deaths = 0;
        for (int32_t v = 0; v < numplayers; v++) {
            kills += WhoKilledWho[p][v];
            deaths += WhoKilledWho[v][p];
        }
        line << " " << PLAYERSTATE[p].codename << ":" << BATTLE_Points[BATTLE_Team[p]] << ":"
             << kills << ":" << deaths;
    }
    return line.str();
}

void Shot(const std::string& name) {
    host::SavePpm(host::LastFrame(), name);
}

// The menus of one player. -------------------------------------------------------------------

// From the title to the waiting page. The master goes from DAZO-DAR GAME to NORMAL, in the first
// game to the options (one hit point, a point goal of one), PLAY GAME and the level list (the
// short hall); the others go straight to their code name. Then code name, character, colour.
void SetUpBattle(Script& s, int32_t player, bool master, bool again) {
    // The title gives way to the main menu; after a game the menu is shown at once.
    if (!again) s.Wait(140).Tap(KEY_ESCAPE);
    s.Wait(50).Do([] { Shot("main.ppm"); });
    s.Tap(KEY_d).Wait(10).Tap(KEY_RETURN).Wait(50);  // DAZO-DAR GAME
    if (master) {
        s.Do([] { Shot("modes.ppm"); });
        s.Tap(KEY_RETURN).Wait(50);  // NORMAL
        s.Do([] { Shot("mode.ppm"); });
    }
    if (master && !again) {
        s.Tap(KEY_DOWN, 2).Tap(KEY_RETURN).Wait(40);  // DAZO-DAR OPTIONS
        s.Tap(KEY_DOWN, 3).Tap(KEY_RETURN).Wait(40);  // HIT POINTS
        s.Tap(KEY_UP, 4).Tap(KEY_RETURN).Wait(20);    // ONE
        s.Do([] { Shot("hitpoints.ppm"); });
        s.Tap(KEY_ESCAPE).Wait(40);
        s.Tap(KEY_DOWN, 3).Tap(KEY_RETURN).Wait(40);  // POINT GOAL
        s.Tap(KEY_UP, 3).Tap(KEY_RETURN).Wait(20);    // 1
        s.Do([] { Shot("goal.ppm"); });
        s.Tap(KEY_ESCAPE).Wait(40).Tap(KEY_ESCAPE).Wait(50);
        s.Tap(KEY_UP, 2).Wait(10);
        s.Do([] { Shot("options.ppm"); });
    }
    if (master) {
        s.Tap(KEY_RETURN).Wait(50);  // PLAY GAME
        s.Do([] { Shot("levels.ppm"); });
        if (!again) s.Tap(KEY_DOWN, kHallMap);
        s.Tap(KEY_RETURN).Wait(50);
    }
    s.Do([] { Shot("codename.ppm"); });
    if (!again) s.Tap(KEY_BACKSPACE, 8).Type(kNames[player]).Do([] { Shot("named.ppm"); });
    s.Tap(KEY_RETURN).Wait(50);  // code name
    s.Tap(KEY_RETURN).Wait(50);  // character
    s.Do([] { Shot("colour.ppm"); });
    s.Tap(KEY_RETURN);  // colour
    s.Until("the loading page",
            [] { return BATTLEMODE && playstate == ex_stillplaying && !levelinmemory; });
    s.Wait(35).Do([] { Shot("loading.ppm"); }).Tap(KEY_RETURN);
}

// A whole run of one player: two games.
Script PlayerScript(int32_t player, bool master) {
    Script s;
    SetUpBattle(s, player, master, false);
    s.Until("in the first game", [] { return Playing(false); });
    s.Do([] {
        firstgamestart = controlsynctime;
        Shot("first.ppm");
    });
    // The second player says hello to everybody; all must see it, under the sender's name.
    const std::string hello = std::string(kNames[1]) + ":\\NFhello";
    if (player == 1) s.Tap(KEY_t).Wait(5).Type("hello").Tap(KEY_RETURN);
    s.Until("the chat", [hello] { return ChatShown(hello); });
    s.Do([] {
        Shot("chat.ppm");
        running->Report("chat seen");
    });
    // Whoever faces east down the hall fires until the game ends; the others stand.
    s.Until("the end of the first game", [] {
        static bool down = false;
        static uint32_t next = 0;
        if (playstate == ex_battledone) return true;
        if (Ticks() >= next && levelinmemory && PLAYER[consoleplayer] != nullptr &&
            PLAYER[consoleplayer]->angle == 0) {
            down = !down;
            host::PushKey(KEY_LCTRL, down);
            next = Ticks() + 150;
        }
        return false;
    });
    s.Release(KEY_LCTRL).Wait(105);
    s.Do([] {
        Shot("scores.ppm");
        running->Report(Scores());
    });
    s.Tap(KEY_ESCAPE);
    SetUpBattle(s, player, master, true);
    s.Until("in the second game", [] { return Playing(true); });
    s.Do([] {
        Shot("second.ppm");
        running->Report("second game");
    });
    s.Wait(70);
    return s;
}

// One process. -------------------------------------------------------------------------------

struct Process {
    pid_t pid = -1;
    int reports = -1;
    fs::path dir;
};

void LinkData(const fs::path& dir) {
    const char* data = std::getenv("ZORV_DATA");
    ASSERT_NE(data, nullptr);
    for (const char* name : {"VESPRIN.WAD", "VESPRIN.ZVL", "VESPRIN.ZVC", "REMOTE1.ZVS"})
        if (fs::exists(fs::path(data) / name))
            fs::create_symlink(fs::absolute(fs::path(data) / name), dir / name);
}

// Starts the game in `dir` with `words` as its command line, played by `script`.
Process Start(const fs::path& dir, std::vector<std::string> words, Script script, bool data) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (data) LinkData(dir);
    Process p;
    p.dir = dir;
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    p.pid = fork();
    if (p.pid == 0) {
        close(fds[0]);
        alarm(kBound);
        if (chdir(dir.c_str()) != 0) _exit(5);
        int log = open("output.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        setvbuf(stdout, nullptr, _IOLBF, 0);
        static Script kept;
        kept = std::move(script);
        kept.out = fds[1];
        running = &kept;
        host::Reset();
        host::OnSleep([] { running->Advance(); });
        static std::vector<std::string> keptwords;
        static std::vector<char*> argv;
        keptwords = std::move(words);
        for (std::string& w : keptwords) argv.push_back(w.data());
        argv.push_back(nullptr);
        SDL_main(static_cast<int>(keptwords.size()), argv.data());
        _exit(6);
    }
    close(fds[1]);
    p.reports = fds[0];
    return p;
}

std::string ReadAll(int fd) {
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fd);
    return text;
}

std::string Log(const Process& p) {
    std::ifstream in(p.dir / "output.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A UDP port on 127.0.0.1 that nothing uses now.
int FreePort() {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(sock, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t len = sizeof at;
    getsockname(sock, reinterpret_cast<sockaddr*>(&at), &len);
    close(sock);
    return ntohs(at.sin_port);
}

const std::vector<std::string> kScreen = {"WINDOW", "NOSOUND", "RESOLUTION", "320x200"};

std::vector<std::string> Words(std::vector<std::string> words, bool screen) {
    words.insert(words.begin(), "zorv");
    if (screen) words.insert(words.end(), kScreen.begin(), kScreen.end());
    return words;
}

// Runs the players (the first is the master) and checks what each reports.
void Play(const fs::path& root, bool relay) {
    const std::string port = std::to_string(FreePort());
    std::vector<Process> players;
    Process server;
    if (relay) {
        server = Start(root / "relay",
                       Words({"net", "server", "players", "3", "standalone", "port", port}, false),
                       Script().Wait(35 * kBound), false);
    } else {
        server =
            Start(root / "player0", Words({"net", "server", "players", "3", "port", port}, true),
                  PlayerScript(0, true), true);
        players.push_back(server);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (int32_t p = relay ? 0 : 1; p < 3; p++) {
        players.push_back(Start(root / ("player" + std::to_string(p)),
                                Words({"net", "connect", "127.0.0.1", "port", port}, true),
                                PlayerScript(p, p == 0), true));
        // The first to join takes the lowest free number: each waits for the one before.
        const std::string joined = "Player " + std::to_string(p) + " joined";
        for (int32_t tries = 0; Log(server).find(joined) == std::string::npos; tries++) {
            if (tries == 300) {
                ADD_FAILURE() << "no " << joined << "\n" << Log(server);
                if (relay) players.push_back(server);
                for (const Process& started : players) {
                    kill(started.pid, SIGKILL);
                    waitpid(started.pid, nullptr, 0);
                }
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    std::vector<std::string> seen;
    for (Process& p : players) {
        seen.push_back(ReadAll(p.reports));
        int status = 0;
        ASSERT_EQ(waitpid(p.pid, &status, 0), p.pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << p.dir << " ended with " << status << "\n"
            << seen.back() << Log(p);
    }
    if (relay) {
        kill(server.pid, SIGKILL);
        waitpid(server.pid, nullptr, 0);
        close(server.reports);
    }
    for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i], seen[0]) << players[i].dir;
    // Every process saw the chat, the same final scores and the second game.
    std::istringstream lines(seen[0]);
    std::string chat, scores, second, done;
    std::getline(lines, chat);
    std::getline(lines, scores);
    std::getline(lines, second);
    std::getline(lines, done);
    EXPECT_EQ(chat, "chat seen") << seen[0];
    EXPECT_EQ(second, "second game") << seen[0];
    EXPECT_EQ(done, "done") << seen[0];
    // One shot ended the game: one kill, one death, the one point of the goal.
    std::istringstream words(scores);
    std::string word;
    words >> word;
    ASSERT_EQ(word, "scores") << seen[0];
    int32_t points = 0, kills = 0, deaths = 0;
    for (const char* name : kNames) {
        std::string entry;
        words >> entry;
        int32_t p = 0, k = 0, d = 0;
        char who[16] = {};
        ASSERT_EQ(std::sscanf(entry.c_str(), "%15[^:]:%d:%d:%d", who, &p, &k, &d), 4) << scores;
        EXPECT_STREQ(who, name) << scores;
        EXPECT_EQ(p, k) << scores;
        points += p;
        kills += k;
        deaths += d;
    }
    EXPECT_EQ(points, 1) << scores;
    EXPECT_EQ(kills, 1) << scores;
    EXPECT_EQ(deaths, 1) << scores;
}

TEST(NetworkBattles, APlayingServerAndTwoClientsPlayTwoGames) {
    Play(fs::current_path() / "battles" / "server", false);
}

TEST(NetworkBattles, ThreeClientsOfARelayServerPlayTwoGames) {
    Play(fs::current_path() / "battles" / "relay", true);
}

}  // namespace
}  // namespace zorv
