// Light sources: ramps of light written into the light words around a lit light static, and
// cleared again where no other light stands near when it goes out.
#include "world/lights.h"

#include "world/areas.h"
#include "world/map.h"
#include "world/statics.h"

namespace zorv {

uint32_t* lights;
boolean lightsource;
std::array<int32_t, NUMAREAS> LightsInArea;

namespace {

// The ramps: eight 4-bit cells a word, cell 0 in the lowest digit.
constexpr uint32_t K = 0xCDEFFEDC;
constexpr uint32_t A = 0xBA987531;
constexpr uint32_t A2 = 0xBA987351;  // A with two cells swapped
constexpr uint32_t B = 0x135789AB;

// The words of a tile and its eight neighbours.
struct Ramp {
    uint32_t c, e, w, s, n, nw, ne, se, sw;
};

int32_t AreaOf(int32_t x, int32_t y) {
    return MapSpot(x, y, PLANE_WALLS) - AREATILE;
}

bool Walled(int32_t x, int32_t y) {
    return !OnMap(x, y) || tilemap[x][y] != 0;
}

uint32_t& Word(int32_t x, int32_t y) {
    return lights[x * MAPSIZE + y];
}

void Or(int32_t x, int32_t y, uint32_t ramp) {
    if (OnMap(x, y)) Word(x, y) |= ramp;
}

Ramp RampFor(int32_t x, int32_t y) {
    const bool e = Walled(x + 1, y), w = Walled(x - 1, y);
    const bool s = Walled(x, y + 1), n = Walled(x, y - 1);
    if (e && s) return {K, K, K, K, K, A2, A2, A2, B};
    if (e && n) return {K, K, K, K, K, A, B, B, A};
    if (e) return {K, K, K, B, A, B, A, B, A};
    if (!w) return {K, B, A2, K, K, A2, B, A2, B};
    if (s) return {K, K, K, K, K, B, A, A, A};
    if (n) return {K, K, K, K, K, B, B, A, A};
    return {K, K, K, B, A, B, A, B, A};
}

// A light-source static stands in the 3 x 3 block around (tx, ty), other than on (skipx, skipy).
bool LitNear(int32_t tx, int32_t ty, int32_t skipx, int32_t skipy) {
    for (int32_t x = tx - 1; x <= tx + 1; x++)
        for (int32_t y = ty - 1; y <= ty + 1; y++) {
            if (!OnMap(x, y) || (x == skipx && y == skipy)) continue;
            const statobj_t* stat = sprites[x][y];
            if (stat && (stat->flags & FL_LIGHTSOURCE)) return true;
        }
    return false;
}

void ClearUnlessLitNear(int32_t tx, int32_t ty, int32_t x, int32_t y) {
    if (OnMap(tx, ty) && !LitNear(tx, ty, x, y)) Word(tx, ty) = 0;
}

}  // namespace

void TurnOnLight(int32_t x, int32_t y) {
    LightsInArea[AreaOf(x, y)]++;
    if (!lightsource) return;
    const Ramp r = RampFor(x, y);
    Or(x, y, r.c);
    Or(x + 1, y, r.e);
    Or(x - 1, y, r.w);
    Or(x, y + 1, r.s);
    Or(x, y - 1, r.n);
    Or(x - 1, y - 1, r.nw);
    Or(x + 1, y - 1, r.ne);
    Or(x + 1, y + 1, r.se);
    Or(x - 1, y + 1, r.sw);
}

void DoLights(int32_t x, int32_t y) {
    if (!lightsource) return;
    ClearUnlessLitNear(x, y, x, y);
    ClearUnlessLitNear(x - 1, y - 1, x, y);
    ClearUnlessLitNear(x, y - 1, x, y);
    ClearUnlessLitNear(x + 1, y - 1, x, y);
    ClearUnlessLitNear(x + 1, y, x, y);
    ClearUnlessLitNear(x + 1, y + 1, x, y);
    ClearUnlessLitNear(x, y + 1, x, y);
    ClearUnlessLitNear(x - 1, y + 1, x, y);
    ClearUnlessLitNear(x - 1, y, x, y);
}

void TurnOffLight(int32_t x, int32_t y) {
    DoLights(x, y);
    LightsInArea[AreaOf(x, y)]--;
}

void ActivateLight(intptr_t whichobj) {
    auto* light = reinterpret_cast<statobj_t*>(whichobj);
    light->shapenum++;
    light->flags |= FL_LIGHTON;
    TurnOnLight(light->tilex, light->tiley);
}

void DeactivateLight(intptr_t whichobj) {
    auto* light = reinterpret_cast<statobj_t*>(whichobj);
    light->shapenum--;
    light->flags &= ~FL_LIGHTON;
    TurnOffLight(light->tilex, light->tiley);
}

}  // namespace zorv
