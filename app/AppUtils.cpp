/*
 * Stateless helpers for the screens: number texts, damage and level-up arithmetic, colours,
 * centred touch boxes and counters that run toward a value. Colour look-ups answer an unknown
 * value with a default colour. Results that could pass the int range are computed wider and then
 * limited, for doubles through clampToInt.
 */
#include "app/AppUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "engine/Log.h"

namespace {

constexpr eng::Color3B kPalette[10] = {
    {246, 244, 222}, {200, 200, 200}, {247, 62, 62}, {59, 199, 27}, {70, 147, 233},
    {255, 141, 28},  {255, 194, 30},  {210, 90, 255}, {142, 219, 74}, {230, 54, 54},
};

constexpr eng::Color3B kTints[10] = {
    {255, 255, 255}, {248, 228, 137}, {255, 237, 193}, {129, 168, 248}, {174, 246, 245},
    {248, 177, 129}, {255, 191, 149}, {255, 178, 245}, {232, 187, 187}, {164, 135, 135},
};

// Level-up gain band [low, high] of the percentage by the stat's value.
void gainBand(int n, float& low, float& high) {
    // The first matching line wins, so each band starts just above the one before: 9 gives 10 to
    // 30 percent, 10 gives 8 to 20.
    if (n <= 9) { low = 10; high = 30; }
    else if (n <= 19) { low = 8; high = 20; }
    else if (n <= 29) { low = 5; high = 10; }
    else if (n <= 49) { low = 3; high = 5; }
    else { low = 2; high = 10; }
}

}  // namespace

std::string AppUtils::intToString(int value) { return std::to_string(value); }

std::string AppUtils::intToString(int64_t value) { return std::to_string(value); }

int AppUtils::getAtt(int attack, int defence) {
    // Subtracts in 64 bits, as a large negative defence could overflow an int. A defence above the
    // attack gives 0.
    const int64_t diff = static_cast<int64_t>(attack) - defence;
    return static_cast<int>(std::clamp<int64_t>(diff, 0, INT_MAX));
}

int AppUtils::getAmtPmPlus(int n) {
    // The last digit sets the percentage, which the band then limits. For 128, 8 + 2 = 10 percent
    // gives 12; for 25, 7 percent gives 1, and the minimum of 5 / 3 + 3 = 4 is returned.
    const int d = n % 10;
    float p = static_cast<float>(d + 2);
    float low = 0;
    float high = 0;
    gainBand(n, low, high);
    if (p < low) p = low;
    else if (p > high) p = high;
    const int gain = static_cast<int>(static_cast<float>(n) * p / 100.0f);
    return std::max(gain, d / 3 + 3);
}

int AppUtils::getReqGoldLvUp(ItemEffType kind, int stat, UnitTier tier) {
    // These defaults serve attack, defence and any kind not named below.
    float divisor = 2;
    double factor = 3;
    if (kind == EffMaxHp || kind == EffMaxMp) { divisor = 10; factor = 1; }
    else if (kind == EffLuck) { divisor = 5; factor = 2; }
    const double base = static_cast<double>(static_cast<float>(stat) / divisor) + static_cast<double>(tier) * 0.5;
    int price = clampToInt(base * factor * 10);
    // Integer division drops the last digit. Attack 25 at tier Rare: (12.5 + 1) * 3 * 10 = 405, so
    // the price is 400.
    price = price / 10 * 10;
    return price < 50 ? 50 : price;
}

eng::Vec2 AppUtils::Lerp(eng::Vec2 a, eng::Vec2 b, float t) {
    // One call covers at most half the way: from 0 to 100 with t = 0.9 gives 50.
    const float k = std::min(t, 0.5f);
    return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

eng::Color3B AppUtils::getCoBy(CoType colour) {
    // As an unsigned number a negative colour becomes very large, so one comparison catches both
    // ends.
    const auto index = static_cast<uint32_t>(colour);
    return index < std::size(kPalette) ? kPalette[index] : kPalette[0];
}

eng::Color3B AppUtils::getCoBy(BGTimeCo tint) {
    const auto index = static_cast<uint32_t>(tint);
    if (index < std::size(kTints)) return kTints[index];
    eng::log("AppUtils::getCoBy - BGTimeCo out of range : %d", static_cast<int>(tint));
    return kTints[0];
}

void AppUtils::getBoxColours(BoxKind kind, eng::Color3B& header, eng::Color3B& body) {
    if (kind == BoxBlue) {
        header = {35, 70, 105};
        body = {24, 45, 66};
        return;
    }
    // An unknown kind is logged and still gets the dark colours.
    if (kind != BoxDark) eng::log("AppUtils::getBoxSpr - 범위에러 발생 : %d", static_cast<int>(kind));
    header = {23, 47, 57};
    body = {22, 26, 30};
}

eng::Color4F AppUtils::getStainColour(StainStatus status) {
    switch (status) {
        case StainNormal:
        case StainOn: return {1, 1, 1, 1};
        case StainBlack: return {0, 0, 0, 1};
        case StainFlash: return {80 / 255.0f, 90 / 255.0f, 1, 200 / 255.0f};
        case StainStone:
        case StainFrozen: break;  // tints of hit units, not of buttons
    }
    eng::log("AppUtils::stainSpn - StainStatus out of range : %d", static_cast<int>(status));
    return {1, 1, 1, 1};
}

bool AppUtils::isTouchInside(eng::Vec2 position, eng::Size contentSize, eng::Vec2 point) {
    return isInsideBox(position, clampToInt(contentSize.width), clampToInt(contentSize.height), point);
}

bool AppUtils::isInsideBox(eng::Vec2 position, int width, int height, eng::Vec2 point) {
    // position is the centre of the box and both edges count as inside. Halving drops the
    // remainder, so a width of 101 reaches 50 to each side.
    const int hw = width / 2;
    const int hh = height / 2;
    return position.x - hw <= point.x && point.x <= position.x + hw && position.y - hh <= point.y &&
           point.y <= position.y + hh;
}

int AppUtils::countStep(int shown, int target) {
    const int64_t diff = static_cast<int64_t>(target) - shown;
    const int64_t distance = diff < 0 ? -diff : diff;
    // A distance of 1000 moves by 250, 100 by 12, and 10 or less by 1. The step is never larger
    // than the distance, so the counter cannot overshoot, and at the target it is 0.
    int64_t step = distance / 8;
    if (distance > 100) step = distance / 4;
    else if (distance <= 10) step = std::min<int64_t>(1, distance);
    return static_cast<int>(diff < 0 ? shown - step : shown + step);
}

std::string AppUtils::countText(const std::string& prefix, int value, const std::string& suffix) {
    // A single space as prefix or suffix stands for no text.
    return (prefix == " " ? "" : prefix) + intToString(value) + (suffix == " " ? "" : suffix);
}

float AppUtils::stretchScale(float length, float pictureLength) {
    // A picture without length keeps scale 1 instead of dividing by zero.
    return pictureLength > 0 ? length / pictureLength : 1.0f;
}

int AppUtils::clampToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}
