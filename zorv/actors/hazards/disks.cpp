/*
 * Moves elevator disks up and down and sets path disks on their way. A master and its followers
 * run the same Lift cycle, each on its own copy of the motion state. T_ElevDisk takes a follower
 * out of step while an actor is beneath it and lets it rejoin once its master is close in height.
 * SpawnDisk primes momentum and the moving mark, so the first Lift call already climbs. A smaller
 * z is higher up throughout.
 */
#include "actors/enemies/enemy_moves.h"
#include "actors/hazards/devices.h"
#include "actors/hazards/hazard_rules.h"
#include "actors/spawning.h"
#include "actors/state_builders.h"
#include "base/errors.h"
#include "state/sprites.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

using namespace state_builders;

namespace {

// Fixed point with 16 fraction bits: 0x40000 >> 16 gives Lift a step of 4 height units per call.
constexpr int32_t LIFT_SPEED = 0x40000;
constexpr int32_t PAUSE_TICS = 35;
constexpr int32_t DEFAULT_TOP = 32;
constexpr int32_t PATH_SPEED = 4096;
constexpr int32_t STAND_REACH = 0x6FFF;
constexpr int32_t STAND_HEIGHT = 67;
constexpr uint32_t FL_SYNCED = 0x400;  // disks: moving with the master
constexpr uint32_t MASTER_FLAGS = 0xC04;
constexpr uint32_t DISK_FLAGS = FL_BLOCKING | FL_NOFRICTION | FL_NOOCCUPY | FL_ENABLED;

// The lift state lives in general-purpose actor fields. CopyMaster writes them under their raw
// names, so a change of field here must be repeated there.
int32_t& Moving(objtype& disk) {
    return disk.temp1;
}
int32_t& TopHeight(objtype& disk) {
    return disk.temp2;
}
int32_t& GoingDown(objtype& disk) {
    return disk.temp3;
}
int16_t& Pause(objtype& disk) {
    return disk.dirchoosetime;
}

bool SomeoneUnder(const objtype* disk) {
    for (objtype* ob = FIRSTACTOR; ob != nullptr; ob = ob->next) {
        if (ob == disk || IsDying(ob) || ob->tilex != disk->tilex || ob->tiley != disk->tiley)
            continue;
        // A positive dz means the actor is lower than the disk; one level with it or above does
        // not hold it back.
        int32_t dz = ob->z - disk->z;
        if (Abs(ob->x - disk->x) <= STAND_REACH && Abs(ob->y - disk->y) <= STAND_REACH && dz > 0 &&
            dz <= STAND_HEIGHT)
            return true;
    }
    return false;
}

// Leaves temp2 alone, so each disk keeps its own top height after joining the master's motion.
void CopyMaster(objtype* disk, const objtype* master) {
    disk->z = master->z;
    disk->temp3 = master->temp3;
    disk->momentumz = master->momentumz;
    disk->temp1 = master->temp1;
    disk->dirchoosetime = master->dirchoosetime;
    disk->flags |= FL_SYNCED;
}

void Lift(objtype* ob) {
    if (Pause(*ob) != 0) {
        Pause(*ob)--;
        return;
    }
    // Restarting takes a call of its own: after a turn the disk stands for 35 pause calls and this
    // one.
    if (Moving(*ob) == 0) {
        Moving(*ob) = 1;
        ob->momentumz = GoingDown(*ob) ? LIFT_SPEED : -LIFT_SPEED;
        return;
    }
    int32_t step = ob->momentumz >> 16;
    ob->z += step;
    if (ob->momentumz <= 0) {
        // With a top of 32 the disk steps from 36 to 32; the next step, to 28, is undone, so it
        // pauses at exactly 32.
        if (ob->z < TopHeight(*ob)) {
            ob->z -= step;
            ob->momentumz = 0;
            GoingDown(*ob) = 1;
            Pause(*ob) = PAUSE_TICS;
            Moving(*ob) = 0;
        }
    } else if (ob->z > nominalheight + 43) {
        ob->z -= step;
        ob->momentumz = 0;
        GoingDown(*ob) = 0;
        Pause(*ob) = PAUSE_TICS;
        Moving(*ob) = 0;
    }
}

int32_t HeightFromMap(int32_t tilex, int32_t tiley, const char* what, int32_t fallback) {
    int32_t value = MapSpot(tilex, tiley, PLANE_INFO);
    // Only a high byte of 0xB0 marks a height; with anything else the caller's fallback stands.
    if ((value & 0xFF00) != 0xB000) return fallback;
    int32_t z = fallback;
    Set_NewZ_to_MapValue(&z, value, what, tilex, tiley);
    return z;
}

}  // namespace

const statetype s_elevdisk = Still(PLATFORM1, 0, T_ElevDisk, &s_elevdisk);
const statetype s_diskmaster = Still(-1, 0, T_ElevDisk, &s_diskmaster);
const statetype s_pathdisk = Still(PLATFORM1, 0, T_Path, &s_pathdisk);

void T_ElevDisk(objtype* ob) {
    bool master = ob->state == &s_diskmaster;
    if (!master) {
        objtype* boss = AsActor(ob->target);
        if (boss == nullptr) Error("disk without master !");
        if (SomeoneUnder(ob)) {
            // Clearing the mark keeps the disk still even after the actor has left, until the
            // master passes close by.
            ob->flags &= ~FL_SYNCED;
            return;
        }
        if (!(ob->flags & FL_SYNCED)) {
            // With the master at 40, a disk at 44 has a gap of 4, snaps to 40 and lifts from the
            // next call on.
            int32_t dz = Abs(boss->z - ob->z);
            if (dz >= 1 && dz <= 7) CopyMaster(ob, boss);
            return;
        }
    }
    Lift(ob);
}

objtype* DiskAt(int32_t tilex, int32_t tiley) {
    int32_t area = AreaAt(tilex, tiley);
    if (area >= 0)
        for (objtype* ob = firstareaactor[area]; ob != nullptr; ob = ob->nextinarea)
            if (ob->obclass == diskobj && ob->tilex == tilex && ob->tiley == tiley) return ob;
    // A disk can also be a static; the pointer returned for one is a statobj_t viewed as an
    // objtype.
    for (statobj_t* st = firstactivestat; st != nullptr; st = st->nextactive)
        if (st->itemnumber == stat_disk && st->tilex == tilex && st->tiley == tiley)
            return reinterpret_cast<objtype*>(st);
    return nullptr;
}

void SpawnDisk(int32_t tilex, int32_t tiley, int32_t type, boolean master) {
    if (master) {
        // The global must be true only during this one spawn, or later spawns would see it too.
        Masterdisk = true;
        SpawnNewObj(tilex, tiley, &s_diskmaster, diskobj);
        Masterdisk = false;
        new_->flags |= MASTER_FLAGS;
        new_->momentumz = -LIFT_SPEED;
        Moving(*new_) = 1;
        return;
    }
    if (type == 0) {
        SpawnNewObj(tilex, tiley, &s_elevdisk, diskobj);
        objtype* disk = new_;
        disk->momentumz = -LIFT_SPEED;
        TopHeight(*disk) = HeightFromMap(tilex, tiley, "elev disk", DEFAULT_TOP);
        Moving(*disk) = 1;
        disk->flags |= DISK_FLAGS;
        return;
    }
    SpawnNewObj(tilex, tiley, &s_pathdisk, diskobj);
    objtype* disk = new_;
    disk->z = HeightFromMap(tilex, tiley, "path disk", disk->z);
    // Types 1, 2, 3 and 4 give directions 0, 2, 4 and 6.
    disk->dir = static_cast<dirtype>(2 * type - 2);
    disk->speed = PATH_SPEED;
    disk->flags |= DISK_FLAGS;
}

}  // namespace zorv
