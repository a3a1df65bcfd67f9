#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actors/BattleField.h"
#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldDuel.h"
#include "actors/field/FieldTile.h"
#include "actors/item/ItemSprite.h"
#include "actors/UnitSprite.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "state/records/PlayerState.h"

// A grid cell at a given place.
class FakeTile final : public FieldTile {
public:
    static FakeTile* create(int32_t column, int32_t row, eng::Vec2 position) {
        return eng::createAutoreleased<FakeTile>(column, row, position);
    }

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    FakeTile() = default;
    bool init(int32_t column, int32_t row, eng::Vec2 position) {
        if (!FieldTile::init()) return false;
        pX = column;
        pY = row;
        setPosition(position);
        return true;
    }
};

// A battle as actors see it: its lists, a grid laid out like the lane battle's (columns
// 100 x s apart, rows 112.5 x s) once buildGrid runs, a layer node that holds what actors add,
// and a record of the effects, sounds and BP it was asked for.
class FakeField : public BattleField {
public:
    FakeField() : layer(eng::Node::create()) {}

    // --- BattleField -----------------------------------------------------------------------
    float getCurBatSpdMulti() const override { return speed; }
    bool isVersusBattle() const override { return vs; }
    bool isUnitIdInUse(int32_t theID) const override {
        return takenIds.count(theID) > 0 || (allIdsBut > 0 && theID != allIdsBut);
    }
    bool hasBattleEnded() const override { return ended; }
    int32_t getCntUnitsOnField() const override { return unitsOnField; }

    // --- FieldUnits ------------------------------------------------------------------------
    eng::RefVector<UnitSprite>& getMyUnitArray() override { return mine; }
    eng::RefVector<UnitSprite>& getEnemyUnitArray() override { return enemies; }
    FieldTile* returnTileWith_pXpY(int32_t pX, int32_t pY) const override {
        for (FakeTile* t : tiles)
            if (t->pX == pX && t->pY == pY) return t;
        return nullptr;
    }
    bool isPlacingUnit() const override { return placing; }
    // As the battle does: the tile is freed and the unit marked dead.
    void exitFromMap(bool, UnitSprite* unit) override {
        unit->dropCurTile();
        unit->is_Died = true;
        exited.push_back(unit);
    }
    void checkAchievementMission(Ach_MiType type, UnitKind kind) override { missions.push_back({type, kind}); }
    int32_t returnRangeX_Min(int32_t minRange, int32_t maxRange, bool isParty, const FieldTile* tile) const override;

    // --- FieldShots ------------------------------------------------------------------------
    const eng::RefVector<BulletSprite>& getBulletArray() const override { return bullets; }
    bool addBullet(BulletSprite* bullet) override {
        if (!bullet || bullets.size() >= kMaxBullets) return false;
        bullets.pushBack(bullet);
        layer->addChild(bullet, 1);
        return true;
    }

    // --- FieldScreen -----------------------------------------------------------------------
    BtType getCurBtType() const override { return mode; }
    void playEffectSound(const std::string& file) override { sounds.push_back(file); }
    void addToField(eng::Node* node, int z) override { layer->addChild(node, z); }
    void viewNormalDamEff(eng::Vec2, float multiplier) override { sparks.push_back(multiplier); }
    void view3xBoomEff_Pos(eng::Vec2 pos) override { booms.push_back({pos, false}); }
    void view5xBoomEff_Pos(eng::Vec2 pos) override { booms.push_back({pos, true}); }
    void runEarthquakeEff() override { ++earthquakes; }
    void viewCritical(eng::Vec2, float multiplier) override { criticals.push_back(multiplier); }
    void viewDamEff_WallPos(eng::Vec2 position) override { wallHits.push_back(position); }
    void viewItemGetEff_Pos(int32_t itemKind, eng::Vec2) override { pickUps.push_back(itemKind); }
    void viewMsgEff(const std::string& text, eng::Vec2, eng::Vec2 anchor, const eng::Color3B& colour) override {
        messages.push_back({text, anchor, colour});
    }
    void createDamageWithNum(int32_t damage, eng::Vec2, float, bool) override { damageNumbers.push_back(damage); }
    void viewString(const std::string& text, eng::Vec2 pos) override { strings.push_back({text, pos}); }

    // --- FieldDrops ------------------------------------------------------------------------
    void getDropItem(ItemSprite* item) override;
    void droptemWithKind(OwnType owner, ItemKind kind, int32_t value, eng::Vec2 pos, int32_t bonus) override {
        dropped.push_back({owner, kind, value, pos, bonus});
    }
    void runBPItem(bool isMine, int32_t amount) override { bpItems.push_back({isMine, amount}); }
    bool isItemIdInUse(int32_t itemID) const override { return takenItemIds.count(itemID) > 0; }
    PlayerState& getBattlePlayerState() override { return state; }

    // Stands a unit, fully appeared, on a tile of the grid and puts it into its side's list.
    UnitSprite* placeUnit(UnitSprite* u, int32_t column, int32_t row) {
        u->fadeToFull(0);
        u->curTile = returnTileWith_pXpY(column, row);
        u->lineY = row;
        u->setPosition(u->curTile->getPosition());
        layer->addChild(u, 1);
        (u->isParty ? mine : enemies).pushBack(u);
        return u;
    }

    // The battle's projectile step: the first finished projectile is removed from the list and
    // the layer, and nothing else steps that frame; else every projectile steps, in list order.
    void stepBullets(float dt) {
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            BulletSprite* b = bullets.at(i);
            if (b->is_Dead) {
                b->removeFromParent();
                bullets.erase(i);
                return;
            }
        }
        for (std::size_t i = 0; i < bullets.size(); ++i) {
            BulletSprite* b = bullets.at(i);
            b->doAction(dt, b->pos_Dst);
        }
    }

    // --- FieldLane -------------------------------------------------------------------------
    // Spends the row's port when one stands, killing the victims on the edge tile as the
    // battle does (with the port's instant kill, at tier 5).
    bool isTry_DestroyMagicPort(bool isMine, int32_t row) override;
    void hitWall() override { wallHP = std::max(0, wallHP - 1); }
    bool isRivalDummyAI() const override { return dummyAI; }
    void winVersusAtRowEnd() override { ++versusWins; }
    int32_t getHeldLine_pX() const override { return heldLine; }
    void failToMissionHoldLine() override {
        ++holdLineFails;
        heldLine = -1;
    }
    bool sendFallenScoreToVS(eng::Vec2 position, int32_t score, UnitSprite* attacker) override {
        if (!hasReadyLink) return false;
        fallenScores.push_back({position, score, attacker});
        return true;
    }
    int32_t getRecycledEnemyLevel() const override { return recycledLevel; }

    // --- FieldSkills -----------------------------------------------------------------------
    bool hasBattleStarted() const override { return started; }
    bool isSummonPreview(const UnitSprite* unit) const override { return previews.count(unit) > 0; }
    void sendSkillUseToVS(UnitSprite* unit) override {
        if (vsReadyScreen) skillMessages.push_back(unit);
    }
    bool trySpendBP(bool isMine, int32_t amount) override {
        int32_t& bp = isMine ? myBP : rivalBP;
        if (bp < amount) return false;
        bp -= amount;
        return true;
    }
    void addSkillUnit(bool isParty, UnitKind kind, int32_t pX, int32_t pY, int32_t level) override {
        skillUnits.push_back({isParty, kind, pX, pY, level});
    }

    // The 9 x 5 grid of the lane battle at screen scale s.
    void buildGrid(float s) {
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 9; ++x) {
                FakeTile* t = FakeTile::create(x, y, eng::Vec2(100.0f * s + x * 100.0f * s, 900.0f * s - y * 112.5f * s));
                tiles.pushBack(t);
            }
    }

    struct BPItem {
        bool isMine;
        int32_t amount;
    };
    struct Text {
        std::string text;
        eng::Vec2 pos;
    };
    struct Drop {
        OwnType owner;
        ItemKind kind;
        int32_t value;
        eng::Vec2 pos;
        int32_t bonus;
    };
    struct SkillUnit {
        bool isParty;
        UnitKind kind;
        int32_t pX;
        int32_t pY;
        int32_t level;
    };
    struct Mission {
        Ach_MiType type;
        UnitKind kind;
    };
    struct Boom {
        eng::Vec2 pos;
        bool large;
    };
    struct Message {
        std::string text;
        eng::Vec2 anchor;
        eng::Color3B colour;
    };
    struct FallenScore {
        eng::Vec2 position;
        int32_t score;
        UnitSprite* attacker;  // not owned
    };

    eng::RefPtr<eng::Node> layer;
    float speed = 1.0f;
    bool vs = false;
    std::set<int32_t> takenIds;
    int32_t allIdsBut = 0;  // when set, every id but this one is in use
    std::set<int32_t> takenItemIds;
    bool ended = false;
    int32_t unitsOnField = 0;
    bool placing = false;
    BtType mode = BtType::Lane;
    eng::RefVector<UnitSprite> mine;
    eng::RefVector<UnitSprite> enemies;
    eng::RefVector<FakeTile> tiles;
    eng::RefVector<BulletSprite> bullets;
    eng::RefVector<ItemSprite> drops;
    PlayerState state;
    std::vector<std::string> sounds;
    std::vector<float> sparks;
    std::vector<BPItem> bpItems;
    std::vector<UnitSprite*> exited;  // not owned
    std::vector<Mission> missions;
    std::vector<Boom> booms;
    int earthquakes = 0;
    std::vector<float> criticals;
    std::vector<eng::Vec2> wallHits;
    std::vector<int32_t> pickUps;
    std::vector<Message> messages;
    std::vector<int32_t> damageNumbers;
    // The lane battle's ports (rows of the player's and of the rival's live ports), wall,
    // hold line, versus link and recycled level.
    std::set<int32_t> myPorts;
    std::set<int32_t> rivalPorts;
    int32_t wallHP = 1;
    bool dummyAI = false;
    int versusWins = 0;
    int32_t heldLine = -1;
    int holdLineFails = 0;
    bool hasReadyLink = true;
    std::vector<FallenScore> fallenScores;
    int32_t recycledLevel = 1;
    std::vector<ItemSprite*> collected;  // in the order they were collected; not owned
    // What skill uses asked for: texts, drops, versus reports, BP, units.
    std::vector<Text> strings;
    std::vector<Drop> dropped;
    bool started = true;
    std::set<const UnitSprite*> previews;
    bool vsReadyScreen = false;
    std::vector<UnitSprite*> skillMessages;  // not owned
    int32_t myBP = 0;
    int32_t rivalBP = 0;
    std::vector<SkillUnit> skillUnits;
};

// A duel screen: the fake battle with the duel's commanded unit, AI turn, turn queue, attack
// button, status widget and new units.
class FakeDuelField final : public FakeField, public FieldDuel {
public:
    FakeDuelField() { mode = BtType::Duel; }

    UnitSprite* getMyControlUnit() const override { return controlUnit; }
    void setMyControlUnit(UnitSprite* unit) override { controlUnit = unit; }
    void releaseAIControlOf(const UnitSprite* unit) override {
        if (aiUnit == unit) aiUnit = nullptr;
    }
    void joinTurnQueue(UnitSprite* unit) override { turnQueue.push_back(unit); }
    bool isInTurnQueue(const UnitSprite* unit) const override {
        return std::find(turnQueue.begin(), turnQueue.end(), unit) != turnQueue.end();
    }
    void leaveTurnQueue(const UnitSprite* unit) override { std::erase(turnQueue, unit); }
    void readyAttackButton() override { ++attackButtonReadies; }
    void refreshUnitStatus() override { ++statusRefreshes; }
    void addUnit(bool isMine, UnitKind kind, int32_t level, bool) override { added.push_back({isMine, kind, level}); }

    struct Added {
        bool isMine;
        UnitKind kind;
        int32_t level;
    };
    UnitSprite* controlUnit = nullptr;  // not owned
    const UnitSprite* aiUnit = nullptr;
    std::vector<const UnitSprite*> turnQueue;
    int attackButtonReadies = 0;
    int statusRefreshes = 0;
    std::vector<Added> added;
};

inline bool FakeField::isTry_DestroyMagicPort(bool isMine, int32_t row) {
    std::set<int32_t>& ports = isMine ? myPorts : rivalPorts;
    if (ports.erase(row) == 0) return false;
    eng::RefVector<UnitSprite>& victims = isMine ? enemies : mine;
    const int32_t edge = isMine ? 0 : 8;
    for (std::size_t i = 0; i < victims.size(); ++i) {
        UnitSprite* u = victims.at(i);
        if (!u->isAbleDamage_Include_Down(false) || !u->curTile || u->curTile->pX != edge || u->curTile->pY != row) continue;
        u->damageJudge(u->getPosition(), 0, 1.0f, nullptr, UnitTier::Cosmic, StainBlack, true, DamMotion::Normal);
    }
    return true;
}

// As the battle looks ahead along the tile's row for a living opponent standing on a tile.
inline int32_t FakeField::returnRangeX_Min(int32_t minRange, int32_t maxRange, bool isParty, const FieldTile* tile) const {
    if (mode == BtType::Duel) maxRange = 9;
    if (!tile) return maxRange;
    const eng::RefVector<UnitSprite>& opponents = isParty ? enemies : mine;
    for (int32_t i = minRange; i <= maxRange; ++i) {
        const FieldTile* at = returnTileWith_pXpY(tile->pX + (isParty ? i : -i), tile->pY);
        if (!at) continue;
        for (std::size_t k = 0; k < opponents.size(); ++k) {
            if (opponents.at(k)->curTile == at && opponents.at(k)->curHP > 0) return i;
        }
    }
    return maxRange;
}

// Collects as the battle does: the item is used, and leaves the field when it is used up.
inline void FakeField::getDropItem(ItemSprite* item) {
    collected.push_back(item);
    if (!item->useEffect()) return;
    if (item->getParent()) item->removeFromParent();
    drops.eraseObject(item);
}
