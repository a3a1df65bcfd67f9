#include "actors/UnitSprite.h"

#include "actors/BattleField.h"
#include "actors/field/BattleIds.h"
#include "actors/field/FieldDuel.h"
#include "state/records/RosterFiller.h"
#include "content/roster/UnitRoster.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

// An id that no unit of the battle carries; without a battle any draw will do.
int32_t drawUnitId(const BattleField* field) {
    return drawBattleId([field](int32_t id) { return field && field->isUnitIdInUse(id); }, "UnitSprite_createUnit");
}

}  // namespace

UnitSprite* UnitSprite::create(bool isDataOnly, CardData_MEM* card, int32_t level, LangType langType, BtType btType,
                               BattleField* layer, int32_t theID, UnitKind kind, int32_t hp, int32_t mp, bool isParty,
                               bool isExpBar, bool isHalfAppear) {
    eng::log("UnitSprite_createUnit 호출 _theID : %d , kind : %d", theID, toInt(kind));
    auto* unit = new UnitSprite();
    unit->isDataOnly = isDataOnly;
    unit->curCdMEM = card;
    unit->unitLevel = level;
    unit->langType = langType;
    unit->btType = btType;
    unit->battleBaseLayer = layer;
    if (btType == BtType::Lane) {
        unit->battleLayer = layer;
    } else if (btType == BtType::Duel) {
        unit->duelLayer = dynamic_cast<FieldDuel*>(layer);
    } else {
        eng::log("UnitSprite_createUnit - 예외 케이스 발생! btType 이 없다");
    }
    unit->theID = theID != 0 ? theID : drawUnitId(layer);
    unit->unitKind = card ? card->unitKind : toInt(kind);
    unit->curHP = hp;
    unit->curMP = mp;
    unit->isParty = isParty;
    unit->isExpBar = isExpBar;
    unit->isHalfAppear = isHalfAppear;
    if (!unit->init()) {
        delete unit;
        return nullptr;
    }
    unit->autorelease();
    return unit;
}

UnitSprite::~UnitSprite() = default;

bool UnitSprite::init() {
    if (!CharSprite::init()) return false;
    barOpacity = 255;
    co_FaceMul = 1.0f;
    btSpdMulti = 1.0f;
    initClassData();

    actionNode = eng::Sprite::create();
    addChild(actionNode);

    halfWidth = static_cast<int32_t>(static_cast<float>(halfWidth) * screenScale * spineScale);
    bodyHeight = static_cast<int32_t>(static_cast<float>(bodyHeight) * screenScale * spineScale);

    takeCardValues();
    baseAtt = att;
    if (curHP <= 0) curHP = maxHP;
    if (curMP <= 0) curMP = maxMP;
    // The card takes the filled-in values back; its item records stay the same objects.
    if (curCdMEM) curCdMEM->copyStats(this);

    if (!isDataOnly) buildPictures();

    cnt_SkillLeft = max_CtSkill;
    // A party enemy makes its first decision on its first idle frames; other units, a duel AI
    // included, wait out one turn time first.
    curTurn = btType == BtType::Party ? 0.0f : turnDelayTime;
    curCtSkl = skillDelayTime;
    curMulAtt = 1.0f;
    cnt_DuelAtt = 0.0f;
    cnt_Charm = 0;
    is_Created = isAttackAnimating = is_Died = false;
    curActState = UnitActState::Ready;
    curMotion = UnitMotion::Wait;

    addSayingWin();
    // Party units never speak on their own; the mini-game writes into their balloons.
    if (btType == BtType::Party) isMuted = true;
    if (btType == BtType::Duel) add_AvoidEffect();
    return true;
}

void UnitSprite::initClassData() {
    eng::log("UnitSprite::initClassData - kind:%d", unitKind);
    const UnitClassData& data = rosterClassData(static_cast<UnitKind>(unitKind), btType, langType);
    static_cast<UnitRosterValues&>(*this) = data;
    writeRosterStats(*this, data);
    randMaxCts();
    prisonUnitArr.clear();
    prisonUnitArr.reserve(static_cast<std::size_t>(jailCapacity()));
    if (shadowFile != " ") {
        shadowSpr = eng::Sprite::create("ObbImg/Character/" + shadowFile);
        shadowSpr->setBlendFunc(eng::BlendFunc::MULTIPLY);
        shadowSpr->setOpacity(0);
        shadowSpr->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(shadowSpr, -1, -1);
    }
}

// An empty card takes the roster values of its kind (init copies them back into the card)
// and keeps its place in the formation; any other card gives the unit its values and copies
// of its items; without a card the level argument grows the stats.
void UnitSprite::takeCardValues() {
    if (curCdMEM) {
        if (curCdMEM->isValueEmpty()) {
            is_Formed = curCdMEM->is_Formed;
            idxFormed = curCdMEM->idxFormed;
        } else {
            copyValue(curCdMEM);
        }
    } else if (unitLevel > 0) {
        tryLvUP(unitLevel, unitLevel, unitLevel, unitLevel, unitLevel);
    }
}

float UnitSprite::randMaxCts() {
    const double r = eng::Random::instance().random01();
    turnDelayTime = static_cast<float>((2.5 / (static_cast<double>(spd_Walk) + 0.25)) * (1.3 * r + 0.15) + 1.1);
    avoidDelayTime = turnDelayTime / 2;
    return avoidDelayTime;
}

void UnitSprite::add_AvoidEffect() {
    avoidOkSpr = eng::Sprite::create("UI/missionUI/mission_ok.png");
    avoidBadSpr = eng::Sprite::create("UI/missionUI/mission_bad.png");
    for (eng::Sprite* mark : {avoidOkSpr, avoidBadSpr}) {
        mark->setVisible(false);
        mark->setScale(2 * screenScale);
        addChild(mark, 10);
    }
}
