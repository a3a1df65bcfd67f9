#include "campaign/StageEnemyIcon.h"

#include <iterator>

#include "app/ScreenMetrics.h"
#include "content/roster/UnitRoster.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// Portrait picture names of the collectable kinds, by UnitKind.
constexpr const char* kPortraits[kCollectableKindCount] = {
    "si_farmer",     "si_battlefarmer", "si_barbarian",  "si_elfarcher", "si_elfarcher2",       "si_pumpkinhead",
    "si_soldier",    "si_soldier2",     "si_oldbomber",  "si_moai",      "si_panda",            "si_skell",
    "si_skell_spartahelm", "si_quillverd", "si_littlebomber", "si_zombie", "si_zombieangry",    "si_artillery",
    "si_cowboy",     "si_werewolf",     "si_dravecourt", "si_dravecourt", "si_farrowmere",      "si_tolvang",
    "si_tolvang",    "si_gumiho",       "si_golem",      "si_orcking",   "si_ogre",             "si_chinagirl",
    "si_babydragon", "si_dragon",       "si_moirelle",   "si_treefoot",  "si_pigorc",           "si_buffalo",
    "si_samurai",    "si_cyborggirl",   "si_tinytree",   "si_daikon",    "si_fox",              "si_gangster",
    "si_ripper",     "si_ulgrath",      "si_demona",     "si_phoenix",   "si_drakan",           "si_lizardman",
    "si_succubus",   "si_minotauros",   "si_angel",      "si_squid",     "si_firebot",          "si_galactaus",
    "si_predator",   "si_prison",       "si_bonesnake",  "si_medusa",    "si_kerberos",         "si_perceus",
    "si_griffon",    "si_thundergon",   "si_yeti",       "si_sabertooth", "si_elephant",        "si_catty",
    "si_rhino",      "si_acidman",
};
static_assert(std::size(kPortraits) == kCollectableKindCount);

constexpr const char* kFolder = "ObbImg/SumIcon/Fhd/";

// Element badges by EleType; any other value shows the plain one.
const char* badgeFile(EleType element) {
    switch (element) {
        case EleType::Undead: return "ObbImg/UI/elemental/ele_und.png";
        case EleType::Muscular: return "ObbImg/UI/elemental/ele_phy.png";
        case EleType::Magical: return "ObbImg/UI/elemental/ele_mag.png";
        case EleType::Holy: return "ObbImg/UI/elemental/ele_hol.png";
        case EleType::None: break;
    }
    return "ObbImg/UI/elemental/ele_nor.png";
}

}  // namespace

std::string StageEnemyIcon::portraitFile(UnitKind kind) {
    const int32_t k = toInt(kind);
    const char* name = k >= 0 && k < kCollectableKindCount ? kPortraits[k] : "si_none";
    return std::string(kFolder) + name + ".png";
}

StageEnemyIcon* StageEnemyIcon::create(UnitKind kind) { return eng::createAutoreleased<StageEnemyIcon>(kind); }

bool StageEnemyIcon::init(UnitKind kind) {
    if (!eng::Node::init()) return false;
    kind_ = kind;
    const ScreenMetrics metrics = ScreenMetrics::fromVisibleSize(eng::Director::getInstance()->getVisibleSize());
    scale_ = metrics.scale;
    wide_ = metrics.wide;
    const float s = scale_;
    const UnitClassData data = makeClassData(kind, BtType::DisplayOnly, LangType::English);

    icon_ = eng::Sprite::create(portraitFile(kind));
    icon_->setAnchorPoint(eng::Vec2(0.5f, 0));
    icon_->setScale(s);
    addChild(icon_, 0);

    fixSign_ = eng::Sprite::create(std::string(kFolder) + (data.isFixed ? "sign_fixyes.png" : "sign_fixno.png"));
    fixSign_->setPosition(76 * s, 112 * s);
    fixSign_->setScale(1.2f * s);
    fixSign_->setOpacity(160);
    addChild(fixSign_, 8);

    setCascadeOpacityEnabled(true);
    return true;
}

void StageEnemyIcon::viewOnName() {
    if (nameLabel_) return;
    const float s = scale_;
    const UnitClassData data = makeClassData(kind_, BtType::DisplayOnly, LangType::English);
    eng::LabelBMFont* name = eng::LabelBMFont::create(data.str_Name, wide_ ? "Font/bf_fhd.fnt" : "Font/bf_hd.fnt");
    if (name) {
        name->setScale(wide_ ? 0.5f * s : s);
        name->setAnchorPoint(eng::Vec2(0.5f, 0));
        name->setColor(eng::Color3B(246, 244, 222));
        name->setPosition(0, -28 * s);
        name->setOpacity(220);
        addChild(name, 1);
        nameLabel_ = name;
    }
    badge_ = eng::Sprite::create(badgeFile(data.eleType));
    badge_->setOpacity(200);
    badge_->setScale(1.2f * s);
    badge_->setPosition(80 * s, 40 * s);
    addChild(badge_, 1);
}
