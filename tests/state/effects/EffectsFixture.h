#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScreenMetrics.h"
#include "engine/Layer.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "state/effects/EffectScreen.h"
#include "state/records/PlayerState.h"
#include "state/effects/SharedEffects.h"
#include "tests/engine/MediaFixture.h"

// A screen for the shared effects: it records what they ask of the screen base and the
// widgets, answers with plain nodes, and counts saves.
class RecordingEffectScreen final : public EffectScreen {
public:
    struct Flight {
        std::string name;
        eng::Vec2 from, to;
        float time = 0;
    };
    struct Message {
        std::string text;
        eng::Vec2 position, anchor;
        eng::Color3B colour;
    };
    struct TextWindow {
        int preset = 0;
        std::string text;
        eng::Vec2 origin;
        eng::Node* node = nullptr;
    };
    struct FaceUnit {
        int32_t kind = 0;
        VsDataViewType view = VsDataViewType::Centre;
        eng::Node* node = nullptr;
    };

    void viewPtcEff(const std::string& name, eng::Vec2 from, eng::Vec2 to, float t) override {
        flights.push_back({name, from, to, t});
    }
    void viewMsgEff(const std::string& text, eng::Vec2 position, eng::Vec2 anchor, const eng::Color3B& colour) override {
        messages.push_back({text, position, anchor, colour});
    }
    std::optional<eng::Vec2> goldCounterPosition() const override { return goldCounter; }
    std::optional<eng::Vec2> bpPanelPosition() const override { return bpPanel; }
    void shakeBpPanel() override { ++panelShakes; }
    eng::Node* makeTextWindow(int preset, const std::string& text, eng::Vec2 origin) override {
        eng::Node* node = eng::LabelBMFont::create(text, "Font/bf_fhd.fnt");
        node->setPosition(origin);
        textWindows.push_back({preset, text, origin, node});
        return node;
    }
    eng::Node* makeFaceUnit(int32_t kind, VsDataViewType view) override {
        eng::Node* node = eng::Sprite::create("Unit/face.png");
        faceUnits.push_back({kind, view, node});
        return node;
    }
    bool saveGameData_To_MEM() override {
        ++saves;
        return true;
    }

    std::optional<eng::Vec2> goldCounter;
    std::optional<eng::Vec2> bpPanel;
    int panelShakes = 0;
    int saves = 0;
    std::vector<Flight> flights;
    std::vector<Message> messages;
    std::vector<TextWindow> textWindows;
    std::vector<FaceUnit> faceUnits;
};

// A 1920 x 1080 screen layer on the running scene with its effects, a fresh player state
// (sound effects on) and an empty resource folder, so every picture is a stand-in.
class EffectsFixture : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        useSize({1920, 1080});
        state.isEffOn = 1;
    }
    void TearDown() override {
        effects.reset();
        MediaFixture::TearDown();
    }

    // A new screen of the visible size; the earlier one leaves the scene.
    void useSize(eng::Size size) {
        effects.reset();
        if (layer) scene->removeChild(layer);
        metrics = ScreenMetrics::fromVisibleSize(size);
        layer = eng::Layer::create();
        scene->addChild(layer);
        effects.emplace(EffectStage{*layer, metrics, state, screen});
    }
    float s() const { return metrics.scale; }
    std::size_t nodes() const { return layer->getChildrenCount(); }
    const std::vector<eng::Node*>& children() const { return layer->getChildren(); }
    // Plays the given seconds in frames of 1/60 s.
    void seconds(float t) { frames(static_cast<unsigned>(t * 60.0f + 0.5f)); }
    // How often a sound was asked to play (whether or not its file exists).
    static unsigned soundRequests(const char* file) { return eng::ResourceRegistry::getInstance().requestCount(file); }
    // A sound file that the audio engine can play; returns the path it plays from.
    std::string sound(const std::string& name) {
        writeFile(name, "sound");
        return (root / name).string();
    }

    ScreenMetrics metrics;
    PlayerState state;
    RecordingEffectScreen screen;
    eng::Layer* layer = nullptr;  // the screen's root node
    std::optional<SharedEffects> effects;
};
