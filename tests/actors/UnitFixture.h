#pragma once

#include <set>

#include "actors/BattleField.h"
#include "actors/UnitSprite.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "tests/engine/SkeletonFixture.h"

// A battle as a unit sees it: a speed factor, the versus flag, the ids in use, its end and
// the crowd on the field.
class FakeField final : public BattleField {
public:
    float getCurBatSpdMulti() const override { return speed; }
    bool isVSMode() const override { return vs; }
    bool isUnitIdInUse(int32_t theID) const override { return takenIds.count(theID) > 0 || (allIdsBut > 0 && theID != allIdsBut); }
    bool isBattleEnded() const override { return ended; }
    int32_t getCntUnitsOnField() const override { return unitsOnField; }

    float speed = 1.0f;
    bool vs = false;
    std::set<int32_t> takenIds;
    int32_t allIdsBut = 0;  // when set, every id but this one is in use
    bool ended = false;
    int32_t unitsOnField = 0;
};

// Units on a 960 x 540 screen (screen scale 0.5) whose skeleton files are missing unless a
// test writes them; a seeded random source.
class UnitFixture : public SkeletonFixture {
protected:
    static constexpr float kScale = 0.5f;

    void SetUp() override {
        SkeletonFixture::SetUp();
        director()->setVisibleSize(eng::Size(960, 540));
        eng::Random::instance().seed(7);
    }

    // A unit of a kind without card and without level growth.
    UnitSprite* unit(UnitKind kind, BtType mode, BattleField* field = nullptr, bool isParty = true,
                     bool halfAppear = false, bool dataOnly = false) {
        return UnitSprite::create(dataOnly, nullptr, 0, LangType::English, mode, field, 0, kind, 0, 0, isParty, false,
                                  halfAppear);
    }
    UnitSprite* readOf(UnitKind kind, LangType lang = LangType::English) {
        return UnitSprite::create(true, nullptr, 0, lang, BtType::DisplayOnly, nullptr, 0, kind, 0, 0, true, false,
                                  false);
    }
    // Puts the unit on stage.
    UnitSprite* staged(UnitSprite* u) {
        scene->addChild(u);
        return u;
    }
    // Seconds of 1/60 s frames.
    void seconds(float s) { frames(static_cast<unsigned>(s * 60.0f + 0.5f)); }

    // The skeleton of the tests under a kind's folder.
    void writeSkeleton(const std::string& folder) {
        write("ObbImg2/Character/" + folder + "/skeleton.json", kJson);
        write("ObbImg2/Character/" + folder + "/skeleton.atlas", kAtlas);
    }
};
