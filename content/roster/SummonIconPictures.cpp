// The summon icon picture of every collectable kind, in kind order.
#include "content/roster/SummonIconPictures.h"

#include <array>

#include "content/enums/UnitKind.h"

namespace {

// The position is the kind's number, so a new name must go in at its kind's place or later kinds
// show the wrong picture. Kinds 20 and 21 share one picture, as do 23 and 24; the repeated names
// keep the positions aligned. Too few names would still compile and leave null pointers at the
// end.
constexpr std::array<const char*, kCollectableKindCount> kIconNames = {
    "si_farmer",     "si_battlefarmer", "si_barbarian",  "si_elfarcher",    "si_elfarcher2", "si_pumpkinhead",
    "si_soldier",    "si_soldier2",     "si_oldbomber",  "si_moai",         "si_panda",      "si_skell",
    "si_skell_spartahelm", "si_quillverd", "si_littlebomber", "si_zombie",  "si_zombieangry", "si_artillery",
    "si_cowboy",     "si_werewolf",     "si_dravecourt", "si_dravecourt",   "si_farrowmere", "si_tolvang",
    "si_tolvang",    "si_gumiho",       "si_golem",      "si_orcking",      "si_ogre",       "si_chinagirl",
    "si_babydragon", "si_dragon",       "si_moirelle",   "si_treefoot",     "si_pigorc",     "si_buffalo",
    "si_samurai",    "si_cyborggirl",   "si_tinytree",   "si_daikon",       "si_fox",        "si_gangster",
    "si_ripper",     "si_ulgrath",      "si_demona",     "si_phoenix",      "si_drakan",     "si_lizardman",
    "si_succubus",   "si_minotauros",   "si_angel",      "si_squid",        "si_firebot",    "si_galactaus",
    "si_predator",   "si_prison",       "si_bonesnake",  "si_medusa",       "si_kerberos",   "si_perceus",
    "si_griffon",    "si_thundergon",   "si_yeti",       "si_sabertooth",   "si_elephant",   "si_catty",
    "si_rhino",      "si_acidman",
};

}  // namespace

std::string summonIconPicture(int32_t unitKind) {
    // The range is tested on the signed number before the cast, since a negative one would turn
    // into a huge index.
    const char* name = unitKind >= 0 && unitKind < kCollectableKindCount ? kIconNames[static_cast<std::size_t>(unitKind)]
                                                                         : "si_none";
    // The folder is made a std::string first because two plain character pointers cannot be added.
    // Kind 0 gives "ObbImg/SumIcon/Fhd/si_farmer.png".
    return std::string("ObbImg/SumIcon/Fhd/") + name + ".png";
}
