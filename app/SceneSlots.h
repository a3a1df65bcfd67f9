#pragma once

#include <cstdint>

#include "app/AppTypes.h"

class BattleReadyLayer;
class CardData_MEM;
class SaveLayer;

namespace eng {
class Node;
class Scene;
}  // namespace eng

// The screens a scene change leads to. The screen graph crosses the layers both ways (the
// menu leads to the battle-ready screen, a battle back to the menu), so each layer fills the
// slots of its own screens at start-up and every layer reaches every screen through here.
enum class SceneTarget : int {
    Title,
    MainMenu,
    Prologue,
    RegionMap,
    UnitBook,
    BattleReady,
    Status,
    Fusion,
    StageBattle,
    Duel,
    PartyGame,
    GameOver,
    CashShop,
    kCount
};

// What a lower screen needs done by a higher layer.
enum class SceneService : int { FaceUnit, NoticeUnit, NoticeUnitName, ShakeBpPanel, CardWidget, CardWidgetFade, kCount };

// How the card shows fade a card widget: in or out over 0.5 s, or transparent at once.
enum class CardFade : int { In, Out, ToZero };

// Each slot's function type, the class it builds (named in the log) and the layer that fills it
// (for the battle layer, its folder: the lane battle, the duel, the party game, the results).
struct SlotInfo {
    const char* name;
    const char* layer;
};
template <auto Slot>
struct RegistrySlot;

template <>
struct RegistrySlot<SceneTarget::Title> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"Title", "state"};
};
template <>
struct RegistrySlot<SceneTarget::MainMenu> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"MainMenu", "state"};
};
template <>
struct RegistrySlot<SceneTarget::Prologue> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"EventLayer", "campaign"};
};
// The region map of the saved current region.
template <>
struct RegistrySlot<SceneTarget::RegionMap> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"StageSelectLayer", "campaign"};
};
template <>
struct RegistrySlot<SceneTarget::UnitBook> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"UnitBookLayer", "units"};
};
template <>
struct RegistrySlot<SceneTarget::BattleReady> {
    using Fn = eng::Scene* (*)(bool isVS, bool isInfinite);
    static constexpr SlotInfo info{"BattleReadyLayer", "units"};
};
template <>
struct RegistrySlot<SceneTarget::Status> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"StatusLayer", "units"};
};
template <>
struct RegistrySlot<SceneTarget::Fusion> {
    using Fn = eng::Scene* (*)();
    static constexpr SlotInfo info{"FusionLayer", "units"};
};
// The battle layers, linked back to their battle-ready screen, which puts them in a scene.
template <>
struct RegistrySlot<SceneTarget::StageBattle> {
    using Fn = SaveLayer* (*)(BattleReadyLayer* owner, bool isVS, bool isDummyVS, bool isInfinite);
    static constexpr SlotInfo info{"BattleLayer", "battle/lane"};
};
template <>
struct RegistrySlot<SceneTarget::Duel> {
    using Fn = SaveLayer* (*)(BattleReadyLayer* owner, bool isVS, bool isDummyVS, bool isInfinite);
    static constexpr SlotInfo info{"DuelLayer", "battle/duel"};
};
// The party mini-game for 1 to 4 players.
template <>
struct RegistrySlot<SceneTarget::PartyGame> {
    using Fn = eng::Scene* (*)(int players);
    static constexpr SlotInfo info{"DogFoodLayer", "battle/party"};
};
template <>
struct RegistrySlot<SceneTarget::GameOver> {
    using Fn = eng::Scene* (*)(bool isInfinite);
    static constexpr SlotInfo info{"GameOverScene", "battle/result"};
};
// Pushed over its owner, which pops it again (SaveLayer::closeShopScene).
template <>
struct RegistrySlot<SceneTarget::CashShop> {
    using Fn = eng::Scene* (*)(SaveLayer* owner);
    static constexpr SlotInfo info{"CashShopScene", "shop"};
};

// A display unit of a collectable kind in its wait motion and face-cut pose, its skeleton
// mirrored when asked; fading the node fades its skeleton. Autoreleased.
template <>
struct RegistrySlot<SceneService::FaceUnit> {
    using Fn = eng::Node* (*)(int32_t unitKind, LangType lang, bool mirrored);
    static constexpr SlotInfo info{"UnitSprite", "actors"};
};
// A display unit of the kind (level 1, party side, no battle layer) for the new-heroes notice.
template <>
struct RegistrySlot<SceneService::NoticeUnit> {
    using Fn = eng::Node* (*)(int32_t unitKind, LangType lang, int32_t btType);
    static constexpr SlotInfo info{"UnitSprite", "actors"};
};
// Switches a notice unit's HP bars off for good and shows its name nameOffsetY below it.
template <>
struct RegistrySlot<SceneService::NoticeUnitName> {
    using Fn = void (*)(eng::Node* unit, float nameOffsetY);
    static constexpr SlotInfo info{"UnitSprite", "actors"};
};
// The plus shake of the lane battle's BP panel.
template <>
struct RegistrySlot<SceneService::ShakeBpPanel> {
    using Fn = void (*)(eng::Node* panel);
    static constexpr SlotInfo info{"SolarUI", "battle/hud"};
};
// A card widget of the record on the owner screen, its unit silent when asked. It points at the
// card without holding it, so the caller keeps the card alive while the widget shows. Autoreleased.
template <>
struct RegistrySlot<SceneService::CardWidget> {
    using Fn = eng::Node* (*)(SaveLayer* owner, CardData_MEM* card, int32_t btType, bool muted);
    static constexpr SlotInfo info{"CardSprite", "units"};
};
// Fades a widget that the CardWidget slot made; anything else is left alone.
template <>
struct RegistrySlot<SceneService::CardWidgetFade> {
    using Fn = void (*)(eng::Node* widget, CardFade fade);
    static constexpr SlotInfo info{"CardSprite", "units"};
};
