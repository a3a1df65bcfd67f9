#pragma once

#include "actors/UnitSprite.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "tests/actors/FakeField.h"
#include "tests/engine/SkeletonFixture.h"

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
