/*
 * Flattens the state that decides play into a list of named 64-bit values, then folds the list
 * into one number or compares two such lists. WorldFields passes one FieldList through
 * AddGameState, AddPlayer and AddActor, which append in a fixed order. HashFields depends on that
 * order and on the names as well as the values, so adding, renaming or moving a field changes the
 * hash. Nothing here writes to the game state.
 */
#include "game/world_hash.h"

#include <algorithm>

#include "actors/actor.h"
#include "base/random.h"
#include "net/game_kind.h"
#include "player/player_state.h"
#include "state/game_state.h"
#include "state/play_state.h"

namespace zorv {
namespace {

// Appends to a vector that the caller owns and must keep alive while the list is in use. A prefix
// holds for each Add until the next Prefix call: Prefix("player[0].") and then Add("health", 100)
// stores "player[0].health" with 100.
class FieldList {
public:
    explicit FieldList(std::vector<WorldField>& fields) : fields(fields) {}

    void Prefix(std::string text) { prefix = std::move(text); }
    void Add(const char* name, int64_t value) { fields.push_back({prefix + name, value}); }

private:
    std::vector<WorldField>& fields;
    std::string prefix;
};

void AddGameState(FieldList& out) {
    const gametype& g = gamestate;
    out.Prefix("gamestate.");
    out.Add("TimeCount", g.TimeCount);
    out.Add("secrettotal", g.secrettotal);
    out.Add("treasuretotal", g.treasuretotal);
    out.Add("killtotal", g.killtotal);
    out.Add("secretcount", g.secretcount);
    out.Add("treasurecount", g.treasurecount);
    out.Add("killcount", g.killcount);
    out.Add("supertotal", g.supertotal);
    out.Add("healthtotal", g.healthtotal);
    out.Add("missiletotal", g.missiletotal);
    out.Add("supercount", g.supercount);
    out.Add("healthcount", g.healthcount);
    out.Add("missilecount", g.missilecount);
    out.Add("democratictotal", g.democratictotal);
    out.Add("planttotal", g.planttotal);
    out.Add("democraticcount", g.democraticcount);
    out.Add("plantcount", g.plantcount);
    out.Add("qorballs", g.qorballs);
    out.Add("difficulty", g.difficulty);
    out.Add("violence", g.violence);
    out.Add("mapon", g.mapon);
    out.Add("score", g.score);
    out.Add("episode", g.episode);
    out.Add("battlemode", g.battlemode);
    out.Add("teamplay", g.teamplay);
    out.Add("autorun", g.autorun);
    // The two globals below are not members of gamestate, so they go in under their bare names.
    out.Prefix("");
    out.Add("rndindex", rndindex);
    out.Add("playstate", playstate);
}

void AddPlayer(FieldList& out, int32_t i) {
    const playertype& p = PLAYERSTATE[i];
    out.Prefix("player[" + std::to_string(i) + "].");
    // Lives are counted on each machine for its own player only.
    if (!modemgame) out.Add("lives", p.lives);
    out.Add("health", p.health);
    out.Add("morveks", p.morveks);
    out.Add("ammo", p.ammo);
    out.Add("poweruptime", p.poweruptime);
    out.Add("protectiontime", p.protectiontime);
    out.Add("keys", p.keys);
    out.Add("weapon", p.weapon);
    out.Add("new_weapon", p.new_weapon);
    out.Add("missileweapon", p.missileweapon);
    out.Add("bulletweapon", p.bulletweapon);
    out.Add("attackframe", p.attackframe);
    out.Add("attackcount", p.attackcount);
    out.Add("weaponframe", p.weaponframe);
    out.Add("character", p.player);
    out.Add("topspeed", p.topspeed);
    out.Add("dmomx", p.dmomx);
    out.Add("dmomy", p.dmomy);
    out.Add("angle", p.angle);
    out.Add("anglefrac", p.anglefrac);
    out.Add("horizon", p.horizon);
    out.Add("lastmomz", p.lastmomz);
    out.Add("playerheight", p.playerheight);
    out.Add("heightoffset", p.heightoffset);
    out.Add("NETCAPTURED", p.NETCAPTURED);
    out.Add("falling", p.falling);
    out.Add("team", p.team);
    // Add builds its own string from the name, so the temporary text behind c_str() need only last
    // for the call.
    for (int32_t b = 0; b < NUMBUTTONS; b++) {
        const std::string button = std::to_string(b);
        out.Add(("buttonstate[" + button + "]").c_str(), p.buttonstate[b]);
        out.Add(("buttonheld[" + button + "]").c_str(), p.buttonheld[b]);
    }
}

// The index is the actor's place in the list, not a lasting identity. When one side has dropped an
// actor, those after it move up one number, and the comparison stops at the first place where the
// two lists part.
void AddActor(FieldList& out, int32_t i, const objtype& ob) {
    out.Prefix("actor[" + std::to_string(i) + "].");
    out.Add("obclass", ob.obclass);
    out.Add("x", ob.x);
    out.Add("y", ob.y);
    out.Add("z", ob.z);
    out.Add("tilex", ob.tilex);
    out.Add("tiley", ob.tiley);
    out.Add("angle", ob.angle);
    out.Add("yzangle", ob.yzangle);
    // Whether the view shows an actor, or ever did, is each screen's own.
    out.Add("flags", ob.flags & ~(FL_VISIBLE | FL_EVERSEEN));
    out.Add("hitpoints", ob.hitpoints);
    out.Add("ticcount", ob.ticcount);
    out.Add("shapenum", ob.shapenum);
    out.Add("dir", ob.dir);
    // A player's speed is taken once a frame, for the view's bob only.
    if (ob.obclass != playerobj) out.Add("speed", ob.speed);
    out.Add("momentumx", ob.momentumx);
    out.Add("momentumy", ob.momentumy);
    out.Add("momentumz", ob.momentumz);
    out.Add("temp1", ob.temp1);
    out.Add("temp2", ob.temp2);
    out.Add("temp3", ob.temp3);
    out.Add("areanumber", ob.areanumber);
    out.Add("targettilex", ob.targettilex);
    out.Add("targettiley", ob.targettiley);
    out.Add("dirchoosetime", ob.dirchoosetime);
}

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// The exclusive-or comes before the multiplication, as FNV-1a requires. The product wraps modulo
// 2^64, which is well defined for unsigned values.
uint64_t Mix(uint64_t hash, uint8_t byte) {
    return (hash ^ byte) * kFnvPrime;
}

}  // namespace

std::vector<WorldField> WorldFields() {
    std::vector<WorldField> fields;
    FieldList out(fields);
    AddGameState(out);
    // A numplayers of 0 still lists player 0.
    const int32_t players = std::clamp(numplayers, 1, MAXPLAYERS);
    for (int32_t i = 0; i < players; i++) AddPlayer(out, i);
    // With no level in memory the actor list is not walked, and the result ends with the players.
    if (!levelinmemory) return fields;
    int32_t index = 0;
    for (const objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) AddActor(out, index++, *ob);
    return fields;
}

uint64_t HashFields(const std::vector<WorldField>& fields) {
    uint64_t hash = kFnvOffset;
    for (const WorldField& field : fields) {
        // The cast gives the same byte whether char is signed or not. The value goes in lowest
        // byte first by shifting, so the machine's byte order does not matter; -1 goes in as eight
        // 0xFF bytes.
        for (char c : field.name) hash = Mix(hash, static_cast<uint8_t>(c));
        const uint64_t value = static_cast<uint64_t>(field.value);
        for (int shift = 0; shift < 64; shift += 8)
            hash = Mix(hash, static_cast<uint8_t>(value >> shift));
    }
    return hash;
}

uint64_t WorldHash() {
    return HashFields(WorldFields());
}

std::string FirstDifference(const std::vector<WorldField>& a, const std::vector<WorldField>& b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; i++)
        if (a[i].name != b[i].name || a[i].value != b[i].value) return a[i].name;
    // The common part agrees here, so the longer list's first extra field is the answer: three
    // actors against four that begin alike give "actor[3].obclass".
    if (a.size() > common) return a[common].name;
    if (b.size() > common) return b[common].name;
    return {};
}

}  // namespace zorv
