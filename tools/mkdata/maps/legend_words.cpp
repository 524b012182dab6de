/*
 * Turns the words of one part of a legend entry into plane values of a LegendCell. ApplyLegendPart
 * wraps the words and the cell in an EntryPart, and control then runs down a chain of methods from
 * walls through doors, guards, hazards, wall objects and exits to plane 2: each handles its own
 * verbs and hands the rest to the next, and the last one reports an unknown word. Several parts
 * may fill one cell as long as no two claim the same plane. Results travel as a WordError, where
 * an empty message means success and a failure carries the index of the word to blame.
 */
#include "maps/legend_words.h"

#include <charconv>
#include <iterator>

namespace zorv::maps {
namespace {

using Words = std::span<const std::string_view>;

// Depending on the table, `code` is a finished plane value, as for items, bosses and masked walls,
// or an offset that the caller adds to a base, as for facings, directions and keys.
struct Named {
    std::string_view name;
    int32_t code;
};

// Facings of actors, starts and hazards, in the map's order (code - base).
constexpr Named kFacings[] = {{"east", 0}, {"north", 1}, {"west", 2}, {"south", 3}};
// Player starts and battle spawn locations count their facings from north, clockwise.
constexpr Named kStartFacings[] = {{"north", 0}, {"east", 1}, {"south", 2}, {"west", 3}};
// The eight directions of arrows and push walls.
constexpr Named kDirections[] = {{"east", 0}, {"northeast", 1}, {"north", 2}, {"northwest", 3},
                                 {"west", 4}, {"southwest", 5}, {"south", 6}, {"southeast", 7}};

// Statics and power-ups by their object-plane code.
constexpr Named kItems[] = {
    {"ylight", 23},       {"rlight", 24},       {"glight", 25},       {"blight", 26},
    {"chandelier", 27},   {"lamp", 28},         {"gibs1", 33},        {"gibs2", 34},
    {"gibs3", 35},        {"monkmeal", 36},     {"porridge", 37},     {"crystal1", 38},
    {"crystal2", 39},     {"oneup", 40},        {"threeup", 41},      {"brazier", 42},
    {"brazier2", 43},     {"basin", 44},        {"emptybasin", 45},   {"bat", 46},
    {"knifestatue", 47},  {"twopistol", 48},    {"mp40", 49},         {"bazooka", 50},
    {"firebomb", 51},     {"heatseeker", 52},   {"drunkmissile", 53}, {"firewall", 54},
    {"splitmissile", 55}, {"kes", 56},          {"life1", 57},        {"life2", 58},
    {"life3", 59},        {"life4", 60},        {"tntcrate", 61},     {"barrel", 62},
    {"torch", 63},        {"floorfire", 64},    {"qorball1", 65},     {"qorball2", 66},
    {"qorball3", 67},     {"plate1", 68},       {"plate2", 69},       {"plate3", 70},
    {"plate4", 71},       {"touchpillar", 98},  {"quibbhead", 210},   {"garbage1", 228},
    {"garbage2", 229},    {"garbage3", 230},    {"dung", 231},        {"grate", 232},
    {"shards", 233},      {"pedestal", 246},    {"table", 247},       {"stool", 248},
    {"bcolumn", 249},     {"gcolumn", 250},     {"icolumn", 251},     {"godmode", 252},
    {"dogmode", 253},     {"fleetfeet", 254},   {"randompower", 255}, {"elastic", 260},
    {"mushroom", 261},    {"larva", 262},       {"collector", 263},   {"tree", 264},
    {"plant", 265},       {"urn", 266},         {"statue", 267},      {"haystack", 268},
    {"ironbarrel", 269},  {"bulletproof", 270}, {"asbestos", 271},    {"gasmask", 272},
    {"heatgrate", 282},   {"pole", 283},        {"pit", 284},         {"disk", 461},
};

// These offsets serve both doors (94 + n) and key objects (29 + n), so silver gives door code 95
// and key code 30. Changing one here moves both.
constexpr Named kKeys[] = {{"gold", 0}, {"silver", 1}, {"iron", 2}, {"vazizo", 3}};

// Walking enemies: the first code of each class's twelve (stand, patrol, ambush; four facings
// each). The hardest-only codes are 18 further on.
constexpr Named kGuards[] = {{"low", 108},        {"high", 144},     {"strike", 180},
                             {"overpatrol", 216}, {"enforcer", 288}, {"blitz", 324},
                             {"monk", 360},       {"firemonk", 396}};
// Steps of four leave room for the four facings, which are added on top.
constexpr Named kGuardModes[] = {{"stand", 0}, {"patrol", 4}, {"ambush", 8}};
constexpr int32_t kHardOnly = 18;

// Finished object-plane codes; nothing is added to them.
constexpr Named kBosses[] = {
    {"dirida", 99}, {"zodavure", 100}, {"vazizo", 101}, {"robot", 102}, {"snake", 103}};

constexpr Named kMaskedWalls[] = {
    {"hiswitch", 157},   {"multi1", 158},     {"multi2", 159},     {"multi3", 160},
    {"glass1", 162},     {"solid1", 163},     {"glass2", 164},     {"solid2", 165},
    {"glass3", 166},     {"solid3", 167},     {"window", 168},     {"frame", 169},
    {"dogwall", 170},    {"peephole", 171},   {"exitarch", 172},   {"secretarch", 173},
    {"entrygate", 174},  {"hiswitchon", 175}, {"openmulti1", 176}, {"openmulti2", 177},
    {"openmulti3", 178}, {"railing", 179},
};

// Animated wall kinds 0 .. 16 by their wall-plane code.
constexpr int32_t kAnimatedWalls[] = {44,  106, 107, 45,  224, 225, 226, 227, 228,
                                      229, 230, 231, 232, 233, 242, 243, 244};

// Door kinds 0-3 and 8-20 by their wall-plane code; 4-7 do not exist.
constexpr int32_t kDoorCodes[] = {90,  91,  92,  93,  -1, -1, -1, -1,  98,  99, 100,
                                  101, 102, 103, 104, 33, 34, 35, 154, 155, 156};

// The highest number the word `wall` accepts, which also bounds what WallCode is given.
constexpr int kWallPictures = 74;

// The wall-plane code that draws wall picture `picture` (WALLSTRT + picture).
int32_t WallCode(int32_t picture) {
    // The jumps step over codes that other words use: 33-35 are door kinds 15-17, 44 and 45
    // animated walls, 47 and 48 exit doors, and the switches and elevator walls lie within 72-79.
    // So picture 33 becomes 36, 41 becomes 49 and 64 becomes 80, while picture 74 falls through to
    // 46.
    if (picture <= 32) return picture;
    if (picture <= 40) return picture + 3;
    if (picture <= 63) return picture + 8;
    if (picture <= 73) return picture + 16;
    return 46;
}

// Matches the whole name, with case. On a miss `code` keeps its old value, so callers must look at
// the result first.
template <size_t N>
bool Find(const Named (&table)[N], std::string_view name, int32_t& code) {
    for (const Named& entry : table) {
        if (entry.name == name) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

// Lists a table's names in table order for error messages, so a new entry shows up there by
// itself.
template <size_t N>
std::string Choices(const Named (&table)[N]) {
    std::string text;
    for (const Named& entry : table) {
        if (!text.empty()) text += ", ";
        text += entry.name;
    }
    return text;
}

// Lives for one part. It writes straight into the caller's cell, so a part that fails halfway can
// leave the cell partly filled, and the caller has to heed the error.
class EntryPart {
public:
    EntryPart(Words words, LegendCell& cell) : words_(words), cell_(cell) {}

    WordError Apply();

private:
    WordError Fail(size_t word, std::string message) { return {std::move(message), word}; }
    // Bounds the number of words after the verb, both ends included. Too few blames the last word
    // present; too many blames the first surplus one: with Count(1, 1), "wall 5 6" has n = 2 and
    // points at word 2, the "6".
    WordError Count(size_t low, size_t high) {
        const size_t n = words_.size() - 1;
        if (n >= low && n <= high) return {};
        const std::string verb(words_[0]);
        if (n < low) return Fail(words_.size() - 1, "'" + verb + "' needs more words");
        return Fail(low + 1, "'" + verb + "' takes no word here");
    }
    // Both limits are inclusive. A missing word is blamed on the one before it, so `word` must be
    // at least 1. After an error `value` may already have changed and must not be used.
    WordError Number(size_t word, int32_t low, int32_t high, int32_t& value) {
        if (word >= words_.size()) return Fail(word - 1, "a number is missing");
        if (!ParseNumber(words_[word], value) || value < low || value > high) {
            return Fail(word, "expected a number from " + std::to_string(low) + " to " +
                                  std::to_string(high));
        }
        return {};
    }
    // Like Number, but for a name from a table: a missing word is blamed on its predecessor, and
    // either error lists the valid names.
    template <size_t N>
    WordError Pick(size_t word, const Named (&table)[N], int32_t& code) {
        if (word >= words_.size()) return Fail(word - 1, "expected one of " + Choices(table));
        if (!Find(table, words_[word], code)) {
            return Fail(word, "expected one of " + Choices(table));
        }
        return {};
    }
    // Every number that enters a plane goes through here, which stops a second part from
    // overwriting the first. A floor mark counts as a claim on the wall plane and a link key as
    // one on the info plane, though neither has stored a number yet. Thus "wall 3" after "floor"
    // fails just as the reverse order does in SetFloor.
    WordError Set(int plane, int32_t value) {
        if (cell_.value[plane] != kUnset || (plane == kWallPlane && cell_.floor) ||
            (plane == kInfoPlane && !cell_.linkKey.empty())) {
            return Fail(0,
                        "this entry already says what plane " + std::to_string(plane) + " holds");
        }
        cell_.value[plane] = value;
        return {};
    }
    // Leaves a mark instead of a number, since no wall-plane code is chosen at this point. The
    // test mirrors the one in Set.
    WordError SetFloor() {
        if (cell_.value[kWallPlane] != kUnset || cell_.floor) {
            return Fail(0, "this entry already says what plane 0 holds");
        }
        cell_.floor = true;
        return {};
    }
    // An object that faces one of four ways, after `word` words.
    WordError Faced(size_t word, int32_t base, const Named (&facings)[4] = kFacings) {
        // Picking comes before counting, so a missing facing gets the list of choices rather than
        // a bare complaint about too few words. "boulder west" gives 278 + 2 = 280, but "start
        // west" gives 19 + 3 = 22, because start facings run in another order.
        int32_t facing = 0;
        if (auto e = Pick(word, facings, facing); !e.message.empty()) return e;
        if (auto e = Count(word, word); !e.message.empty()) return e;
        return Set(kObjectPlane, base + facing);
    }
    bool HasWord(size_t word, std::string_view text) const {
        return word < words_.size() && words_[word] == text;
    }

    WordError WallPart();
    WordError DoorPart();
    WordError GuardPart();
    WordError HazardPart();
    WordError WallObjectPart();
    WordError ExitPart();
    WordError InfoPart();

    // A view, not a copy: the caller's words must outlive this object. Word 0 is the verb, and
    // indexes in errors count from it.
    Words words_;
    LegendCell& cell_;
};

// Head of the chain. The order of the methods matters little for the verbs, which differ, but each
// method must end by calling the next or its successors' words become unknown.
WordError EntryPart::WallPart() {
    const std::string_view verb = words_[0];
    int32_t n = 0;
    if (verb == "wall") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, kWallPictures, n); !e.message.empty()) return e;
        return Set(kWallPlane, WallCode(n));
    }
    if (verb == "floor") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return SetFloor();
    }
    if (verb == "area") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, 46, n); !e.message.empty()) return e;
        // Areas 1 to 46 become 108 to 153, ending just below 154, the code of door kind 18.
        return Set(kWallPlane, 107 + n);
    }
    if (verb == "exitdoor") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, 2, n); !e.message.empty()) return e;
        return Set(kWallPlane, 46 + n);
    }
    if (verb == "exitswitch") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kWallPlane, 72);
    }
    if (verb == "elevwall") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, 2, n); !e.message.empty()) return e;
        return Set(kWallPlane, 73 + n);
    }
    if (verb == "elevswitch") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kWallPlane, 76);
    }
    if (verb == "switch") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (words_[1] == "off") return Set(kWallPlane, 78);
        if (words_[1] == "on") return Set(kWallPlane, 79);
        return Fail(1, "expected off or on");
    }
    if (verb == "animwall") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 0, 16, n); !e.message.empty()) return e;
        // The range 0 to 16 checked above matches the table's 17 entries, so a longer table needs
        // a higher limit there.
        return Set(kWallPlane, kAnimatedWalls[n]);
    }
    if (verb == "masked") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Pick(1, kMaskedWalls, n); !e.message.empty()) return e;
        return Set(kWallPlane, n);
    }
    return DoorPart();
}

WordError EntryPart::DoorPart() {
    if (words_[0] != "door") return GuardPart();
    if (auto e = Count(1, 1); !e.message.empty()) return e;
    int32_t n = 0;
    // Key names are tried before numbers. They take 94 to 97, the codes between those of kinds 0-3
    // (90-93) and kind 8 (98).
    if (Find(kKeys, words_[1], n)) return Set(kWallPlane, 94 + n);
    // The range tests must stand before the table lookup, which would otherwise read outside the
    // array. "door 15" gives 33, whereas "door 5" is in range but meets -1 and is refused.
    if (!ParseNumber(words_[1], n) || n < 0 || n >= static_cast<int32_t>(std::size(kDoorCodes)) ||
        kDoorCodes[n] < 0) {
        return Fail(1, "expected a door kind 0-3 or 8-20, or gold, silver, iron, vazizo");
    }
    return Set(kWallPlane, kDoorCodes[n]);
}

WordError EntryPart::GuardPart() {
    const std::string_view verb = words_[0];
    // The hardest-only variants end with the word "hard".
    const bool hard = words_.size() > 1 && words_.back() == "hard";
    const int32_t extra = hard ? kHardOnly : 0;
    // Dropping the last word lets the usual counts apply to both forms. Indexes of the remaining
    // words do not shift, so errors still point at the right one.
    const Words plain = hard ? words_.first(words_.size() - 1) : words_;
    int32_t n = 0;
    if (verb == "guard") {
        // A second EntryPart over the shortened words but the same cell; it checks, and the outer
        // object stores the sum.
        EntryPart inner(plain, cell_);
        int32_t mode = 0;
        int32_t facing = 0;
        if (auto e = inner.Pick(1, kGuards, n); !e.message.empty()) return e;
        if (auto e = inner.Pick(2, kGuardModes, mode); !e.message.empty()) return e;
        if (auto e = inner.Pick(3, kFacings, facing); !e.message.empty()) return e;
        if (auto e = inner.Count(3, 3); !e.message.empty()) return e;
        // For example "guard high patrol west hard" gives 144 + 4 + 2 + 18 = 168.
        return Set(kObjectPlane, n + mode + facing + extra);
    }
    if (verb == "robotguard") return EntryPart(plain, cell_).Faced(1, 158 + extra);
    if (verb == "wallop") return EntryPart(plain, cell_).Faced(1, 408 + extra);
    if (verb == "patrolgun") return EntryPart(plain, cell_).Faced(1, 194 + extra);
    if (verb == "sneaky") {
        if (auto e = EntryPart(plain, cell_).Count(0, 0); !e.message.empty()) return e;
        return Set(kObjectPlane, 120 + extra);
    }
    // The enemies with a hard form have all returned by now. Verbs handled below this line,
    // `random` and `boss` included, are refused with it.
    if (hard) return Fail(words_.size() - 1, "only enemies have a hardest-only form");
    if (verb == "random") return Faced(1, 122);
    if (verb == "boss") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Pick(1, kBosses, n); !e.message.empty()) return e;
        return Set(kObjectPlane, n);
    }
    return HazardPart();
}

WordError EntryPart::HazardPart() {
    const std::string_view verb = words_[0];
    int32_t n = 0;
    int32_t facing = 0;
    if (verb == "fourway") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kObjectPlane, 89);
    }
    if (verb == "gasgrate") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kObjectPlane, 192);
    }
    if (verb == "spring") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kObjectPlane, 193);
    }
    if (verb == "boulder") return Faced(1, 278);
    if (verb == "sink") {
        // Where a rolling boulder sinks into the floor.
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kObjectPlane, 395);
    }
    if (verb == "spear") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        // The two positions lie 18 codes apart, as do those of the crusher, which starts from up
        // instead.
        if (words_[1] == "down") return Set(kObjectPlane, 412);
        if (words_[1] == "up") return Set(kObjectPlane, 430);
        return Fail(1, "expected down or up");
    }
    if (verb == "crusher") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (words_[1] == "up") return Set(kObjectPlane, 413);
        if (words_[1] == "down") return Set(kObjectPlane, 431);
        return Fail(1, "expected up or down");
    }
    if (verb == "firejet" || verb == "blade" || verb == "bigblade") {
        // firejet down|up [facing]; blade up|down [facing]; bigblade up|down (fixed).
        if (auto e = Count(1, verb == "bigblade" ? 1 : 2); !e.message.empty()) return e;
        // `first` is the position with the lower code: down for a fire jet, up for the blades.
        const bool first = verb == "firejet" ? words_[1] == "down" : words_[1] == "up";
        const bool second = verb == "firejet" ? words_[1] == "up" : words_[1] == "down";
        if (!first && !second) {
            return Fail(1, verb == "firejet" ? "expected down or up" : "expected up or down");
        }
        const int32_t half = second ? 1 : 0;
        // No facing was given, so the hazard stays in place: a fire jet has 372 or 390, a blade
        // 156 or 157, a big blade 174 or 175.
        if (words_.size() == 2) {
            if (verb == "firejet") return Set(kObjectPlane, half ? 390 : 372);
            return Set(kObjectPlane, (verb == "blade" ? 156 : 174) + half);
        }
        if (auto e = Pick(2, kFacings, facing); !e.message.empty()) return e;
        if (verb == "firejet") return Set(kObjectPlane, (half ? 391 : 373) + facing);
        // Each facing has a block of 18 codes from 300 on: the first is the moving wall, the next
        // two the blade, the next three the push column. "blade down north" gives 301 + 18 + 1 =
        // 320. A big blade cannot get here, as Count allowed it one word.
        return Set(kObjectPlane, 301 + 18 * facing + half);
    }
    if (verb == "column") {
        // column KIND [facing]: a push column, standing or moving once triggered or pushed.
        if (auto e = Count(1, 2); !e.message.empty()) return e;
        if (auto e = Number(1, 0, 2, n); !e.message.empty()) return e;
        // Without a facing the column stands, 285 to 287. With one it moves: "column 1 west" gives
        // 303 + 36 + 1 = 340.
        if (words_.size() == 2) return Set(kObjectPlane, 285 + n);
        if (auto e = Pick(2, kFacings, facing); !e.message.empty()) return e;
        return Set(kObjectPlane, 303 + 18 * facing + n);
    }
    if (verb == "elevdisk") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 0, 4, n); !e.message.empty()) return e;
        return Set(kObjectPlane, 462 + n);
    }
    return WallObjectPart();
}

WordError EntryPart::WallObjectPart() {
    const std::string_view verb = words_[0];
    int32_t n = 0;
    if (verb == "pushwall") {
        // Leaves a mark and does not look at the wall plane, because another part of the same
        // entry may still fill it.
        cell_.needsWall = true;
        if (auto e = Count(0, 1); !e.message.empty()) return e;
        if (words_.size() == 1) return Set(kObjectPlane, 80);
        if (auto e = Pick(1, kDirections, n); !e.message.empty()) return e;
        // Same codes as `arrow`: "pushwall north" and "arrow north" both store 74, and in the cell
        // `needsWall` is what tells them apart.
        return Set(kObjectPlane, 72 + n);
    }
    if (verb == "movewall" || verb == "turbowall") {
        cell_.needsWall = true;
        int32_t facing = 0;
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Pick(1, kFacings, facing); !e.message.empty()) return e;
        // Moving walls are 18 codes apart by facing, turbo walls one: west gives 336 for the first
        // and 258 for the second.
        return Set(kObjectPlane, verb == "movewall" ? 300 + 18 * facing : 256 + facing);
    }
    if (verb == "wallfire") {
        cell_.needsWall = true;
        return Faced(1, 140);
    }
    if (verb == "arrow") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Pick(1, kDirections, n); !e.message.empty()) return e;
        return Set(kObjectPlane, 72 + n);
    }
    if (verb == "start") return Faced(1, 19, kStartFacings);
    if (verb == "spawn") return Faced(1, 274, kStartFacings);
    if (verb == "elevator") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, 8, n); !e.message.empty()) return e;
        return Set(kObjectPlane, 89 + n);
    }
    if (verb == "item") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        // Find is used in place of Pick, so the message does not spell out the whole long table.
        if (!Find(kItems, words_[1], n)) return Fail(1, "no item is called that");
        return Set(kObjectPlane, n);
    }
    if (verb == "key") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Pick(1, kKeys, n); !e.message.empty()) return e;
        return Set(kObjectPlane, 29 + n);
    }
    return ExitPart();
}

WordError EntryPart::ExitPart() {
    const std::string_view verb = words_[0];
    // exit N | exit end: the way on; secretexit N: into the secret level;
    // returnexit N: the secret level's own exit, back to map N.
    if (verb == "exit" || verb == "secretexit" || verb == "returnexit") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        int32_t next = 0;
        if (verb == "exit" && words_[1] == "end") {
            // "end" takes the low byte's highest value in place of a map number.
            next = 0xFF;
        } else if (auto e = Number(1, 0, kMapSlots - 1, next); !e.message.empty()) {
            return e;
        }
        // The kind of exit is split over two planes. Object code 106 marks the way into the secret
        // level and 107 the other two, which differ in the info plane's high byte: "exit 5" stores
        // 0xE205, "returnexit 3" stores 0xE403. An entry with an exit therefore has no room for
        // another object or info value.
        if (auto e = Set(kObjectPlane, verb == "secretexit" ? 106 : 107); !e.message.empty()) {
            return e;
        }
        return Set(kInfoPlane, (verb == "returnexit" ? 0xE400 : 0xE200) | next);
    }
    if (verb == "clock") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Set(kObjectPlane, 121); !e.message.empty()) return e;
        if (!cell_.linkKey.empty()) return Fail(0, "this entry already has a link");
        // The key stays text, with no plane number set here; `linkWord` records which word it was.
        cell_.linkKey = words_[1];
        cell_.linkWord = 1;
        return {};
    }
    return InfoPart();
}

WordError EntryPart::InfoPart() {
    const std::string_view verb = words_[0];
    int32_t n = 0;
    if (verb == "link") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        // Set cannot be used, as there is no number to store yet, so its test for the info plane
        // is repeated here.
        if (!cell_.linkKey.empty() || cell_.value[kInfoPlane] != kUnset) {
            return Fail(0, "this entry already says what plane 2 holds");
        }
        cell_.linkKey = words_[1];
        cell_.linkWord = 1;
        return {};
    }
    if (verb == "time") {
        // m:ss, stored as binary-coded decimal minutes and seconds.
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        const std::string_view t = words_[1];
        const size_t colon = t.find(':');
        int32_t minutes = 0;
        int32_t seconds = 0;
        // The distance from the colon must be 3, which forces two characters for the seconds:
        // "4:05" passes, "4:5" does not. The test for a missing colon has to come first, since the
        // later ones compute with its position.
        if (colon == std::string_view::npos || t.size() - colon != 3 ||
            !ParseNumber(t.substr(0, colon), minutes) || minutes > 99 ||
            !ParseNumber(t.substr(colon + 1), seconds) || seconds > 59) {
            return Fail(1, "expected a time m:ss below 100 minutes");
        }
        // One decimal digit goes into each group of four bits: "12:34" becomes 0x1234 and "4:05"
        // becomes 0x0405. The limits of 99 and 59 keep each digit within its group.
        return Set(kInfoPlane,
                   (minutes / 10) << 12 | (minutes % 10) << 8 | (seconds / 10) << 4 | seconds % 10);
    }
    if (verb == "sky") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kInfoPlane, 13);
    }
    if (verb == "platform") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 1, 7, n); !e.message.empty()) return e;
        // Platforms 1 to 6 become 4 to 9, and 7 is the exception that becomes 1.
        return Set(kInfoPlane, n == 7 ? 1 : n + 3);
    }
    if (verb == "height") {
        // height FLOOR STEP: FLOOR storeys up, less STEP quarter units.
        if (auto e = Count(2, 2); !e.message.empty()) return e;
        int32_t step = 0;
        if (auto e = Number(1, 0, 14, n); !e.message.empty()) return e;
        if (auto e = Number(2, 0, 15, step); !e.message.empty()) return e;
        // Both numbers fit in four bits, so they cannot run into each other: "height 3 8" gives
        // 0xB038.
        return Set(kInfoPlane, 0xB000 | n << 4 | step);
    }
    if (verb == "keyholder") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kInfoPlane, 0xDEAD);
    }
    if (verb == "pophole") {
        if (auto e = Count(0, 0); !e.message.empty()) return e;
        return Set(kInfoPlane, 0xEEEE);
    }
    if (verb == "p0" || verb == "p1" || verb == "p2") {
        if (auto e = Count(1, 1); !e.message.empty()) return e;
        if (auto e = Number(1, 0, 0xFFFF, n); !e.message.empty()) return e;
        // The digit in the verb is the plane number. Raw values pass through Set too, so they
        // cannot replace what another part stored, but no check is made that the code has a
        // meaning.
        return Set(verb[1] - '0', n);
    }
    // End of the chain: no method knew the verb.
    return Fail(0, "unknown word '" + std::string(verb) + "'");
}

WordError EntryPart::Apply() {
    return WallPart();
}

}  // namespace

// Takes decimal, or hexadecimal after 0x. std::from_chars does not accept that prefix itself, so
// it is cut off first. The whole text must be used up, which refuses "12a", and a number too big
// for int32_t fails through the status. A minus sign would parse, hence the test for value >= 0.
// After a failure `value` may hold a partial result.
bool ParseNumber(std::string_view text, int32_t& value) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    if (text.empty()) return false;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return status == std::errc() && end == text.data() + text.size() && value >= 0;
}

// `words` must hold at least the verb, because word 0 is read without a check. Call it once for
// each part with the same cell, and the parts add up.
WordError ApplyLegendPart(std::span<const std::string_view> words, LegendCell& cell) {
    return EntryPart(words, cell).Apply();
}

}  // namespace zorv::maps
