#pragma once

#include "app/Text3.h"
#include "engine/Color3B.h"
#include "engine/SettingsStore.h"

// The short messages every progress screen can show when a request cannot go on. They
// exist in English only, but for the failed save, told in the player's language. The
// timed ones fade in, hold, fade out and remove themselves.
struct TimedMessage {
    const char* text;
    float holdTime;  // seconds between the fade-in and the fade-out

    static constexpr float kFadeTime = 0.5f;
    static constexpr int kZ = 1738;
};

namespace message_popup {

constexpr TimedMessage kUpdateToNewestVersion{"Please update to latest version.", 1.0f};
constexpr TimedMessage kWifiConnectionOff{"Please turn on Wifi connection.", 3.0f};
constexpr TimedMessage kHaveToLoginGPGS{"You have to log in Google Play Game Service.", 1.0f};

// A save that was not written, with the reason in a few words. Saves come with changes of
// screen, whose loading picture (120 high) stands at the centre: the message goes below it.
constexpr float kSaveFailedHold = 3.0f;
constexpr float kSaveFailedDrop = 120.0f;
constexpr Text3 kSaveFailedReadOnly{"진행 상황을 저장하지 못했습니다: 저장 공간이 읽기 전용입니다.",
                                    "進行状況を保存できませんでした：保存先が読み取り専用です。",
                                    "Your progress could not be saved: the storage is read-only."};
constexpr Text3 kSaveFailedFull{"진행 상황을 저장하지 못했습니다: 저장 공간이 가득 찼습니다.",
                                "進行状況を保存できませんでした：保存先の空きがありません。",
                                "Your progress could not be saved: the storage is full."};
constexpr Text3 kSaveFailedOther{"진행 상황을 저장하지 못했습니다: 파일을 쓸 수 없습니다.",
                                 "進行状況を保存できませんでした：ファイルを書き込めません。",
                                 "Your progress could not be saved: the file could not be written."};

constexpr const Text3& saveFailedText(eng::SettingsStore::Problem problem) {
    switch (problem) {
        case eng::SettingsStore::Problem::ReadOnly: return kSaveFailedReadOnly;
        case eng::SettingsStore::Problem::DiskFull: return kSaveFailedFull;
        default: return kSaveFailedOther;
    }
}

// A red rising message rather than a timed one.
constexpr const char* kNeedMoreGems = "Need more gems.";
constexpr eng::Color3B kNeedMoreGemsColour{255, 50, 50};

}  // namespace message_popup
