// The entry states of the enemies, bosses and guns by action, and the look-ups between a state
// and its number.
#include "actors/state_table.h"

#include "base/errors.h"

namespace zorv {

// clang-format off
constinit const std::array<std::array<const statetype*, NUMUPDATECLASSES>, NUMSTATEACTIONS>
    UPDATE_STATES = {{
    // low guard, high guard, over-patrol, strike guard, blitz guard, enforcer, death monk,
    // fire monk, robot guard, Dirida, Zodavure, robot boss, dark monk, snake, patrol gun, wall gun
    {&s_lowgrdstand, &s_highgrdstand, &s_opstand, &s_strikestand, &s_blitzstand, &s_enforcerstand,
     &s_dmonkstand, &s_firemonkstand, &s_robogrdstand, &s_diridastand, &s_zodavurestand, nullptr,
     &s_darkmonkstand, nullptr, &s_gunstand, &s_wallstand},
    {&s_lowgrdpath1, &s_highgrdpath1, &s_oppath1, &s_strikepath1, &s_blitzpath1, &s_enforcerpath1,
     &s_dmonkpath1, &s_firemonkpath1, &s_robogrdpath1, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, &s_wallpath},
    {&s_lowgrdcollide, &s_highgrdcollide, &s_opcollide, &s_strikecollide, &s_blitzcollide,
     &s_enforcercollide, &s_dmonkcollide, &s_firemonkcollide, &s_robogrdcollide,
     &s_diridacollide, nullptr, nullptr, nullptr, nullptr, nullptr, &s_wallcollide},
    {&s_lowgrdcollide2, &s_highgrdcollide2, &s_opcollide2, &s_strikecollide2, &s_blitzcollide2,
     &s_enforcercollide2, &s_dmonkcollide2, &s_firemonkcollide2, &s_robogrdcollide2,
     &s_diridacollide2, nullptr, nullptr, nullptr, nullptr, nullptr, &s_wallcollide},
    {&s_lowgrdchase1, &s_highgrdchase1, &s_opchase1, &s_strikechase1, &s_blitzchase1,
     &s_enforcerchase1, &s_dmonkchase1, &s_firemonkchase1, nullptr, &s_diridachase1,
     &s_zodavurechase, &s_NMEchase, &s_darkmonkchase1, nullptr, &s_gunstand, &s_wallpath},
    {},
    {&s_lowgrdshoot1, &s_highgrdshoot1, &s_opshoot1, &s_strikeshoot1, &s_blitzshoot1,
     &s_enforcershoot1, nullptr, &s_firemonkcast1, &s_robogrdshoot1, &s_diridashoot1,
     &s_zodavureshoot1, nullptr, nullptr, nullptr, &s_gunfire1, &s_wallshoot},
    {&s_lowgrddie1, &s_highgrddie1, &s_opdie1, &s_strikedie1, &s_blitzdie1, &s_enforcerdie1,
     &s_dmonkdie1, &s_firemonkdie1, &s_robogrddie1, &s_diridadie1, &s_zodavuredie1, &s_NMEdie,
     &s_darkmonkdie1, nullptr, &s_gundie1, nullptr},
    {},
    {},
    {&s_lowgrdcrushed1, &s_highgrdcrushed1, &s_opcrushed1, &s_strikecrushed1, &s_blitzcrushed1,
     &s_enforcercrushed1, &s_dmonkcrushed1, &s_firemonkcrushed1, &s_robogrddie1, nullptr,
     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
}};
// clang-format on

const statetype* UpdateState(StateAction action, classtype cls) {
    // Columns follow the class numbers without gaps from lowguardobj, so inserting a class in that
    // range means adding a column to every row.
    const int32_t column = cls - lowguardobj;
    // Classes outside the table give null, so a caller may ask about any class; action, however,
    // is used as an index unchecked.
    if (column < 0 || column >= NUMUPDATECLASSES) return nullptr;
    // The entry itself can be null: the empty rows give null for every class, and the snake's
    // column has no state at all. Callers such as FirstSighting and SpawnStand test for this.
    return UPDATE_STATES[action][column];
}

int32_t GetIndexForState(const statetype* state) {
    // Null maps to -1, which GetStateForIndex turns back into null, so an actor with no state
    // survives the round trip.
    if (state == nullptr) return -1;
    // A linear search by address: only the very record listed in statetable matches, not an equal
    // copy.
    for (int32_t i = 0; i < NUMUSEDSTATES; i++)
        if (statetable[i] == state) return i;
    // Nothing is returned after this call, so Error must not come back. A state that can be looked
    // up has to be listed among the first NUMUSEDSTATES entries.
    Error("Cannot find the state in 'GetIndexForState', state->shapenum = %d\n", state->shapenum);
}

const statetype* GetStateForIndex(int32_t index) {
    // The bound here is MAXSTATES, while the search above stops at NUMUSEDSTATES. Negative and too
    // large numbers give null instead of an error, so the caller has to handle null.
    if (index < 0 || index >= MAXSTATES) return nullptr;
    return statetable[index];
}

}  // namespace zorv
