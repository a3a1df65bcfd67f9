#pragma once

#include "engine/SettingsStore.h"
#include "state/services/DeviceLanguage.h"
#include "tests/app/ScreenFixture.h"
#include "tests/engine/TempFolder.h"

// A screen fixture for progress screens: a settings store in a fresh folder and an
// English device.
class ProgressFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        eng::SettingsStore::instance().resetInMemory();
        ASSERT_TRUE(eng::SettingsStore::instance().open(folder.path()));
        DeviceLanguage::setCode("en_US.UTF-8");
    }

    TempFolder folder;
};
