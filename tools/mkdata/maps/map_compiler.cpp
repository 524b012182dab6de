/*
 * Turns the text of a map, settings first, then an optional legend, then a drawing, into the three
 * planes of a CompiledMap. Run reads settings and legend entries line by line; the line 'map'
 * hands the rest to the drawing and starts the later passes. These share the legend, the drawn
 * cells and the planes, and must keep their order: cells are placed, links resolved, rooms
 * numbered, and the settings written last over row 0. The first failure stops the work, and
 * CompileMap turns it into a message with file, line and column.
 */
#include "maps/map_compiler.h"

#include <map>
#include <optional>

#include "maps/legend_words.h"

namespace zorv::maps {
namespace {

constexpr uint16_t kUnassignedFloor = 0xFFFF;  // a floor tile whose room is not numbered yet
// Rooms can use 46 codes, 108 to 153. The message in NumberRooms states that count and must follow
// a change here.
constexpr int kFirstAreaCode = 108;
constexpr int kLastAreaCode = 153;
constexpr int kIconColumns = 5;  // row 0, x 0..4: the level's settings, never a tile
constexpr int kStoneWall = 1;
constexpr int kLevelSongs = 19;  // the song table's level songs

// The text is a view into the source given to the compiler, so the source must outlive it.
struct Line {
    std::string_view text;
    int number;  // 1-based
};

// The reading steps return this in an optional; an empty optional means success.
struct Failure {
    int line;
    int column;
    std::string message;
};

// One legend entry and where it was written.
struct Entry {
    LegendCell cell;
    // Zero marks a standard key, which the legend may still redefine.
    int line = 0;
    int linkColumn = 0;
};

// Zero in `sky`, `horizon` and `shade` means not given, since their ranges in ReadSetting start
// above it. Song 0 is a real choice, so `song` is an optional instead.
struct Settings {
    int slot = 0;
    std::string name = "Untitled";
    std::optional<int> song;
    int floor = 1;
    int ceiling = 1;
    int sky = 0;
    int horizon = 0;
    int darkness = 2;
    int shade = 0;
    int height = 1;
    bool fog = false;
    bool lightSource = false;
    bool lightning = false;
    uint32_t specials = 0;
    int cellWidth = 1;
    int fill = kStoneWall;
};

// Lines are cut at '\n' alone, so a carriage return stays at the end of a line and has to count as
// a blank.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The text before a comment: ';' at the start or after a blank.
std::string_view StripComment(std::string_view s) {
    // The result is a prefix of `s`, so columns counted in it hold for the whole line. In "name
    // A;B ; note" the first semicolon stays and the text ends before the second.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ';' && (i == 0 || IsSpace(s[i - 1]))) return s.substr(0, i);
    }
    return s;
}

struct Word {
    std::string_view text;
    int column;  // 1-based
};

// Words of `s`, which starts at column `firstColumn` of its line, split at blanks.
std::vector<Word> SplitWords(std::string_view s, int firstColumn) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsSpace(s[i])) ++i;
        const size_t start = i;
        while (i < s.size() && !IsSpace(s[i])) ++i;
        // For " guard low" with firstColumn 8, "guard" gets column 9 and "low" column 15, so
        // messages can point into the full line.
        if (i > start) words.push_back({s.substr(start, i - start), firstColumn + int(start)});
    }
    return words;
}

// The plane-0 values that count as wall, both under objects that need one and along the edge of
// the map.
bool IsWallCode(uint16_t code) {
    return (code >= 1 && code <= 89) || code == 106 || code == 107 ||
           (code >= 224 && code <= 233) || (code >= 242 && code <= 244);
}

bool IsAreaCode(uint16_t code) {
    return code >= 107 && code <= 154;
}

class Compiler {
public:
    // Even an empty source yields one line, so the failure for a missing map has a line to name.
    Compiler(std::string_view source, CompiledMap& map) : map_(map) {
        int number = 1;
        size_t start = 0;
        while (start <= source.size()) {
            size_t end = source.find('\n', start);
            if (end == std::string_view::npos) end = source.size();
            lines_.push_back({source.substr(start, end - start), number++});
            start = end + 1;
        }
    }

    std::optional<Failure> Run();

private:
    std::optional<Failure> ReadSetting(const Line& line);
    std::optional<Failure> ReadLegendEntry(const Line& line);
    std::optional<Failure> ReadDrawing(size_t first);
    std::optional<Failure> PlaceCells();
    std::optional<Failure> ResolveLinks();
    std::optional<Failure> NumberRooms();
    std::optional<Failure> WriteSettings();
    void FloodRoom(int x, int y, uint16_t code);
    void AddStandardKeys();

    CompiledMap& map_;
    std::vector<Line> lines_;
    Settings settings_;
    std::map<std::string, int, std::less<>> settingLines_;  // where each setting was given
    std::map<std::string, Entry, std::less<>> legend_;
    // The drawing: one key a cell, and where each cell was written.
    std::vector<std::vector<std::string>> cells_;
    // Has the same row index as `cells_`; blank lines after the last row have no entry in either.
    std::vector<int> rowLines_;
    int mapLine_ = 0;
    std::vector<bool> explicitArea_ = std::vector<bool>(kLastAreaCode + 1, false);
    bool standardKeys_ = false;
};

// The keys every map of one-character cells may use without a legend: stone wall, floor and
// the player's start facing each way. A legend may give them other meanings.
void Compiler::AddStandardKeys() {
    // Called at 'legend' and again at 'map', when the cell width is settled. The flag keeps the
    // second call from overwriting meanings that the legend gave.
    if (standardKeys_ || settings_.cellWidth != 1) return;
    standardKeys_ = true;
    legend_["#"].cell.value[kWallPlane] = kStoneWall;
    legend_["."].cell.floor = true;
    // A start faces code - 19 of north, east, south, west.
    const std::pair<const char*, int32_t> starts[] = {{"^", 19}, {">", 20}, {"v", 21}, {"<", 22}};
    for (const auto& [key, code] : starts) legend_[key].cell.value[kObjectPlane] = code;
}

std::optional<Failure> Compiler::Run() {
    enum class Section { kSettings, kLegend } section = Section::kSettings;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // The trimmed text only decides what kind of line this is. The readers get the whole line,
        // so their columns count from its true start.
        const std::string_view text = Trim(StripComment(line.text));
        // Once the legend has begun, each line with text other than 'map' is an entry, so settings
        // must come before it.
        if (section == Section::kLegend && !text.empty() && text != "map") {
            if (auto f = ReadLegendEntry(line)) return f;
            continue;
        }
        if (text.empty()) continue;
        if (text == "legend") {
            section = Section::kLegend;
            AddStandardKeys();
            continue;
        }
        if (text == "map") {
            AddStandardKeys();
            mapLine_ = line.number;
            // All lines after this one belong to the drawing. The passes build on each other:
            // links replace plane-2 values that PlaceCells wrote, and rooms are found by the floor
            // marks it left.
            if (auto f = ReadDrawing(i + 1)) return f;
            if (auto f = PlaceCells()) return f;
            if (auto f = ResolveLinks()) return f;
            if (auto f = NumberRooms()) return f;
            return WriteSettings();
        }
        if (section == Section::kSettings) {
            if (auto f = ReadSetting(line)) return f;
        }
    }
    return Failure{int(lines_.size()), 1, "the map is missing: draw it after a line 'map'"};
}

std::optional<Failure> Compiler::ReadSetting(const Line& line) {
    const std::vector<Word> words = SplitWords(StripComment(line.text), 1);
    // Run passes only lines with text left after the comment is cut, so there is a first word.
    const Word& key = words[0];
    // A setting given again replaces the earlier value, and its line with it.
    settingLines_[std::string(key.text)] = line.number;
    const auto fail = [&](const Word& w, std::string message) {
        return Failure{line.number, w.column, std::move(message)};
    };
    if (key.text == "name") {
        // The name runs to the end of the line, inner blanks included. `column` is 1-based and the
        // key has four letters, so what follows it starts at index column + 3, which is 4 for a
        // key in column 1.
        const std::string_view name = Trim(StripComment(line.text).substr(key.column + 3));
        if (name.empty()) return fail(key, "the name is missing");
        if (name.size() > kMaxNameLength) {
            return fail(key,
                        "a name holds at most " + std::to_string(kMaxNameLength) + " characters");
        }
        settings_.name = name;
        return std::nullopt;
    }
    // The failure points at the word after the key, or at the key itself when nothing follows.
    const auto onOff = [&](bool& value) -> std::optional<Failure> {
        if (words.size() != 2 || (words[1].text != "on" && words[1].text != "off")) {
            return fail(words.size() > 1 ? words[1] : key, "expected on or off");
        }
        value = words[1].text == "on";
        return std::nullopt;
    };
    if (key.text == "fog") return onOff(settings_.fog);
    if (key.text == "lightsource") return onOff(settings_.lightSource);
    if (key.text == "lightning") return onOff(settings_.lightning);

    struct Numeric {
        std::string_view key;
        int low, high;
        int* value;
    };
    // The table stores through int pointers, but these two settings have other types, so they land
    // here first and are copied after the match.
    int song = 0;
    int specials = 0;
    // These ranges keep the sums in WriteSettings within their runs of codes: floor 1 to 16
    // becomes 180 to 195, darkness 0 to 7 becomes 216 to 223. Widening one means checking the sum
    // there.
    const Numeric numerics[] = {
        {"slot", 0, kMapSlots - 1, &settings_.slot},
        {"song", 0, kLevelSongs - 1, &song},
        {"floor", 1, 16, &settings_.floor},
        {"ceiling", 1, 16, &settings_.ceiling},
        {"sky", 1, 6, &settings_.sky},
        {"horizon", 1, 16, &settings_.horizon},
        {"darkness", 0, 7, &settings_.darkness},
        {"shade", 3, 14, &settings_.shade},
        {"height", 1, 16, &settings_.height},
        {"specials", 0, 0xFFFF, &specials},
        {"cell", 1, 2, &settings_.cellWidth},
        {"fill", 1, 74, &settings_.fill},
    };
    for (const Numeric& n : numerics) {
        if (key.text != n.key) continue;
        int32_t value = 0;
        // The order of the tests matters: the second word must exist before it is parsed, and must
        // parse before its value is compared.
        if (words.size() != 2 || !ParseNumber(words[1].text, value) || value < n.low ||
            value > n.high) {
            return fail(words.size() > 1 ? words[1] : key, "expected a number from " +
                                                               std::to_string(n.low) + " to " +
                                                               std::to_string(n.high));
        }
        *n.value = value;
        if (n.value == &song) settings_.song = value;
        if (n.value == &specials) settings_.specials = uint32_t(value);
        return std::nullopt;
    }
    return fail(key, "unknown setting '" + std::string(key.text) + "'");
}

std::optional<Failure> Compiler::ReadLegendEntry(const Line& line) {
    const int width = settings_.cellWidth;
    const std::string_view text = StripComment(line.text);
    size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) ++at;
    if (text.size() < at + width) return Failure{line.number, int(at) + 1, "a key is missing"};
    // The key is cut by position, not as a word, so ',' and '=' can themselves be keys.
    const std::string key(text.substr(at, width));
    for (char c : key) {
        if (IsSpace(c)) {
            return Failure{line.number, int(at) + 1,
                           "a key is " + std::to_string(width) + " characters without blanks"};
        }
    }
    if (legend_.contains(key) && legend_[key].line != 0) {
        return Failure{line.number, int(at) + 1, "the key '" + key + "' is given twice"};
    }
    Entry entry;
    entry.line = line.number;
    size_t rest = at + width;
    if (rest < text.size() && !IsSpace(text[rest]) && text[rest] != '=') {
        return Failure{line.number, int(rest) + 1,
                       "a key is " + std::to_string(width) + " character" +
                           (width == 1 ? "" : "s") + ", then a blank"};
    }
    while (rest < text.size() && IsSpace(text[rest])) ++rest;
    if (rest < text.size() && text[rest] == '=') ++rest;
    bool any = false;
    // The `<=` lets an empty remainder through once. A key with nothing after it then fails, while
    // a single comma at the end, as in "a wall 5,", is accepted because a part came before it. Two
    // commas in a row fail.
    while (rest <= text.size()) {
        size_t comma = text.find(',', rest);
        if (comma == std::string_view::npos) comma = text.size();
        const std::vector<Word> words = SplitWords(text.substr(rest, comma - rest), int(rest) + 1);
        if (words.empty()) {
            if (comma < text.size() || !any) {
                return Failure{line.number, int(rest) + 1, "a part of the entry is empty"};
            }
        } else {
            std::vector<std::string_view> plain;
            for (const Word& w : words) plain.push_back(w.text);
            // All parts add to the same cell, so comparing the link key before and after shows
            // whether this part changed it.
            const std::string before = entry.cell.linkKey;
            const WordError e = ApplyLegendPart(plain, entry.cell);
            if (!e.message.empty()) {
                // The index is held to the last word, so an error about a word past the end still
                // has a column to point at.
                return Failure{line.number, words[std::min(e.word, words.size() - 1)].column,
                               e.message};
            }
            if (entry.cell.linkKey != before) entry.linkColumn = words[1].column;
            any = true;
        }
        rest = comma + 1;
    }
    // This replaces a standard entry whole: a redefined '#' keeps nothing of the stone wall.
    legend_[key] = std::move(entry);
    return std::nullopt;
}

std::optional<Failure> Compiler::ReadDrawing(size_t first) {
    // Blank lines after the drawing are dropped, but one before or between rows counts as a row
    // without cells. Comments are not cut here, so a ';' in a row is part of a cell.
    size_t last = lines_.size();
    while (last > first && Trim(lines_[last - 1].text).empty()) --last;
    if (last == first) return Failure{mapLine_, 1, "the map is empty"};
    if (last - first > kMapSize) {
        return Failure{lines_[first + kMapSize].number, 1,
                       "a map is at most " + std::to_string(kMapSize) + " rows"};
    }
    const size_t width = size_t(settings_.cellWidth);
    for (size_t i = first; i < last; ++i) {
        std::string_view text = lines_[i].text;
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
        // Trailing blanks are already gone, so with two-character cells a row of five characters
        // fails at column 5.
        if (text.size() % width != 0) {
            return Failure{lines_[i].number, int(text.size()), "the row ends inside a cell"};
        }
        if (text.size() / width > kMapSize) {
            return Failure{lines_[i].number, int(kMapSize * width) + 1,
                           "a map is at most " + std::to_string(kMapSize) + " cells wide"};
        }
        std::vector<std::string> row;
        for (size_t c = 0; c < text.size(); c += width) row.emplace_back(text.substr(c, width));
        cells_.push_back(std::move(row));
        rowLines_.push_back(lines_[i].number);
    }
    return std::nullopt;
}

std::optional<Failure> Compiler::PlaceCells() {
    for (int p = 0; p < 3; ++p) map_.planes[p].fill(0);
    // The fill goes through the legend words, so the setting "fill 5" gives the same plane value
    // as the entry "wall 5". It stays wherever nothing is drawn: blank cells, the rest of short
    // rows and rows below the drawing.
    LegendCell fill;
    const std::string picture = std::to_string(settings_.fill);
    const std::string_view words[] = {"wall", picture};
    ApplyLegendPart(words, fill);
    map_.planes[kWallPlane].fill(uint16_t(fill.value[kWallPlane]));
    bool hasStart = false;
    for (size_t y = 0; y < cells_.size(); ++y) {
        for (size_t x = 0; x < cells_[y].size(); ++x) {
            const std::string& key = cells_[y][x];
            const int column = int(x) * settings_.cellWidth + 1;
            // A wholly blank cell keeps the fill. A two-character cell that is half blank goes on
            // and fails the lookup, as no key may hold a blank.
            if (key.find_first_not_of(' ') == std::string::npos) continue;
            const auto found = legend_.find(key);
            if (found == legend_.end()) {
                return Failure{rowLines_[y], column, "'" + key + "' is not in the legend"};
            }
            const LegendCell& cell = found->second.cell;
            const int32_t wall = cell.value[kWallPlane];
            // The wall must come from the same entry, since an unset plane 0 becomes floor further
            // down.
            if (cell.needsWall && (wall == kUnset || !IsWallCode(uint16_t(wall)))) {
                return Failure{rowLines_[y], column, "'" + key + "' must be drawn in a wall"};
            }
            // Plain means a wall code and nothing more: an object, a plane-2 value or a link each
            // rule it out.
            const bool plainWall = wall != kUnset && IsWallCode(uint16_t(wall)) &&
                                   cell.value[kObjectPlane] == kUnset &&
                                   cell.value[kInfoPlane] == kUnset && cell.linkKey.empty();
            // The edge test below would refuse these cells too; testing them first gives the
            // message about the settings. WriteSettings later overwrites these cells, so an object
            // drawn here could be lost.
            if (int(x) < kIconColumns && y == 0 && !plainWall) {
                return Failure{rowLines_[y], column,
                               "the first five cells of row 0 hold the level's settings: draw "
                               "plain wall there"};
            }
            // Nothing may lead off the map, so its edge is wall.
            if ((x == 0 || y == 0 || x == kMapSize - 1 || y == kMapSize - 1) && !plainWall) {
                return Failure{rowLines_[y], column, "the edge of the map holds only plain walls"};
            }
            if (wall != kUnset) {
                map_.At(kWallPlane, int(x), int(y)) = uint16_t(wall);
                if (IsAreaCode(uint16_t(wall))) explicitArea_[wall] = true;
            } else {
                // An entry that leaves plane 0 unset, such as one with just an object, stands on
                // floor and joins the room around it.
                map_.At(kWallPlane, int(x), int(y)) = kUnassignedFloor;
            }
            for (int p : {kObjectPlane, kInfoPlane}) {
                if (cell.value[p] != kUnset) map_.At(p, int(x), int(y)) = uint16_t(cell.value[p]);
            }
            const int32_t object = cell.value[kObjectPlane];
            // Either range will do; 19 to 22 are the starts that the standard keys use.
            if ((object >= 19 && object <= 22) || (object >= 274 && object <= 277)) hasStart = true;
        }
    }
    if (!hasStart) return Failure{mapLine_, 1, "the map has no start and no spawn point"};
    return std::nullopt;
}

std::optional<Failure> Compiler::ResolveLinks() {
    // Where each key is drawn: a link names a key that is drawn exactly once.
    std::map<std::string, std::vector<std::pair<int, int>>, std::less<>> drawn;
    for (size_t y = 0; y < cells_.size(); ++y) {
        for (size_t x = 0; x < cells_[y].size(); ++x)
            drawn[cells_[y][x]].push_back({int(x), int(y)});
    }
    for (const auto& [key, entry] : legend_) {
        if (entry.cell.linkKey.empty()) continue;
        const std::string& target = entry.cell.linkKey;
        const auto places = drawn.find(target);
        const int count = places == drawn.end() ? 0 : int(places->second.size());
        // The target is checked before the entry itself is looked up in the drawing, so an entry
        // that is never drawn still fails if its link is wrong.
        if (count != 1) {
            return Failure{entry.line, entry.linkColumn,
                           "'" + target + "' must be drawn exactly once to be linked, not " +
                               std::to_string(count) + " times"};
        }
        const auto [tx, ty] = places->second.front();
        const auto self = drawn.find(key);
        if (self == drawn.end()) continue;
        for (const auto& [x, y] : self->second) {
            // The column goes in the high byte and the row in the low: a target at x 10, y 3 gives
            // 0x0A03. Every cell drawn with this key gets the same target.
            map_.At(kInfoPlane, x, y) = uint16_t(tx << 8 | ty);
        }
    }
    return std::nullopt;
}

void Compiler::FloodRoom(int x, int y, uint16_t code) {
    // A stack of its own replaces recursion, so a large room does not deepen the call stack.
    std::vector<std::pair<int, int>> stack = {{x, y}};
    map_.At(kWallPlane, x, y) = code;
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        // Only the four sides count, so floors that touch at a corner stay separate rooms.
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : kSteps) {
            const int nx = cx + step[0];
            const int ny = cy + step[1];
            if (nx < 0 || ny < 0 || nx >= kMapSize || ny >= kMapSize) continue;
            if (map_.At(kWallPlane, nx, ny) != kUnassignedFloor) continue;
            // The code is set when a tile is pushed, not when it is popped, so no tile enters the
            // stack twice.
            map_.At(kWallPlane, nx, ny) = code;
            stack.push_back({nx, ny});
        }
    }
}

// Every run of floor joined side by side, and not given an area by the legend, is one room:
// doors, walls and masked walls part rooms.
std::optional<Failure> Compiler::NumberRooms() {
    // Rooms take codes in the order in which a scan from the top left meets them. If the legend
    // itself uses 109, the first two rooms get 108 and 110.
    int next = kFirstAreaCode;
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            if (map_.At(kWallPlane, x, y) != kUnassignedFloor) continue;
            while (next <= kLastAreaCode && explicitArea_[next]) ++next;
            if (next > kLastAreaCode) {
                // Only drawn cells carry the floor mark, so `rowLines_` has an entry for this row.
                return Failure{rowLines_[y], x * settings_.cellWidth + 1,
                               "this room is one too many: a map holds at most 46 rooms"};
            }
            FloodRoom(x, y, uint16_t(next++));
        }
    }
    return std::nullopt;
}

std::optional<Failure> Compiler::WriteSettings() {
    const Settings& s = settings_;
    const auto at = [&](std::string_view key, std::string message) {
        const auto found = settingLines_.find(key);
        return Failure{found == settingLines_.end() ? 1 : found->second, 1, std::move(message)};
    };
    // Settings that depend on each other are checked here, not as they are read, because they may
    // be given in either order.
    if (s.sky != 0 && s.horizon == 0) return at("sky", "a sky needs a horizon");
    if (s.sky == 0 && s.horizon != 0) return at("horizon", "a horizon needs a sky");
    if (s.sky == 0 && s.lightning) return at("lightning", "lightning needs a sky");
    if (s.fog && s.lightSource) return at("lightsource", "light sources do not work in fog");
    // A height of 1-8 or 9-16 storeys, as both the level height and the sky's horizon use it.
    const auto storeys = [](int n) { return uint16_t(n <= 8 ? 89 + n : 441 + n); };
    // This replaces the plain walls drawn in row 0, so it has to come after PlaceCells, which
    // would otherwise write over it.
    map_.At(kWallPlane, 0, 0) = uint16_t(179 + s.floor);
    // A sky takes the place of the ceiling, whose setting is then ignored: sky 1 gives 234, while
    // ceiling 1 without a sky gives 198.
    map_.At(kWallPlane, 1, 0) = uint16_t(s.sky != 0 ? 233 + s.sky : 197 + s.ceiling);
    map_.At(kWallPlane, 2, 0) = uint16_t(216 + s.darkness);
    // Shade counts downwards: 3 gives 263 and 14 gives 252.
    map_.At(kWallPlane, 3, 0) = uint16_t(s.shade != 0 ? 266 - s.shade : 0);
    // The two ranges of codes do not adjoin: a height of 8 gives 97 and a height of 9 gives 450.
    map_.At(kObjectPlane, 0, 0) = storeys(s.height);
    map_.At(kObjectPlane, 1, 0) = s.sky != 0 ? storeys(s.horizon) : 0;
    map_.At(kObjectPlane, 2, 0) = s.fog ? 105 : 104;
    map_.At(kObjectPlane, 3, 0) = s.lightSource ? 139 : 0;
    map_.At(kObjectPlane, 4, 0) = s.lightning ? 377 : 0;
    // Song 5 becomes 0xBA05. Song 0 becomes 0xBA00, which differs from the 0 left here when no
    // song is given.
    if (s.song) map_.At(kInfoPlane, 0, 0) = uint16_t(0xBA00 | *s.song);
    // These fields change only once every check has passed.
    map_.slot = s.slot;
    map_.name = s.name;
    map_.specials = s.specials;
    return std::nullopt;
}

}  // namespace

// The passes write straight into `map`, so after a failure its planes may be partly filled; use it
// only when this returns true. The error reads like "file:12:5: message".
bool CompileMap(std::string_view source, std::string_view file, CompiledMap& map,
                std::string& error) {
    Compiler compiler(source, map);
    if (const auto failure = compiler.Run()) {
        error = std::string(file) + ":" + std::to_string(failure->line) + ":" +
                std::to_string(failure->column) + ": " + failure->message;
        return false;
    }
    error.clear();
    return true;
}

}  // namespace zorv::maps
