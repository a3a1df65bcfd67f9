// Saves that cannot be written, seen through the options overlay's switches: the player
// is told once, in the player's language, and every later save tries again.
#include <algorithm>
#include <cerrno>

#include "engine/AtomicFile.h"
#include "engine/LabelBMFont.h"
#include "state/effects/MessagePopup.h"
#include "state/screens/HelpLayer.h"
#include "tests/state/screens/MenuFixture.h"
#include "tests/state/screens/Readability.h"

namespace {

// Every change to the file system fails while it lives, as on a read-only or full medium.
struct FailingMedium {
    explicit FailingMedium(int error) { eng::AtomicFile::failChangesWith(error); }
    ~FailingMedium() { eng::AtomicFile::failChangesWith(0); }
};

class SaveFailureTest : public MenuFixture {
protected:
    HelpLayer* openOptions(int32_t lang) {
        storeSave([&](PlayerState& s) {
            s.curBtType = 1;
            s.languageType = lang;
        });
        menu = openMenu();
        tap(menu->getButton(MainMenu::Option));
        frames(40);
        return menu->getHelpLayer();
    }
    // The texts of the timed messages on the menu.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (eng::Node* node : childrenAtZ(menu, TimedMessage::kZ)) {
            if (auto* label = dynamic_cast<eng::LabelBMFont*>(node)) texts.push_back(label->getString());
        }
        return texts;
    }
    // isBGMOn as the settings file on disk holds it.
    int32_t storedOnDisk() {
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.resetInMemory();
        EXPECT_TRUE(store.open(folder.path()));
        return stored().isBGMOn;
    }
    MainMenu* menu = nullptr;
};

TEST_F(SaveFailureTest, FailedSaveIsToldOnceInThePlayersLanguageAndTriedAgainAtTheNextSave) {
    struct Case {
        int32_t lang;
        int error;
        const char* told;
    };
    const Case cases[] = {
        {0, EROFS, "Your progress could not be saved: the storage is read-only."},
        {0, EACCES, "Your progress could not be saved: the storage is read-only."},
        {1, ENOSPC, "진행 상황을 저장하지 못했습니다: 저장 공간이 가득 찼습니다."},
        {2, EIO, "進行状況を保存できませんでした：ファイルを書き込めません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        HelpLayer* help = openOptions(c.lang);
        ASSERT_NE(help, nullptr);
        auto flipMusic = [&] {
            tap(help->getMusicSwitch());
            frames(40);
        };
        {
            FailingMedium medium(c.error);
            flipMusic();
            EXPECT_EQ(menu->isBGMOn, 0);  // the switch shows the new value...
            EXPECT_EQ(messages(), std::vector<std::string>{c.told});
            flipMusic();
            flipMusic();
            EXPECT_EQ(menu->isBGMOn, 0);
            EXPECT_EQ(messages().size(), 1u);  // ...and the failure is told once
            frames(60 * 5);
            EXPECT_TRUE(messages().empty());
        }
        flipMusic();  // the medium works again: this save is written
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(storedOnDisk(), 1);
        {
            FailingMedium medium(c.error);
            flipMusic();
            EXPECT_EQ(messages(), std::vector<std::string>{c.told});  // a new failure is told again
        }
        EXPECT_EQ(storedOnDisk(), 1);  // what failed never reached the disk
        frames(60 * 5);
    }
}

// A message that was still showing when its screen left is told again by the next
// failed save, so a failure just before a scene change is not lost with the scene.
TEST_F(SaveFailureTest, MessageCutShortByASceneChangeIsToldAgain) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    menu = openMenu();
    FailingMedium medium(EROFS);
    tap(menu->getButton(MainMenu::LoadGame));  // saves, then the stage select replaces the menu
    frames(120);
    ASSERT_EQ(RecordedScenes::calls, std::vector<std::string>{"StageSelectLayer"});
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    tap(menu->getButton(MainMenu::Option));
    frames(40);
    tap(menu->getHelpLayer()->getMusicSwitch());
    EXPECT_EQ(messages(), std::vector<std::string>{message_popup::kSaveFailedReadOnly.english});
}

// A save that fails as the menu leaves is told while the loading picture is up: the message
// stays clear of the picture and its words, and is drawn over whatever else is there.
TEST_F(SaveFailureTest, FailureToldAtAChangeOfScreenIsClearOfTheLoadingPicture) {
    storeSave([](PlayerState& s) { s.curBtType = 1; });
    menu = openMenu();
    FailingMedium medium(ENOSPC);
    tap(menu->getButton(MainMenu::LoadGame));
    const std::string told = message_popup::kSaveFailedFull.english;
    int together = 0;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        const std::vector<readability::Record>& drawn = backend.renderer().lastFrame();
        const auto text = std::find_if(drawn.begin(), drawn.end(), [&](const auto& r) { return r.text == told; });
        const auto loading = std::find_if(drawn.begin(), drawn.end(),
                                          [](const auto& r) { return r.kind == "standIn" && r.text == "Now loading..."; });
        if (text == drawn.end() || loading == drawn.end()) continue;
        ++together;
        float shared = 0;
        EXPECT_FALSE(readability::overlaps(readability::inkOf(*text), loading->world.apply(loading->rect), shared))
            << "frame " << frame;
        EXPECT_EQ(readability::faultsOf(drawn), std::vector<std::string>{}) << "frame " << frame;
    }
    EXPECT_GT(together, 0);
}

}  // namespace
