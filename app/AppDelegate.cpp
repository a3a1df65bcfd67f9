#include "app/AppDelegate.h"

#include "app/IntroLayer.h"
#include "app/standins/StandInTables.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "host/AdService.h"
#include "host/Platform.h"

void AppDelegate::installDataFolderName() { eng::SettingsStore::setFolderName(kDataFolderName); }

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    eng::FileUtils::getInstance().addSearchPath("res");
    StandInTables::install();  // no art ships: every screen is seen through its stand-ins
    // The platform may have no ad service; the launch then goes on without one.
    if (host::AdService* ads = host::Platform::ads()) {
        ads->init();
        ads->cache(kAdPlacement);
    } else {
        eng::log("AppDelegate: no ad service on this platform");
    }
    director->runWithScene(IntroLayer::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
