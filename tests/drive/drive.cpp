// zorv_drive: the game on the scripted host, played by a script.
//
//     zorv_drive SCRIPT [game switches...]
//
// The game starts with the switches as its command line, in the current directory, and the
// script's steps run whenever the game waits, at the virtual time they are due.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/startup.h"
#include "game/world_hash.h"
#include "host/host.h"
#include "random_play.h"
#include "route.h"
#include "script.h"

namespace zorv::drive {
namespace {

constexpr uint32_t kTicsPerSecond = 35;

// Rounds up, so a wait never falls short of the tics asked for: 1 tic is (1000 + 34) / 35 = 29 ms,
// and 35 tics are exactly 1000.
uint32_t TicsToMilliseconds(int32_t tics) {
    return (static_cast<uint32_t>(tics) * 1000 + kTicsPerSecond - 1) / kTicsPerSecond;
}

// Taps and typing become presses and releases a tic apart.
std::vector<Step> Expand(const std::vector<Step>& steps) {
    std::vector<Step> out;
    auto add = [&](Step::Kind kind, int number, int line) {
        Step step;
        step.kind = kind;
        step.number = number;
        step.line = line;
        out.push_back(step);
    };
    // The wait after the release keeps two taps of the same key apart as two separate strokes. One
    // tap is four steps and takes 2 x 29 = 58 ms of virtual time.
    auto tap = [&](int key, int line) {
        add(Step::Kind::press, key, line);
        add(Step::Kind::wait, 1, line);
        add(Step::Kind::release, key, line);
        add(Step::Kind::wait, 1, line);
    };
    for (const Step& step : steps) {
        if (step.kind == Step::Kind::tap) {
            tap(step.number, step.line);
        } else if (step.kind == Step::Kind::type) {
            // Case is dropped and no Shift is pressed, so "Ab" and "ab" give the same eight steps.
            for (char c : step.text)
                tap(KeyNamed(std::string(1, static_cast<char>(std::tolower(c)))), step.line);
        } else {
            out.push_back(step);
        }
    }
    return out;
}

// Holds the place in the script between the game's sleeps. Advance() is entered from the host's
// sleep hook, runs what is due and returns to let the game go on, so the whole run takes place on
// the game's own thread.
class Runner {
public:
    explicit Runner(std::vector<Step> steps) : steps(std::move(steps)) {}

    // Runs every step that is due; ends the program after the last.
    void Advance() {
        // A walk or turn holds the script until it is done.
        while (!route.Steer() && !random.Steer() && next < steps.size() && platform::Ticks() >= due)
            Run(steps[next++]);
        // The due time is not looked at here: a wait that ends the script does not hold back the
        // exit, while a walk, turn or random play started by the last step is let finish.
        if (!route.Active() && !random.Active() && next >= steps.size()) Finish();
    }

private:
    // Carries out one expanded step. Steps with no wait between them run in the same call of
    // Advance(), at the same virtual time, unless one of them starts a walk, turn or random play.
    void Run(const Step& step) {
        switch (step.kind) {
            case Step::Kind::wait:
                // Counted from the clock now, not from the old due time, so lateness is not made
                // up: if a long sleep moves the clock to 100 when the step was due at 58, a
                // one-tic wait lasts until 129.
                due = platform::Ticks() + TicsToMilliseconds(step.number);
                break;
            case Step::Kind::press:
                host::PushKey(step.number, true);
                break;
            case Step::Kind::release:
                host::PushKey(step.number, false);
                break;
            case Step::Kind::mouse:
                host::PushMouseMotion(step.number, step.second);
                break;
            case Step::Kind::button:
                // The host takes the whole mask and not a change, so the buttons already down are
                // remembered here: with 1 down, pressing 2 gives 3, and releasing 1 then leaves 2.
                buttons = step.second ? buttons | step.number : buttons & ~step.number;
                host::SetMouseButtons(static_cast<unsigned>(buttons));
                break;
            case Step::Kind::shot:
                // A picture that cannot be saved is reported with its script line, and the run
                // goes on.
                if (!host::SavePpm(host::LastFrame(), step.text))
                    std::fprintf(stderr, "zorv_drive: line %d: cannot save %s\n", step.line,
                                 step.text.c_str());
                break;
            case Step::Kind::hash:
                std::printf("hash %016llx\n", static_cast<unsigned long long>(WorldHash()));
                break;
            case Step::Kind::fields:
                for (const WorldField& field : WorldFields())
                    std::printf("%s %lld\n", field.name.c_str(),
                                static_cast<long long>(field.value));
                break;
            case Step::Kind::walkto:
                // This only sets the goal. The loop in Advance() calls Steer() before it takes
                // another step, and that does the moving and holds the script meanwhile.
                route.WalkTo(step.number, step.second, step.line);
                break;
            case Step::Kind::face:
                if (step.text == "tile")
                    route.FaceTile(step.number, step.second, step.line);
                else
                    route.Face(step.number, step.line);
                break;
            case Step::Kind::aim:
            case Step::Kind::fight:
                route.Aim(step.number, step.kind == Step::Kind::fight, step.line);
                break;
            case Step::Kind::onward:
                route.Onward(step.line);
                break;
            case Step::Kind::where:
                std::printf("%s\n", Route::Where().c_str());
                break;
            case Step::Kind::random:
                random.Start(static_cast<uint32_t>(step.number), step.second, step.line);
                break;
            case Step::Kind::exit:
                // Finish() does not return, so control cannot fall through to the cases below.
                Finish();
            case Step::Kind::tap:
            case Step::Kind::type:
                break;  // expanded before the run
        }
    }

    // Runs inside the game's call to Sleep(), so the game never gets control back and its stack is
    // not unwound.
    [[noreturn]] void Finish() {
        std::fflush(stdout);
        std::exit(0);
    }

    std::vector<Step> steps;
    Route route;
    RandomPlay random;
    size_t next = 0;
    // In milliseconds of the virtual clock; 0 lets the first step run at the game's first sleep.
    uint32_t due = 0;
    int buttons = 0;
};

}  // namespace
}  // namespace zorv::drive

// A bad command line or script ends with status 2 before the game is started.
int main(int argc, char* argv[]) {
    using namespace zorv;
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorv_drive SCRIPT [game switches...]\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "zorv_drive: cannot read %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::vector<drive::Step> steps;
    std::string error;
    if (!drive::ParseScript(text.str(), steps, error)) {
        std::fprintf(stderr, "zorv_drive: %s: %s\n", argv[1], error.c_str());
        return 2;
    }

    // Must come before OnSleep(), because a reset replaces the whole host state, the hook
    // included.
    host::Reset();
    // Static, so that the hook's lambda can reach it without a capture.
    static drive::Runner runner(drive::Expand(steps));
    host::OnSleep([] { runner.Advance(); });

    // The game sees its own name and the switches.
    std::vector<char*> gameargs = {argv[0]};
    // Starts at 2 to leave out the script's path, which the game must not take for a switch.
    for (int i = 2; i < argc; i++) gameargs.push_back(argv[i]);
    // The list ends in a null as argv does, and the count passed on leaves it out: two switches
    // make four entries and a count of 3.
    gameargs.push_back(nullptr);
    return SDL_main(static_cast<int>(gameargs.size()) - 1, gameargs.data());
}
