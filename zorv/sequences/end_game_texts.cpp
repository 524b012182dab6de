/*
 * Holds the fixed words and picture names of the closing screens; it is constant data and nothing
 * here runs. The tables are const, so other sources can reach them only because the included
 * header declares them extern first. Each table takes its length from a constant in that header:
 * an entry too many does not compile, while one too few leaves a zeroed entry whose pointers are
 * null. Line breaks are part of the strings, written by hand as \n.
 */
#include "sequences/end_game_texts.h"

#include "sound/sound_numbers.h"

namespace zorv {

// The order is that of this list and not of the numbers in the face names: player2 comes first,
// then 1, 4, 3 and 5. Face, sound and words of an entry have to move together.
const TeamAnswer TeamAnswers[NUMTEAMANSWERS] = {
    {"player2", SD_PLAYERTBSND,
     "Dunmore: Fast. I was\nin and out before the\nmonks knew I was\nthere. Next time "
     "give\nme a harder island,\nand a boat that does\nnot leak.\n"},
    {"player1", SD_PLAYERTCSND,
     "Quenby: By the book.\nWe found the\ntransmitter, we\nbrought it down, and\nnobody "
     "stayed behind.\nThat is all I ever\nask of this team.\nGood work, all of you.\n"},
    {"player4", SD_PLAYERLNSND,
     "Oro: Signals were\nclean the whole way.\nI heard every word\nEl Vazizo sent, and\n"
     "none of them were\nnice. I am glad he\nhas gone quiet.\n"},
    {"player3", SD_PLAYERDWSND,
     "Tolland: I patched up\nmore scrapes than I\ncan count and carried\nthe rest of the "
     "kit.\nMy back hurts. My\nfeet hurt. But we\nare all alive, so I\ncall it a success.\n"},
    {"player5", SD_PLAYERIPFSND,
     "Strand: Too quiet at\nthe start, too loud\nat the end. Just the\nway I like it. I "
     "still\nhave three crates of\nrockets, though. Can\nwe go back and use\nthem?\n"},
};

const char* const CreditsTitle = "The Mission\nCredits\n";

// Each text is a heading, an empty line and then the lines that belong under it.
const char* const CreditTexts[NUMCREDITTEXTS] = {
    "Point Man\n\nHalvard Quenby\n",
    "Scout\n\nSel Dunmore\n",
    "Field Medic\n\nRafe Tolland\n",
    "Signals\n\nMaeve Oro\n",
    "Demolitions\n\nCorin Abel Strand\n",
    "Headquarters\n\nVolunteer Armed\nResponse Network\n",
    "Opposition\n\nEl Vazizo\nand his cult\n",
    "Pyrotechnics\n\nthe master of the island\n",
    "Island Garrison\n\nlow guards\nhigh guards\nstrike teams\n",
    "The Monastery\n\ndeath monks\ndeathfire monks\n",
    "Machinery\n\nrobot guards\nand the NME\n",
    "Transport\n\nthe boat that waits\noffshore\n",
};

// A single name fills only pictures[0], and the language sets the other two slots to null. The NME
// is the one entry that fills all three.
const ActorCredit ActorCredits[NUMACTORCREDITS] = {
    {{"lwgshoo2"}, "Low Guard\n\na gatehouse sentry\n"},
    {{"hg2shoo2"}, "High Guard\n\na barracks sergeant\n"},
    {{"obpshoo1"}, "Over Patrol\n\nthe island's night watch\n"},
    {{"ankshoo1"}, "Strike Team\n\nthe cult's fastest runners\n"},
    {{"ligrise4"}, "Lightning Guard\n\na guard who would\nnot stay down\n"},
    {{"mvktoss5"}, "Morvek Enforcer\n\nthe Morveks' own heavy\n"},
    {{"monkdr4"}, "Death Monk\n\na brother of\nthe monastery\n"},
    {{"zylksh4"}, "Deathfire Monk\n\na brother who\nwas fond of fire\n"},
    {{"robogrd1"}, "Robot Guard\n\nitself, freshly oiled\n"},
    {{"darshoo1"}, "General Dirida\n\nherself\n"},
    {{"hblrp8"}, "Vovevuvir Vozar\n\nhimself\n"},
    {{"rbody101", "rhead101", "rsw01"}, "The NME\n\nthe foundry's\nfinest work\n"},
    {{"bexfly21"}, "El Vazizo\n\nhimself, for\nthe last time\n"},
};

const ActorCredit CutActorCredits[NUMCUTACTORCREDITS] = {
    {{"cutdreml"}, "Dreml\n\na swamp walker who\nnever found the island\n"},
    {{"cutgux"}, "Gux\n\na cave dweller too\nshy to come out\n"},
    {{"cutzuvi"}, "Zuvi\n\na cult scholar lost\nin the library\n"},
    {{"cutoze"}, "Oze\n\na ferryman whose\nboat sank first\n"},
    {{"cutvorl"}, "Vorl\n\na tower sentry\nwho fell asleep\n"},
    {{"cutgarn"}, "Garn\n\na foundry hand who\nmissed the last boat\n"},
};

const char* const GroupText = "The VARN team, home at last.\n";

}  // namespace zorv
