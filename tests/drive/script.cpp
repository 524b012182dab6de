/*
 * Turns a script's text into a list of steps. ParseScript cuts the text into lines, drops comments
 * and blank lines, and gives each line that is left to ParseLine, which finds the step's kind from
 * its first word and then reads the arguments that kind takes. Names of keys, buttons and headings
 * become numbers here, while the text of `type` is only checked and stays text. Faults travel back
 * as a message, empty for success, and the first one ends the parse.
 */
#include "script.h"

#include <cctype>
#include <map>
#include <sstream>

#include "platform/keys.h"

namespace zorv::drive {
namespace {

using platform::Key;

// The table is built on the first call, so a caller needs no set-up and later calls share the one
// copy.
const std::map<std::string, int>& KeyNames() {
    static const std::map<std::string, int> names = [] {
        std::map<std::string, int> table = {
            {"up", platform::KEY_UP},
            {"down", platform::KEY_DOWN},
            {"left", platform::KEY_LEFT},
            {"right", platform::KEY_RIGHT},
            {"space", platform::KEY_SPACE},
            {"return", platform::KEY_RETURN},
            {"escape", platform::KEY_ESCAPE},
            {"tab", platform::KEY_TAB},
            {"backspace", platform::KEY_BACKSPACE},
            {"lshift", platform::KEY_LSHIFT},
            {"rshift", platform::KEY_RSHIFT},
            {"lctrl", platform::KEY_LCTRL},
            {"rctrl", platform::KEY_RCTRL},
            {"lalt", platform::KEY_LALT},
            {"ralt", platform::KEY_RALT},
            {"capslock", platform::KEY_CAPSLOCK},
            {"pageup", platform::KEY_PAGEUP},
            {"pagedown", platform::KEY_PAGEDOWN},
            {"home", platform::KEY_HOME},
            {"end", platform::KEY_END},
            {"insert", platform::KEY_INSERT},
            {"delete", platform::KEY_DELETE},
            {"minus", platform::KEY_MINUS},
            {"equals", platform::KEY_EQUALS},
            {"comma", platform::KEY_COMMA},
            {"period", platform::KEY_PERIOD},
            {"slash", platform::KEY_SLASH},
            {"leftbracket", platform::KEY_LEFTBRACKET},
            {"rightbracket", platform::KEY_RIGHTBRACKET},
            {"backslash", platform::KEY_BACKSLASH},
            {"\\", platform::KEY_BACKSLASH},  // so that `type` reaches the short cheat forms
        };
        // Counts on the platform's letter codes being consecutive: "c" becomes KEY_a + 2. The
        // digits below are handled the same way from KEY_0.
        for (char c = 'a'; c <= 'z'; c++) table[std::string(1, c)] = platform::KEY_a + (c - 'a');
        for (char c = '0'; c <= '9'; c++) table[std::string(1, c)] = platform::KEY_0 + (c - '0');
        // The names count from 1 and the codes from KEY_F1, hence the - 1: "f12" is KEY_F1 + 11.
        for (int f = 1; f <= 12; f++) table["f" + std::to_string(f)] = platform::KEY_F1 + f - 1;
        return table;
    }();
    return names;
}

// The button's mask, or 0 for an unknown name, which ParseLine reports as a fault.
int ButtonNamed(const std::string& name) {
    if (name == "left") return static_cast<int>(platform::MOUSE_LEFT);
    if (name == "right") return static_cast<int>(platform::MOUSE_RIGHT);
    if (name == "middle") return static_cast<int>(platform::MOUSE_MIDDLE);
    return 0;
}

// A new kind needs its word here, or its lines are refused as unknown, and a case in ParseLine, or
// no argument is read for it and the first one given is reported as unexpected.
const std::map<std::string, Step::Kind> kKinds = {
    {"wait", Step::Kind::wait},     {"press", Step::Kind::press}, {"release", Step::Kind::release},
    {"tap", Step::Kind::tap},       {"type", Step::Kind::type},   {"mouse", Step::Kind::mouse},
    {"button", Step::Kind::button}, {"shot", Step::Kind::shot},   {"hash", Step::Kind::hash},
    {"fields", Step::Kind::fields}, {"exit", Step::Kind::exit},   {"walkto", Step::Kind::walkto},
    {"face", Step::Kind::face},     {"aim", Step::Kind::aim},     {"fight", Step::Kind::fight},
    {"onward", Step::Kind::onward}, {"where", Step::Kind::where}, {"random", Step::Kind::random},
};

// A heading's fine angle, or -1 when the word is none.
int32_t HeadingNamed(const std::string& word) {
    static const std::map<std::string, int32_t> names = {
        {"east", 0}, {"north", 512}, {"west", 1024}, {"south", 1536}};
    const auto found = names.find(word);
    if (found != names.end()) return found->second;
    // Only one to four digits get as far as stoi, so it can neither throw nor overflow. A sign is
    // no digit, so "-5" gives -1.
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos ||
        word.size() > 4)
        return -1;
    const int32_t angle = std::stoi(word);
    // Angles are not wrapped: 2047 is the last one taken, and 2048 gives -1, not 0.
    return angle < 2048 ? angle : -1;
}

// One line's step; an empty text when it is understood, else what is wrong.
std::string ParseLine(std::istringstream& words, Step& step) {
    std::string word;
    words >> word;
    const auto kind = kKinds.find(word);
    if (kind == kKinds.end()) return "unknown step \"" + word + "\"";
    step.kind = kind->second;
    switch (step.kind) {
        case Step::Kind::aim:
        case Step::Kind::fight:
        case Step::Kind::wait:
            // Zero tics are allowed.
            if (!(words >> step.number) || step.number < 0) return word + " needs a number of tics";
            break;
        case Step::Kind::press:
        case Step::Kind::release:
        case Step::Kind::tap:
            // With no key on the line the read fails and `word` keeps the step's own name, which
            // is no key, so a bare "tap" is reported as unknown key "tap".
            words >> word;
            step.number = KeyNamed(word);
            if (step.number == 0) return "unknown key \"" + word + "\"";
            break;
        case Step::Kind::type:
            // Reads a single word, so the text cannot hold spaces: "type a b" fails below on the
            // leftover "b".
            if (!(words >> step.text)) return "type needs text";
            // The table has lower case only, so each character is looked up in lower case while
            // step.text keeps the case it was written in. Characters known only by a longer name
            // are refused: "," is listed as "comma".
            for (char c : step.text)
                if (KeyNamed(std::string(1, static_cast<char>(std::tolower(c)))) == 0)
                    return std::string("cannot type \"") + c + "\"";
            break;
        case Step::Kind::mouse:
            if (!(words >> step.number >> step.second)) return "mouse needs two numbers";
            break;
        case Step::Kind::button: {
            std::string state;
            words >> word >> state;
            step.number = ButtonNamed(word);
            if (step.number == 0) return "unknown button \"" + word + "\"";
            if (state != "down" && state != "up") return "a button goes down or up";
            // 1 for down, 0 for up.
            step.second = state == "down";
            break;
        }
        case Step::Kind::shot:
            if (!(words >> step.text)) return "shot needs a file name";
            break;
        case Step::Kind::walkto:
            if (!(words >> step.number >> step.second) || step.number < 0 || step.number > 127 ||
                step.second < 0 || step.second > 127)
                return "walkto needs a tile: two numbers 0 to 127";
            break;
        case Step::Kind::face: {
            words >> word;
            std::string y;
            // The second word decides the meaning: "face 12" is a heading, "face 12 5" a tile.
            if (words >> y) {
                // Toward a tile: face X Y.
                step.text = "tile";
                // HeadingNamed serves here as a number reader, but it also takes the compass
                // words. The length test below keeps those out, as each has at least four letters;
                // without it "face east 5" would pass as tile (0, 5).
                step.number = HeadingNamed(word);
                step.second = HeadingNamed(y);
                if (word.size() > 3 || y.size() > 3 || step.number < 0 || step.number > 127 ||
                    step.second < 0 || step.second > 127)
                    return "face needs a tile: two numbers 0 to 127";
                break;
            }
            step.number = HeadingNamed(word);
            if (step.number < 0) return "face needs east, north, west, south, 0 to 2047 or a tile";
            break;
        }
        case Step::Kind::random:
            // The seed is read as a signed 32-bit number, so one above 2147483647 fails the read
            // and is refused.
            if (!(words >> step.number >> step.second) || step.number < 0 || step.second < 0)
                return "random needs a seed and a number of tics";
            break;
        case Step::Kind::hash:
        case Step::Kind::fields:
        case Step::Kind::exit:
        case Step::Kind::onward:
        case Step::Kind::where:
            break;
    }
    // Also catches the tail of a badly written number: "wait 3.5" reads 3 and then stops here on
    // ".5".
    if (words >> word) return "unexpected \"" + word + "\"";
    return {};
}

}  // namespace

// The match is exact and in lower case: "Up" gives 0. Callers take 0 as failure.
int KeyNamed(const std::string& name) {
    const auto found = KeyNames().find(name);
    return found == KeyNames().end() ? 0 : found->second;
}

// Steps are added after whatever `steps` already holds. On a fault those read before the bad line
// stay in it, and `error` is written only then.
bool ParseScript(const std::string& text, std::vector<Step>& steps, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number matches the line in an editor.
    for (int number = 1; std::getline(lines, line); number++) {
        // Without a "#" find gives npos and substr keeps the whole line. The cut comes before the
        // words are split, so no argument can contain "#".
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        // The test for a blank line has used up the first word, so ParseLine gets a fresh stream
        // over the same line.
        std::istringstream again(line);
        Step step;
        step.line = number;
        const std::string fault = ParseLine(again, step);
        if (!fault.empty()) {
            error = "line " + std::to_string(number) + ": " + fault;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

}  // namespace zorv::drive
