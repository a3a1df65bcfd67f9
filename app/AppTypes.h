#pragma once

#include <cstdint>

// Small enumerations shared by the screens and widgets. They are 32-bit values:
// stored data and callers may hold numbers outside the named range, and every
// table look-up checks the range before use.

// Language of the user texts: 1 Korean, 2 Japanese, any other value English.
enum class LangType : int32_t { English = 0, Korean, Japanese };
inline constexpr int32_t kLangTypeMax = 2;

// Element of a unit kind; projectiles also use 6 to 9 (see ElementChart).
enum class EleType : int32_t { None = 0, Undead, Muscular, Magical, Holy };
inline constexpr int32_t kEleTypeMax = 4;

// Tier of a unit kind, Normal (lowest) to Cosmic; other values count as Normal.
enum class UnitTier : int32_t { Normal = 0, Special, Rare, Unique, Legend, Cosmic };
inline constexpr int32_t kUnitTierMax = 5;

// Conversions of stored or received numbers: a value out of range is logged and
// replaced by the first value.
LangType toLangType(int32_t raw);
EleType toEleType(int32_t raw);
UnitTier toUnitTier(int32_t raw);

// What an item does: gold, BP or the heart when picked up; 3 to 7 name the stat a level-up
// or an equipped item raises, in the order of a card's five equipment bonuses.
enum ItemEffType : int32_t {
    EffGold = 0, EffBP = 1, EffHeart = 2, EffMaxHp = 3, EffMaxMp = 4, EffAttack = 5, EffDefense = 6, EffLuck = 7
};
inline constexpr int32_t kItemEffTypeMax = 7;
// A stored or received number as an item effect; out of range it is logged and becomes gold.
ItemEffType toItemEffType(int32_t raw);

// Palette colour of labels (0..9).
using CoType = int32_t;

// Time-of-day tint of a background (0 none, 1..9).
enum BGTimeCo : int32_t { BGTimeNone = 0 };

// Background zone: 0 none, 1 forest 1, 2 forest 2, 3 dungeon, 4 desert, 5 city, 6 factory.
enum BGType : int32_t { BGNone = 0, BGForest1, BGForest2, BGDungeon, BGDesert, BGCity, BGFactory };

// Style of a framed box.
enum BoxKind : int32_t { BoxDark = 0, BoxBlue = 1 };

// Skeleton tint of a button's poses and of a hit unit (black with dead eyes, grey stone, blue ice).
enum StainStatus : int32_t { StainNormal = 0, StainBlack = 1, StainOn = 2, StainStone = 3, StainFrozen = 4, StainFlash = 5 };

// How each line of a text window is shifted against the measured text width.
enum LbAlignType : int32_t { AlignLeft = 0, AlignCentre = 1, AlignRight = 2 };

// Preset of a text window, 0..23.
using DialType = int32_t;

// Kind of a skeleton button, 0..41.
using SpnBtnType = int32_t;

// Layout of the currency counter: 0 gold and gems, 1 gems only.
enum GoldGemMode : int32_t { GoldGemBoth = 0, GoldGemGemsOnly = 1 };
