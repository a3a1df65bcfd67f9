/*
 * Puts the title picture and, one z step above it, the logo on the stage it was given, then fades
 * both if asked.
 */
#include "state/screens/TitleBackdrop.h"

#include <algorithm>

#include "app/AppTypes.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/actions/FadeTo.h"
#include "state/records/PlayerState.h"

namespace {

constexpr int kPictureZ = -50;
constexpr int kLogoZ = -49;
constexpr float kDimTime = 0.3f;

}  // namespace

void TitleBackdrop::addTitleBG(bool /*withUnits*/, bool dim, int opacity) {
    eng::Director* director = eng::Director::getInstance();
    // The picture has no alpha: 16-bit 5-6-5 keeps it small; every other picture stays 4-4-4-4.
    director->setDefaultPixelFormat(eng::PixelFormat::RGB565);
    eng::Sprite* picture = eng::Sprite::create("Title/title.jpg");
    // The default format is a setting shared through the director, so it is put back before the
    // logo, or any later picture, is loaded.
    director->setDefaultPixelFormat(eng::PixelFormat::RGBA4444);
    const bool korean = static_cast<LangType>(stage_.state.languageType) == LangType::Korean;
    eng::Sprite* logo = eng::Sprite::create(korean ? "Title/ci_k.png" : "Title/ci_e.png");
    // Nothing has been added yet at this point, so the backdrop appears whole or not at all.
    if (!picture || !logo) return;

    picture->setScale(stage_.s());
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(stage_.centre());
    stage_.add(picture, kPictureZ);

    logo->setScale(stage_.s());
    // Anchored at its top edge, the logo hangs down from 90 % of the stage height.
    logo->setAnchorPoint({0.5f, 1.0f});
    logo->setPosition(stage_.width() / 2, stage_.height() * 0.9f);
    stage_.add(logo, kLogoZ);

    if (!dim) return;
    // Clamping comes before the cast: 300 becomes 255, where the bare cast would wrap it to 44.
    const auto target = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
    picture->runAction(eng::FadeTo::create(kDimTime, target));
    logo->runAction(eng::FadeTo::create(kDimTime, target));
}
