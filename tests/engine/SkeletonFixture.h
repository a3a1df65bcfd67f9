/*
 * Gives skeleton tests a small, fully known skeleton on disk. SetUp writes the JSON and the atlas
 * into a folder named after the running test and points the resource lookup there; hero then loads
 * them through the normal path, and TearDown removes the folder. Expected positions in the tests
 * are worked out from the numbers in these two texts, so changing one changes the other.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "engine/FileUtils.h"
#include "engine/ResourceRegistry.h"
#include "engine/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

// A small skeleton written to a temporary resource root: a body with an arm and a head,
// three slots, region attachments (one packed turned, one with stripped borders), an event
// and four animations.
class SkeletonFixture : public EngineFixture {
protected:
    // Positions add up along the parents: the arm bone rests at (0 + 20, 50 + 10) = (20, 60) and
    // the head at (0, 90). The eye's colour ff000080 is red with an alpha of 128/255.
    static constexpr const char* kJson = R"({
  "skeleton": {"width": 100, "height": 150},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 50},
    {"name": "arm", "parent": "body", "x": 20, "y": 10, "length": 30},
    {"name": "head", "parent": "body", "y": 40}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "blend": "additive"},
    {"name": "eye", "bone": "head", "attachment": "eye", "color": "ff000080"}
  ],
  "skins": {"default": {
    "body": {"body": {"width": 40, "height": 60}},
    "arm": {"arm": {"x": 15, "width": 30, "height": 10}, "arm-b": {"x": 15, "width": 30, "height": 10}},
    "eye": {"eye": {"width": 8, "height": 8}, "eye-dead": {"width": 8, "height": 8}}
  }},
  "events": {"hit": {"int": 3, "string": "slash"}},
  "animations": {
    "wait": {"bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
    "walk": {"bones": {"body": {"translate": [
      {"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0, "curve": "stepped"}, {"time": 1, "x": 20, "y": 0}]}}},
    "attack": {
      "bones": {"arm": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 3}]}},
      "slots": {"eye": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "00000000"}]},
                "arm": {"attachment": [{"time": 0.25, "name": "arm-b"}]}},
      "events": [{"time": 0.25, "name": "hit"}]
    },
    "blink": {"slots": {"eye": {"attachment": [{"time": 0, "name": "eye-dead"}, {"time": 0.2, "name": null}]}}}
  }
})";

    // The arm states its upright size, 30 x 10, although it is packed turned. The eye keeps 6 x 4
    // of its original 8 x 8, and arm-b uses the short bounds form, so that both ways of writing a
    // region are read.
    static constexpr const char* kAtlas = R"(
fixture.png
size: 128,128
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 40, 60
  orig: 40, 60
  offset: 0, 0
  index: -1
arm
  rotate: true
  xy: 40, 0
  size: 30, 10
  orig: 30, 10
  offset: 0, 0
  index: -1
arm-b
  bounds: 60, 0, 30, 10
eye
  xy: 100, 0
  size: 6, 4
  orig: 8, 8
  offset: 1, 2
eye-dead
  xy: 110, 0
  size: 8, 8
)";

    void SetUp() override {
        EngineFixture::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("skeleton-fixture-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "Spn");
        write("Spn/hero.json", kJson);
        write("Spn/hero.atlas", kAtlas);
        // Tests share the same file names under different roots, so the registry and the textures
        // are cleared once the root has changed.
        eng::FileUtils::getInstance().setResourceRoot(root.string());
        eng::ResourceRegistry::getInstance().reset();
        eng::TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        eng::FileUtils::getInstance().reset();
        std::filesystem::remove_all(root);
    }
    // Replaces a file that already exists. The stream is a temporary, so the text is written out
    // and closed before the method returns.
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }
    // The node is not on the scene yet; a test either calls update itself or adds the node and
    // runs frames.
    eng::SkeletonNode* hero(float scale = 1.0f) {
        return eng::SkeletonNode::create("Spn/hero.json", "Spn/hero.atlas", scale);
    }

    std::filesystem::path root;
};
