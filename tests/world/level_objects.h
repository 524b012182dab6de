// A level drawn as text with its doors, elevators and push walls set up as a level start sets
// them up, over an archive that holds their pictures; tics move them as the frame loop does.
// Actors are plain records placed in actorat by the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "actors/actor.h"
#include "base/wad.h"
#include "base/zone.h"
#include "level/level_fixture.h"
#include "level/setup.h"
#include "net/game_kind.h"
#include "state/game_state.h"
#include "world/areas.h"
#include "world/doors.h"
#include "world/elevators.h"
#include "world/map.h"
#include "world/push_walls.h"

namespace zorv::test {

class LevelObjectsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        ForgetArchives();
        std::vector<TestLump> lumps{{"WALLSTRT", {}}};
        auto add = [&](const std::string& name) { lumps.push_back({name, {1}}); };
        for (int i = 1; i <= 74; i++) add("WALL" + std::to_string(i));
        lumps.push_back({"EXITSTRT", {}});
        for (int i = 1; i <= 2; i++) add("EXIT" + std::to_string(i));
        lumps.push_back({"ELEVSTRT", {}});
        for (int i = 1; i <= 8; i++) add("ELEV" + std::to_string(i));
        for (const char* name : {"SIDE8", "SIDE16", "SIDE17", "LOCK1", "LOCK2", "LOCK3", "LOCK4",
                                 "ABOVEW3", "ABOVEW16", "ABOVEW17"})
            add(name);
        for (const char* panel : {"RAMDOOR1", "DOOR2", "MVKDOOR1", "SDOOR4", "EDOOR", "SNDOOR",
                                  "SNADOOR", "SNKDOOR", "TNDOOR", "TNADOOR", "TNKDOOR"}) {
            add(panel);
            for (int i = 1; i <= 8; i++)
                add(std::string(panel).substr(0, 6) + "F" + std::to_string(i));
        }
        W_InitFile(dir.WriteArchive("objects.wad", lumps).c_str());
        Z_FreeTags(PU_LEVELSTRUCT, PU_LEVELEND);
        gamestate = gametype{};
        numplayers = 0;
        PLAYER.fill(nullptr);
        player = nullptr;
        InitActorList();
        demoplayback = demorecord = false;
    }

    // Sets the level up: walls, doors, push walls and elevators, and the doors' areas.
    void Build(std::string_view source) {
        current = source;
        gamestate = gametype{};
        Reset();
        insetupgame = true;
        SetupDoors();
        SetupPushWalls();
        SetupElevators();
        FixDoorAreaNumbers();
        insetupgame = false;
    }

    // The map as its level file holds it, with its walls and no doors, push walls or
    // elevators, as a saved game finds the level before its sections are read.
    void Reset() {
        Load(current);
        for (auto& column : tilemap)
            for (word& t : column) t = 0;
        for (auto& column : actorat) column.fill(nullptr);
        for (auto& column : mapseen)
            for (byte& seen : column) seen = 0;
        InitAreas();
        InitDoorList();
        InitElevators();
        ConvertKeyDoors();
        SetupWalls();
    }

    void Tics(int n) {
        for (int i = 0; i < n; i++) {
            MoveDoors();
            ProcessElevators();
            MovePWalls();
        }
    }

    // A record that stands in actorat as an actor at the tile's centre.
    objtype* Stand(int x, int y) {
        objtype& ob = standing.emplace_back();
        ob.which = ACTOR;
        ob.obclass = inertobj;
        ob.tilex = static_cast<byte>(x);
        ob.tiley = static_cast<byte>(y);
        ob.x = (x << 16) + 0x8000;
        ob.y = (y << 16) + 0x8000;
        actorat[x][y] = &ob;
        return &ob;
    }

    // An active guard at the tile's centre, in its area's list and in actorat.
    objtype* Spawn(int x, int y) {
        objtype* ob = GetNewActor();
        ob->which = ACTOR;
        ob->obclass = lowguardobj;
        ob->tilex = static_cast<byte>(x);
        ob->tiley = static_cast<byte>(y);
        ob->x = (x << 16) + 0x8000;
        ob->y = (y << 16) + 0x8000;
        ob->flags = FL_SHOOTABLE | FL_BLOCKING | FL_ACTIVE;
        ob->areanumber = static_cast<byte>(Area(x, y));
        MakeLastInArea(ob);
        MakeActive(ob);
        actorat[x][y] = ob;
        return ob;
    }

    static int32_t Area(int x, int y) { return MapSpot(x, y, PLANE_WALLS) - AREATILE; }

    std::deque<objtype> standing;
    std::string_view current;
};

}  // namespace zorv::test
