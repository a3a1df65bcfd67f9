/*
 * Prepares the versus record panel as plain data, apart from logging a bad face kind. Raw counts
 * are first limited and completed with losses and winning rate, then turned into six rows of text.
 * The layout is worked out separately from the screen size and the side. Limiting must come first,
 * because the row functions print whatever they are given.
 */
#include "state/effects/VsRecordPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/AppTypes.h"
#include "app/Text3.h"
#include "engine/Log.h"
#include "state/records/StateLimits.h"
#include "content/enums/UnitKind.h"
#include "state/effects/VsRank.h"

namespace {

int32_t clampedCount(int32_t n) { return std::clamp(n, 0, state_limits::kVersusCountCap); }

// Row formats by language, filled with the rank title (row 0) or one number.
constexpr Text3 kRows[VsRecordPanelLayout::kRowCount] = {
    {"  %s  ", "  %s  ", "  %s  "},
    {"[y]  승 률: %d%%  [/]", "[y]  勝 率: %d%%  [/]", "[y]  Winning Rate: %d%%  [/]"},
    {"  %d 전  ", "  %d 戰  ", "  %d Round  "},
    {"[y]   %d 승[/]   ", "[y]   %d 勝[/]   ", "[y]   %d Win[/]   "},
    {"[g]    %d 무[/]    ", "[g]    %d 無[/]    ", "[g]    %d Draw[/]    "},
    {"[r]     %d 패[/]     ", "[r]     %d 敗[/]     ", "[r]     %d Lose[/]     "},
};

// The language columns stand in the order Korean, Japanese, English; a new row must keep it.
const char* rowFormat(int row, int32_t langType) {
    return kRows[row].in(static_cast<LangType>(langType));
}

// Only for rows 1 to 5, whose formats take one integer. Row 0 expects a string and is formatted in
// vsRecordRows.
std::string formatRow(int row, int32_t langType, int32_t value) {
    char text[96];
    std::snprintf(text, sizeof text, rowFormat(row, langType), value);
    return text;
}

}  // namespace

VsRecordCounts VsRecordCounts::of(int32_t total, int32_t wins, int32_t draws) {
    VsRecordCounts c;
    c.total = clampedCount(total);
    c.wins = clampedCount(wins);
    c.draws = clampedCount(draws);
    // The three counts are limited separately and may disagree: total 10, wins 8 and draws 5 give
    // -3, which is shown as 0 losses.
    const int64_t losses = int64_t{c.total} - c.wins - c.draws;
    c.losses = static_cast<int32_t>(std::max<int64_t>(losses, 0));
    // Guards the division; without matches the rate keeps its 0. Otherwise 2 wins of 3 give 66,
    // and 12 wins of 10 are held at 100.
    if (c.total > 0) {
        const double rate = std::floor(static_cast<double>(c.wins) / c.total * 100.0);
        c.winRate = static_cast<int32_t>(std::min(rate, 100.0));
    }
    return c;
}

std::array<std::string, 6> vsRecordRows(const VsRecordCounts& counts, int32_t langType) {
    char title[96];
    std::snprintf(title, sizeof title, rowFormat(0, langType), vs_rank::titleOf(counts.wins, langType));
    return {title,
            formatRow(1, langType, counts.winRate),
            formatRow(2, langType, counts.total),
            formatRow(3, langType, counts.wins),
            formatRow(4, langType, counts.draws),
            formatRow(5, langType, counts.losses)};
}

// With w = 1000 the left panel moves from -200 to 0 and the right one from 1200 to 1000. The
// centre view keeps the default preset, z and x of 0, and has no face.
VsRecordPanelLayout VsRecordPanelLayout::of(VsDataViewType view, float s, float w, float h) {
    VsRecordPanelLayout p;
    p.rowStep = std::floor(100.0f * s);
    switch (view) {
        case VsDataViewType::Left:
        case VsDataViewType::Right: {
            const bool left = view == VsDataViewType::Left;
            p.preset = left ? 15 : 16;
            p.z = 1720;
            p.startX = left ? -0.2f * w : 1.2f * w;
            p.endX = left ? 0.0f : w;
            p.firstRowY = 0.9f * h;
            p.hasFace = true;
            // Measured from the panel, not the screen, so the unit sits inward from either edge
            // and travels with the panel.
            p.faceX = left ? 0.05f * w : -0.05f * w;
            break;
        }
        case VsDataViewType::Centre:
            p.rowOriginX = 290.0f * s;
            p.firstRowY = h / 2.0f + 240.0f * s;
            break;
    }
    return p;
}

// The two sides use the flag in opposite senses, so a given kind is mirrored on exactly one of
// them.
bool vsFaceMirrored(VsDataViewType view, bool kindFacingFlag) {
    if (view == VsDataViewType::Right) return kindFacingFlag;
    if (view == VsDataViewType::Left) return !kindFacingFlag;
    return false;
}

int32_t vsFaceKindOrNone(int32_t faceKind) {
    if (faceKind >= 0 && faceKind < kCollectableKindCount) return faceKind;
    eng::log("Versus record: face kind %d is not a unit kind; panel without a unit", faceKind);
    return -1;
}
