#pragma once

#include <string>
#include <vector>

#include "actors/BattleReadyLink.h"
#include "battle/field/BattleBaseLayer.h"
#include "engine/ResourceRegistry.h"
#include "app/SceneRegistry.h"
#include "state/screens/MainMenu.h"
#include "tests/state/screens/ProgressFixture.h"

// The battle-ready screen beneath a battle, recorded: the messages sent to the peer, the
// agreed stage and whether the battle stopped it.
class FakeReadyScreen final : public BattleReadyLink {
public:
    struct Sent {
        NetMsgType type;
        bool flag;
        int32_t value;
        UnitSprite* unit;  // not owned
        ItemSprite* item;
    };
    void sendMsgToVS(NetMsgType type, bool flag, int32_t value, UnitSprite* unit, ItemSprite* item) override {
        sent.push_back({type, flag, value, unit, item});
    }
    std::optional<vs_msg::Bytes> getBytesFromVsMsg(NetMsgType type, bool flag, int32_t value, UnitSprite*,
                                                   ItemSprite*) const override {
        vs_msg::VsMsg msg;
        msg.type = type;
        msg.flag = flag;
        msg.value = value;
        return vs_msg::encode(msg);
    }
    // What the dummy versus AI hands to the decoder.
    void doWorkByRTMMsg(std::span<const uint8_t> bytes) override {
        if (const std::optional<vs_msg::VsMsg> msg = vs_msg::decode(bytes)) fed.push_back(*msg);
    }
    void attachVersusBattle(FieldVersus* battle) override { attached = battle; }
    void setDummyVSBattle() override { dummy = true; }
    void leaveCurGameRoom() override { ++leaves; }
    int32_t getVsRegion() const override { return region; }
    int32_t getVsZoneNum() const override { return zone; }
    vs_msg::VsRecord getMyVsRecord() const override { return mine; }
    vs_msg::VsRecord getRivalVsRecord() const override { return rival; }
    void setRivalVsRecord(const vs_msg::VsRecord& record) override { rival = record; }
    void stopScreenWork() override { ++stops; }

    std::size_t count(NetMsgType type) const {
        std::size_t n = 0;
        for (const Sent& s : sent) n += s.type == type;
        return n;
    }

    std::vector<Sent> sent;
    std::vector<vs_msg::VsMsg> fed;
    FieldVersus* attached = nullptr;
    bool dummy = false;
    int leaves = 0;
    vs_msg::VsRecord mine;
    vs_msg::VsRecord rival;
    int32_t region = 0;
    int32_t zone = 0;
    int stops = 0;
};

// The field base on its own, as a subclass uses it: flags stored before the base's
// initialisation, the battle type set after it, then (lane battles and duels) the stage, and
// the grid. It records what the base hands to the lane battle and the versus flow.
class FieldBattle final : public BattleBaseLayer {
public:
    struct Setup {
        BtType mode = BtType::Lane;
        bool vs = false;
        bool dummy = false;
        bool infinite = false;
        BattleReadyLink* link = nullptr;
    };
    static FieldBattle* create(const Setup& setup) {
        return eng::createWith<FieldBattle>([&](FieldBattle& b) {
            b.batRedLayer = setup.link;
            b.isVSMode = setup.vs;
            b.isDummyVS = setup.dummy;
            b.isInfinite = setup.infinite;
            if (!b.BattleBaseLayer::init()) return false;
            b.curBtType = static_cast<int32_t>(setup.mode);
            if (setup.mode != BtType::Party) b.settingStageSprite(b.isInfinite, false);
            b.drawBGTile(setup.mode == BtType::Lane);
            return true;
        });
    }

    void cashBack_AllMagicport() override { ++cashBacks; }
    void refreshStage_Infinite() override { ++refreshes; }
    void judgeResult_VSMode(VsResultType result) override { judged.push_back(result); }
    // The frame step of a subclass: the base step first; its own work only when allowed.
    void onEnter() override {
        BattleBaseLayer::onEnter();
        schedule(&FieldBattle::step, 0.0f);
    }
    void step(float dt) {
        if (frameDraw(dt)) ++ownSteps;
    }

    int ownSteps = 0;
    int cashBacks = 0;
    int refreshes = 0;
    std::vector<VsResultType> judged;
};

// A progress-screen fixture (settings store, English device, 1920 x 1080) with one battle
// screen on stage and the battle-ready and main-menu scenes recorded.
class BattleFixture : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        SceneRegistry::set<SceneTarget::BattleReady>([](bool vs, bool infinite) {
            madeScenes.push_back("BattleReadyLayer(" + std::to_string(vs) + "," + std::to_string(infinite) + ")");
            return eng::Scene::create();
        });
        SceneRegistry::set<SceneTarget::MainMenu>(&MainMenu::createScene);
    }
    void TearDown() override {
        if (director()->isPaused()) director()->resume();
        SceneRegistry::reset();
        madeScenes.clear();
        ProgressFixture::TearDown();
    }

    FieldBattle* openBattle(FieldBattle::Setup setup = {}) {
        FieldBattle* battle = FieldBattle::create(setup);
        if (!battle) return nullptr;
        scene->addChild(battle);
        frames(1);
        return battle;
    }
    // The battle after its ready sequence, with sound effects and music as asked.
    FieldBattle* startedBattle(FieldBattle::Setup setup = {}, bool effects = true, bool music = true) {
        FieldBattle* battle = openBattle(setup);
        if (!battle) return nullptr;
        battle->isEffOn = effects ? 1 : 0;
        battle->isBGMOn = music ? 1 : 0;
        battle->startReadyEnd();
        return battle;
    }
    // A unit of the battle for a side, not yet on the field.
    UnitSprite* unitOf(FieldBattle* battle, UnitKind kind, bool isParty) {
        return UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, battle, 0, kind, 0, 0, isParty,
                                  false, false);
    }
    // A tap at a point, delivered in the next frame.
    void tapAt(eng::Vec2 at) {
        backend.tap(at);
        frames(1);
    }
    void tap(const eng::Node* node) { tapAt(node->getParent()->convertToWorldSpace(node->getPosition())); }
    std::string full(const std::string& file) const { return (root / file).string(); }
    // Starts of a sound file that exists.
    unsigned played(const std::string& file) { return backend.audio().playCount(full(file)); }
    static bool requested(const std::string& name) { return eng::ResourceRegistry::getInstance().wasRequested(name); }

    static inline std::vector<std::string> madeScenes;
};
