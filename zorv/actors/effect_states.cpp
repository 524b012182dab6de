// The inert effect actors that mark a moment or a place: the sparkle of an item coming back,
// the flash of a power-up, the marker that turns on a team's base, and a puff of dust.
#include "actors/state_builders.h"
#include "actors/states.h"
#include "state/sprites.h"

namespace zorv {

using namespace state_builders;

namespace {

constexpr int16_t kEffectTics = 4;

constexpr statetype Frame(int16_t shape, const statetype* next) {
    return Shown(shape, kEffectTics, next);
}

}  // namespace

// The sparkle and the flash play once and vanish.
const statetype s_itemspawn1 = Frame(SPR_ITEMSPAWN, &s_itemspawn2);
const statetype s_itemspawn2 = Frame(SPR_ITEMSPAWN + 1, &s_itemspawn3);
const statetype s_itemspawn3 = Frame(SPR_ITEMSPAWN + 2, &s_itemspawn4);
const statetype s_itemspawn4 = Frame(SPR_ITEMSPAWN + 3, &s_itemspawn5);
const statetype s_itemspawn5 = Frame(SPR_ITEMSPAWN + 4, &s_itemspawn6);
const statetype s_itemspawn6 = Frame(SPR_ITEMSPAWN + 5, &s_itemspawn7);
const statetype s_itemspawn7 = Frame(SPR_ITEMSPAWN + 6, &s_itemspawn8);
const statetype s_itemspawn8 = Frame(SPR_ITEMSPAWN + 7, nullptr);

const statetype s_flash1 = Frame(SPR_FLASH, &s_flash2);
const statetype s_flash2 = Frame(SPR_FLASH + 1, &s_flash3);
const statetype s_flash3 = Frame(SPR_FLASH + 2, &s_flash4);
const statetype s_flash4 = Frame(SPR_FLASH + 3, &s_flash5);
const statetype s_flash5 = Frame(SPR_FLASH + 4, &s_flash6);
const statetype s_flash6 = Frame(SPR_FLASH + 5, &s_flash7);
const statetype s_flash7 = Frame(SPR_FLASH + 6, &s_flash8);
const statetype s_flash8 = Frame(SPR_FLASH + 7, nullptr);

// The base marker turns for the whole game.
const statetype s_basemarker1 = Frame(SPR_BASEMARKER, &s_basemarker2);
const statetype s_basemarker2 = Frame(SPR_BASEMARKER + 1, &s_basemarker3);
const statetype s_basemarker3 = Frame(SPR_BASEMARKER + 2, &s_basemarker4);
const statetype s_basemarker4 = Frame(SPR_BASEMARKER + 3, &s_basemarker5);
const statetype s_basemarker5 = Frame(SPR_BASEMARKER + 4, &s_basemarker6);
const statetype s_basemarker6 = Frame(SPR_BASEMARKER + 5, &s_basemarker7);
const statetype s_basemarker7 = Frame(SPR_BASEMARKER + 6, &s_basemarker8);
const statetype s_basemarker8 = Frame(SPR_BASEMARKER + 7, &s_basemarker1);

const statetype s_dust = Frame(SPR_DUST, nullptr);

}  // namespace zorv
