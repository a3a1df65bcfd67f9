// Entry point of varnholt2: the game in a desktop window, or headless with --headless.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/AppDelegate.h"
#include "app/SceneRegistry.h"
#include "desktop/ApplicationFactory.h"
#include "desktop/DesktopRunner.h"
#include "desktop/GameOptions.h"
#include "desktop/GameRegistration.h"
#include "desktop/SdlHostDialogs.h"
#include "desktop/StartNotice.h"
#include "engine/AtomicFile.h"
#include "engine/AutoreleasePool.h"
#include "engine/DataFolderLock.h"
#include "engine/SettingsStore.h"
#include "engine/headless/HeadlessRunner.h"
#include "host/DefaultHostDialogs.h"
#include "host/DesktopAdService.h"
#include "host/DesktopHost.h"
#include "host/DesktopPurchaseService.h"
#include "host/DesktopRatingPrompt.h"
#include "host/Platform.h"
#include "state/screens/EffectsGallery.h"
#include "state/records/PlayerState.h"
#include "state/save/SaveDump.h"

namespace {

host::DesktopHostSettings hostSettings(const GameOptions& options) {
    host::DesktopHostSettings settings;
    settings.offline = options.offline;
    if (options.versusPort) settings.versus.port = *options.versusPort;
    // About 9 s of real time for the 30 s wait (at 60 frames a second) even when frames run unpaced.
    settings.versus.waitingFrameMs = 5;
    settings.adPlaceholder = options.adPlaceholder;
    if (options.storeVersion) settings.storeVersion = *options.storeVersion;
    if (options.bugRewardReply) settings.bugRewardReply = *options.bugRewardReply;
    return settings;
}

// --dump-save: the save in the settings folder as JSON on standard output. It only
// reads: nothing is made, moved or written, and it says which copy it printed.
int dumpSave(const std::string& folder) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (!store.inspect(folder)) {
        std::fprintf(stderr, "varnholt2: cannot read the settings: %s\n", store.problemText().c_str());
        return 1;
    }
    switch (store.loadState()) {
        case eng::SettingsStore::LoadState::Loaded:
            std::fprintf(stderr, "varnholt2: the save in %s\n", store.filePath().c_str());
            break;
        case eng::SettingsStore::LoadState::FromBackup:
            std::fprintf(stderr, "varnholt2: %s is damaged or missing; the save in its last good copy %s\n",
                         store.filePath().c_str(), store.backupPath().c_str());
            break;
        case eng::SettingsStore::LoadState::DamagedStartedEmpty:
            std::fprintf(stderr, "varnholt2: %s and its last good copy are damaged\n", store.filePath().c_str());
            return 1;
        default:
            std::fprintf(stderr, "varnholt2: there is no %s\n", store.filePath().c_str());
            return 1;
    }
    const SaveDump::Result dump = SaveDump::fromStore();
    // No frame ends on this path to let go of the records the dump read.
    eng::AutoreleasePool::instance().drain();
    std::fprintf(dump.ok ? stdout : stderr, "%s\n", dump.text.c_str());
    return dump.ok ? 0 : 1;
}

// Keeps a second game off the data folder while this one runs; false (told) when another
// game holds it or it cannot be used.
bool lockDataFolder(eng::DataFolderLock& lock, const std::string& folder, bool desktop) {
    if (!eng::AtomicFile::makeFolder(folder)) {
        tellAtStart(desktop, StartNotice::Error,
                    "The game cannot start: the data folder " + folder + " cannot be made: " +
                        std::strerror(eng::AtomicFile::lastError()) + ".");
        return false;
    }
    switch (lock.lock(folder)) {
        case eng::DataFolderLock::Result::Locked:
        case eng::DataFolderLock::Result::ReadOnly:  // saves will fail and say so
            return true;
        case eng::DataFolderLock::Result::InUse:
            tellAtStart(desktop, StartNotice::Error,
                        "The game cannot start: " + lock.problemText() +
                            ". Two games on one folder would spoil each other's saves:"
                            " give each its own with --data DIR.");
            return false;
        case eng::DataFolderLock::Result::Failed:
            break;
    }
    tellAtStart(desktop, StartNotice::Error, "The game cannot start: " + lock.problemText() + ".");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    std::string error;
    if (!GameOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "varnholt2: %s\n%s\n", error.c_str(), GameOptions::usage().c_str());
        return 2;
    }
    AppDelegate::installDataFolderName();
    options.applyResourceRoot();
    // Headless runs keep away from the player's folder unless --data names one.
    const std::string dataFolder =
        !options.dataDir.empty() ? options.dataDir : options.headless ? std::string() : eng::SettingsStore::defaultFolder();
    if (options.dumpSave) return dumpSave(options.dataDir.empty() ? eng::SettingsStore::defaultFolder() : options.dataDir);
    eng::DataFolderLock folderLock;  // held until the game ends
    if (!dataFolder.empty() && !lockDataFolder(folderLock, dataFolder, !options.headless)) return 1;

    SdlHostDialogs sdlDialogs;
    host::DefaultHostDialogs headlessDialogs;
    host::HostDialogs& dialogs = options.headless ? static_cast<host::HostDialogs&>(headlessDialogs) : sdlDialogs;
    const host::DesktopHostSettings settings = hostSettings(options);
    host::DesktopHost desktop(settings, dialogs);
    if (!dataFolder.empty()) desktop.open(dataFolder);  // else (or when it fails) they are kept in memory
    host::DesktopPurchaseService purchases(dialogs);
    host::DesktopAdService ads(dialogs, settings.adPlaceholder);
    host::DesktopRatingPrompt rating(dialogs);
    host::Platform::install(&desktop, &purchases, &ads, &rating);

    // The game asked to exit: the run ends after this frame, the settings written.
    auto exitRequested = [&desktop] { return desktop.exitRequested(); };
    // The game's layers connect before the first scene.
    registerGame();
    if (options.startMode) PlayerState::setFreshBattleType(*options.startMode);
    if (options.effectsGallery) SceneRegistry::set<SceneTarget::Title>(&EffectsGallery::createScene);
    const std::unique_ptr<eng::Application> application = createApplication();
    int code = 0;
    if (options.headless) {
        eng::HeadlessRunner runner(options, dataFolder);
        runner.setExitCheck(exitRequested);
        code = runner.run(application.get());
    } else {
        DesktopRunner runner(options, dataFolder);
        runner.setExitCheck(exitRequested);
        code = runner.run(application.get());
    }
    host::Platform::uninstall();
    return code;
}
