#include "app/DialogWindow.h"
#include "engine/LabelBMFont.h"
#include "engine/ParticleSystem.h"
#include "engine/SettingsStore.h"
#include "state/screens/EffectsGallery.h"
#include "state/screens/SaveLayer.h"
#include "state/save/SaveStore.h"
#include "tests/app/ScreenFixture.h"

namespace {

// The smallest progress screen.
class PlainProgressScreen final : public SaveLayer {
public:
    static PlainProgressScreen* create() { return eng::createAutoreleased<PlainProgressScreen>(); }
};

class SaveLayerTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        eng::SettingsStore::instance().resetInMemory();
        screen = PlainProgressScreen::create();
        scene->addChild(screen);
        baseNodes = screen->getChildrenCount();
        screen->isEffOn = 1;
    }
    std::size_t effectNodes() const { return screen->getChildrenCount() - baseNodes; }

    PlainProgressScreen* screen = nullptr;
    std::size_t baseNodes = 0;
};

}  // namespace

// The effects play on the screen itself and leave it as they found it.
TEST_F(SaveLayerTest, EffectsPlayOnTheScreenAndLeaveIt) {
    screen->viewCritical(false, {800, 400}, 1.0f);
    screen->createDamageWithNum(12, {800, 400}, 30, true);
    screen->viewString("HP +20%", {800, 400});
    screen->view_HaveToLoginGPGS();
    screen->show_VSRecord_Sub(VsDataViewType::Left, 3, 10, 5, 1);
    screen->addTitleBG(false, true, 100);
    EXPECT_EQ(effectNodes(), 3u + 1u + 1u + 1u + 1u + 2u);
    seconds(10.0f);
    EXPECT_EQ(effectNodes(), 2u);  // only the backdrop stays
}

// Pick-ups fly through the screen base's particle flight; the gem message is its red rising text.
TEST_F(SaveLayerTest, ScreenBaseServicesCarryThePickupAndTheGemMessage) {
    screen->viewItemGetEff_Pos(0, {700, 300});
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Effect/Particle/bprecover.plist"));
    screen->view_NeedMoreGems();
    const auto messages = childrenAtZ(screen, BaseLayer::kZMessage);
    ASSERT_EQ(messages.size(), 1u);
    auto* label = dynamic_cast<eng::LabelBMFont*>(messages[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Need more gems.");
    EXPECT_EQ(label->getColor(), eng::Color3B(255, 50, 50));
    seconds(3.0f);
    EXPECT_EQ(effectNodes(), 0u);
}

// The record rows keep their preset's alignment: the rival's rows (preset 16) end at the
// right panel's edge, on the screen; the player's (preset 15) start at the left one's.
TEST_F(SaveLayerTest, VersusRecordRowsKeepTheirPresetsAlignment) {
    struct Case {
        VsDataViewType view;
        DialType preset;
        LbAlignType alignment;
    };
    for (const Case& c : {Case{VsDataViewType::Left, 15, AlignLeft}, Case{VsDataViewType::Right, 16, AlignRight}}) {
        SCOPED_TRACE(c.preset);
        screen->show_VSRecord_Sub(c.view, 3, 10, 5, 1);
        const auto panels = childrenAtZ(screen, 1720);
        ASSERT_EQ(panels.size(), 1u);
        seconds(1.0f);
        int rows = 0;
        for (eng::Node* child : panels[0]->getChildren()) {
            auto* row = dynamic_cast<DialogWindow*>(child);
            if (!row) continue;
            ++rows;
            EXPECT_EQ(row->getPreset(), c.preset);
            EXPECT_EQ(row->getAlignment(), c.alignment);
            ASSERT_FALSE(row->getGlyphs().empty());
            for (eng::Node* glyph : row->getGlyphs()) {
                const float x = row->convertToWorldSpace(glyph->getPosition()).x;
                EXPECT_GE(x, 0.0f);
                EXPECT_LT(x, 1920.0f);
            }
        }
        EXPECT_EQ(rows, 6);
        seconds(9.0f);
    }
}

TEST_F(SaveLayerTest, CountedAdChanceSavesTheState) {
    screen->resetToFresh(false);
    screen->accAmt_SingleBattle = 10;
    screen->displayAd();
    EXPECT_EQ(screen->num_AD_Time, 1);
    ASSERT_TRUE(SaveStore::isExistSaveFile());
    PlayerState loaded;
    ASSERT_EQ(SaveStore::loadGameData(loaded), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(loaded.num_AD_Time, 1);
}

// A full round of the gallery plays every effect, and each one leaves when it ends.
TEST_F(SaveLayerTest, GalleryPlaysEveryEffectAndLeavesNothing) {
    auto* gallery = EffectsGallery::create();
    const std::size_t base = gallery->getChildrenCount();  // with the backdrop
    scene->addChild(gallery);
    float round = 0;
    for (int effect = 0; effect + 1 < EffectsGallery::effectCount(); ++effect) round += EffectsGallery::secondsOf(effect);
    seconds(round + 0.1f);
    gallery->unschedule(&EffectsGallery::playNext);
    EXPECT_GT(gallery->getChildrenCount(), base);
    seconds(10.0f);
    EXPECT_EQ(gallery->getChildrenCount(), base);
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("UI/ImgFont/damageFont_b-ipadhd.png"));
    EXPECT_TRUE(eng::ResourceRegistry::getInstance().wasRequested("Font/bf_fhd.fnt"));
}
