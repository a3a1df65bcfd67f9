/*
 * Checks when a unit speaks and what its speech balloon shows. Some tests call run_Saying directly
 * to try one rule at a time; others put a unit on stage or let time run, so that its arrival or
 * the speech timer makes it speak. The result is read from the unit's sayingWin, where any text
 * counts as a spoken line. FakeField supplies the battle state that the rules depend on: ended,
 * versus, speed and the number of units. Where chance decides, a test repeats the try with fresh
 * units and accepts a band of counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/roster/UnitRoster.h"
#include "app/DialogWindow.h"
#include "engine/LogCapture.h"
#include "tests/actors/UnitFixture.h"

namespace {

class UnitSpeechTest : public UnitFixture {
protected:
    // An enemy of a lane battle that walks (not fixed) and has a quote of its own.
    UnitSprite* enemy(FakeField* field, LangType lang = LangType::English, UnitKind kind = UnitKind::OldBarbarian) {
        // The first of the last three flags is the side: false makes an enemy, as in the jail test
        // below, which passes isParty there.
        return UnitSprite::create(false, nullptr, 0, lang, BtType::Lane, field, 0, kind, 0, 0, false, false, false);
    }
    // The result is added to int counters below, so a unit that spoke counts as 1.
    static bool said(const UnitSprite* u) { return !u->sayingWin->getText().empty(); }
};

TEST_F(UnitSpeechTest, EveryUnitGetsItsBalloonCentredAboveItsBody) {
    FakeField field;
    UnitSprite* units[] = {readOf(UnitKind::Farmer), unit(UnitKind::Soldier, BtType::Lane, &field),
                           unit(UnitKind::Soldier, BtType::Party), unit(UnitKind::Soldier, BtType::Duel, &field),
                           unit(static_cast<UnitKind>(68), BtType::Lane)};
    for (UnitSprite* u : units) {
        DialogWindow* w = u->sayingWin;
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->getParent(), u);
        EXPECT_EQ(w->getLocalZOrder(), 10);
        EXPECT_EQ(w->getPreset(), 21);
        EXPECT_EQ(w->getAlignment(), AlignCentre);
        EXPECT_EQ(w->getTextOrigin(), eng::Vec2(0, static_cast<float>(u->bodyHeight) + 52 * kScale));
        EXPECT_TRUE(w->getText().empty());
    }
}

// Every quote has the same colours, also for the kinds whose skill shouts have their own
// (Angry Zombie, CyborgGirl); the balloon takes the box colour and ends fully opaque.
TEST_F(UnitSpeechTest, TheQuoteIsTypedInTheUnitsLanguageAndTheQuoteColours) {
    FakeField field;
    struct Case {
        LangType lang;
        UnitKind kind;
    };
    for (const Case& c : {Case{LangType::English, UnitKind::OldBarbarian}, Case{LangType::Korean, UnitKind::OldBarbarian},
                          Case{LangType::Japanese, UnitKind::OldBarbarian}, Case{LangType::English, UnitKind::AngryZombie},
                          Case{LangType::English, UnitKind::CyborgGirl}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        UnitSprite* u = staged(enemy(&field, c.lang, c.kind));
        // The expected quote comes from the class data for the same kind, battle type and
        // language, so no quote is spelled out here.
        const UnitClassData d = makeClassData(c.kind, BtType::Lane, c.lang);
        // An empty quote would also match a balloon that had said nothing.
        ASSERT_FALSE(d.str_Saying.empty());
        // The enemy may already have begun this quote on arrival. This call is then ignored, and
        // the checks below hold either way.
        u->run_Saying();
        EXPECT_EQ(u->sayingWin->getText(), d.str_Saying);
        EXPECT_TRUE(u->sayingWin->isTypingActive());
        EXPECT_EQ(u->sayingWin->getTextColor(), (eng::Color3B{69, 53, 38}));
        ASSERT_FALSE(u->sayingWin->getFrameParts().empty());
        eng::Sprite* frame = u->sayingWin->getFrameParts().at(0);
        EXPECT_EQ(frame->getColor(), (eng::Color3B{164, 155, 125}));
        seconds(0.6f);
        EXPECT_EQ(frame->getOpacity(), 255);
    }
}

TEST_F(UnitSpeechTest, AUnitThatMayNotSpeakNowSaysNothing) {
    FakeField ended;
    ended.ended = true;
    FakeField lane;
    struct Case {
        const char* what;
        std::function<UnitSprite*()> make;
    };
    // Wraps a change to a fresh lane enemy as a maker for the table. The change is captured by
    // value because the maker is called after this lambda has returned; lane is captured by
    // reference and must stay alive until then.
    auto with = [this, &lane](const std::function<void(UnitSprite*)>& change) {
        return [this, &lane, change] {
            UnitSprite* u = enemy(&lane);
            change(u);
            return u;
        };
    };
    const Case cases[] = {
        {"ended battle", [this, &ended] { return enemy(&ended); }},
        {"duel", [this, &lane] { return unit(UnitKind::OldBarbarian, BtType::Duel, &lane, false); }},
        {"party", [this] { return unit(UnitKind::OldBarbarian, BtType::Party); }},
        {"silent kind", [this, &lane] { return enemy(&lane, LangType::English, UnitKind::Moai); }},
        {"no quote", [this, &lane] { return enemy(&lane, LangType::English, UnitKind::Xenox); }},
        {"muted", with([](UnitSprite* u) { u->isMuted = true; })},
        {"face cut", with([](UnitSprite* u) { u->isFaceCut = true; })},
        {"stone", with([](UnitSprite* u) { u->curActState = UnitActState::Stone; })},
        {"leaving", with([](UnitSprite* u) { u->curActState = UnitActState::Leaving; })},
        {"hit", with([](UnitSprite* u) { u->curActState = UnitActState::Hit; })},
    };
    for (const Case& c : cases) {
        UnitSprite* u = c.make();
        // One silent call could be luck where a draw decides. A unit that spoke on half of its
        // draws would stay silent twenty times only about once in a million runs.
        for (int i = 0; i < 20; ++i) u->run_Saying();
        EXPECT_FALSE(said(u)) << c.what;
    }
    // The same unit speaks in a running lane battle, on a menu screen, and with its bars off.
    UnitSprite* barsOff = enemy(&lane);
    barsOff->isBarOff = true;
    // One call each must be enough here, which shows that the silence above comes from the changed
    // condition and not from the setup.
    for (UnitSprite* u : {enemy(&lane), unit(UnitKind::OldBarbarian, BtType::DisplayOnly), barsOff}) {
        u->run_Saying();
        EXPECT_TRUE(said(u));
    }
}

TEST_F(UnitSpeechTest, ANewLineWaitsUntilTheBalloonHasTypedTheLastOne) {
    FakeField field;
    UnitSprite* u = staged(enemy(&field));
    u->run_Saying();
    ASSERT_TRUE(u->sayingWin->isTypingActive());
    const std::string quote = u->sayingWin->getText();
    // Both lines have the same text, so a marker colour tells them apart: a second line that got
    // through would set the quote colours again.
    u->sayingWin->setTextColor({1, 2, 3});
    // Capture starts after the first call, so the message must come from the second one.
    eng::LogCapture log;
    u->run_Saying();
    EXPECT_TRUE(log.contains("대사가 진행중이어서 새로 들어온 대사는 무시"));
    EXPECT_EQ(u->sayingWin->getTextColor(), (eng::Color3B{1, 2, 3})) << "the line in progress is left alone";
    seconds(3.0f);
    ASSERT_FALSE(u->sayingWin->isTypingActive());
    u->run_Saying();
    EXPECT_EQ(u->sayingWin->getText(), quote);
    // The text is the same as before, so only the running typing proves that a new line began.
    EXPECT_TRUE(u->sayingWin->isTypingActive());
}

TEST_F(UnitSpeechTest, ACrowdedLaneThinsOutTheQuotes) {
    struct Case {
        int32_t unitsOnField;
        int minSaid;
        int maxSaid;
    };
    // Out of 200 tries: always with 10 units, about half with 25 (15 of the 30 draws), never with 40.
    const Case cases[] = {{10, 200, 200}, {25, 70, 130}, {40, 0, 0}};
    for (const Case& c : cases) {
        FakeField field;
        field.unitsOnField = c.unitsOnField;
        int count = 0;
        for (int i = 0; i < 200; ++i) {
            // Each try needs its own unit, since a balloon keeps its text and ignores calls while
            // typing. It is not staged, so no arrival speech adds to the count.
            UnitSprite* u = enemy(&field);
            u->run_Saying();
            count += said(u);
        }
        EXPECT_GE(count, c.minSaid) << c.unitsOnField;
        EXPECT_LE(count, c.maxSaid) << c.unitsOnField;
    }
}

TEST_F(UnitSpeechTest, ArrivingEnemiesSpeakInAboutHalfOfTheCasesAndPlayerUnitsNever) {
    FakeField field;
    int enemies = 0;
    int players = 0;
    for (int i = 0; i < 100; ++i) {
        // There is no call to run_Saying here; staging alone has to trigger the speech.
        enemies += said(staged(enemy(&field)));
        players += said(staged(unit(UnitKind::OldBarbarian, BtType::Lane, &field, true)));
    }
    EXPECT_GT(enemies, 30);
    EXPECT_LT(enemies, 70);
    EXPECT_EQ(players, 0);
}

TEST_F(UnitSpeechTest, TheSpeechTimerLetsAUnitOnStageSpeakAgainAndLeavingStopsIt) {
    FakeField field;
    field.speed = 0.25f;  // the speech timer comes every 2 to 12 s
    int spoke = 0;
    for (int i = 0; i < 10; ++i) {
        // A player's unit does not speak on arrival, so any text found later comes from the timer.
        UnitSprite* u = staged(unit(UnitKind::OldBarbarian, BtType::Lane, &field, true));
        // Even at the longest interval the timer comes three times, at 12, 24 and 36 s, and each
        // time it speaks on half of the draws.
        seconds(40.0f);
        spoke += said(u);
    }
    EXPECT_GE(spoke, 8);

    UnitSprite* u = staged(unit(UnitKind::OldBarbarian, BtType::Lane, &field, true));
    // Keeps the unit alive once its parent lets go of it, so that it can still be read; the
    // release at the end balances this.
    u->retain();
    // Without cleanup, the silence has to come from leaving the stage itself.
    u->removeFromParentAndCleanup(false);
    seconds(40.0f);
    EXPECT_FALSE(said(u));
    u->release();
}

// An enemy jail of a lane battle that is not versus, worn down, destroys itself in half of its
// speaking turns: at a quarter of its HP with half its uses or fewer, or at half with none left.
TEST_F(UnitSpeechTest, AWornEnemyJailMayDestroyItselfWhenItWouldSpeak) {
    struct Case {
        const char* what;
        bool isParty;
        bool versus;
        int32_t hpPercent;
        int32_t usesLeft;
        bool mayDestroy;
    };
    // The rows sit on both sides of each limit: at 25 percent one use left passes and two do not,
    // at 50 percent none passes and one does not. The last two rows are worn enough, so only the
    // side or the versus battle holds them back.
    const Case cases[] = {
        {"a quarter, half the uses", false, false, 25, 1, true}, {"a quarter, most uses", false, false, 25, 2, false},
        {"half, no use left", false, false, 50, 0, true},        {"half, a use left", false, false, 50, 1, false},
        {"hardly hurt", false, false, 60, 0, false},             {"the player's jail", true, false, 10, 0, false},
        {"versus battle", false, true, 10, 0, false},
    };
    for (const Case& c : cases) {
        FakeField field;
        field.vs = c.versus;
        int destroyed = 0;
        for (int i = 0; i < 100; ++i) {
            UnitSprite* jail = UnitSprite::create(false, nullptr, 0, LangType::English, BtType::Lane, &field, 0,
                                                  UnitKind::SpaceJail, 0, 0, c.isParty, false, false);
            jail->fadeToFull(0);
            // With a maximum of 1000, ten times the percentage gives the HP: 25 becomes 250.
            jail->maxHP = 1000;
            jail->curHP = 10 * c.hpPercent;
            jail->cnt_SkillLeft = c.usesLeft;
            jail->run_Saying();
            // The lowest starting HP is 100, so zero can only mean that the jail destroyed itself
            // in this call.
            destroyed += jail->curHP == 0;
        }
        if (c.mayDestroy) {
            // About 50 of 100 are expected, with a standard deviation of 5, so the band reaches
            // four deviations either way.
            EXPECT_GT(destroyed, 30) << c.what;
            EXPECT_LT(destroyed, 70) << c.what;
        } else {
            EXPECT_EQ(destroyed, 0) << c.what;
        }
    }
}

// The speech timer speaks on the odd draws of 0..99: one time in two.
TEST_F(UnitSpeechTest, TheSpeechTimerSpeaksOnOddDraws) {
    FakeField field;
    int spoke = 0;
    for (int i = 0; i < 400; ++i) {
        UnitSprite* u = unit(UnitKind::OldBarbarian, BtType::Lane, &field, true);
        // Runs one timer turn by hand, so the unit needs neither a stage nor passing time.
        u->runSche_Saying(0);
        spoke += said(u);
    }
    // Half of 400 is 200 with a standard deviation of 10, so these limits also lie four deviations
    // out.
    EXPECT_GT(spoke, 160);
    EXPECT_LT(spoke, 240);
}

}  // namespace
