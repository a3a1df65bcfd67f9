/*
 * Places and guards the protect mission's units and supplies the mission texts. searchStart picks
 * where a unit's search begins, and nextSearchCell steps it on inside findFreeCell. bomberReach
 * serves the spawn check that holds bombers back.
 */
#include "battle/lane/MissionRules.h"

#include "app/Text3.h"

namespace mission_rules {

Cell searchStart(double columnDraw, uint32_t rowDraw) {
    // A column draw of 0.5 gives 2.5, cut to column 2; a row draw of 7 gives row 2.
    return {static_cast<int32_t>(columnDraw * 3 + 1), static_cast<int32_t>(rowDraw % 3) + 1};
}

Cell nextSearchCell(Cell at) {
    // From a cell inside these bounds, 15 steps visit each cell once and return to the start: (5,
    // 2) leads to (1, 3), and (5, 3) to (1, 1).
    constexpr int32_t kFirstColumn = 1, kLastColumn = 5, kFirstRow = 1, kLastRow = 3;
    if (++at.pX <= kLastColumn) return at;
    at.pX = kFirstColumn;
    if (++at.pY > kLastRow) at.pY = kFirstRow;
    return at;
}

std::optional<int32_t> bomberReach(UnitKind kind) {
    if (kind == UnitKind::LittleBomber) return 1;
    if (kind == UnitKind::OldBomber) return 2;
    return std::nullopt;
}

const char* missionText(int32_t missionType, LangType lang) {
    static constexpr Text3 kTexts[] = {
        {"맵 상에 이미 존재하는 모든 유닛들을 보호하세요.",
         "マップ上にすでに存在する全てのユニットらを保護してください。",
         "Protect all units that are placed first on the map."},
        {"방어 라인을 침입자에게서 사수하세요.", "防御ラインを侵入者から守ってください。",
         "Defense line from invaders."},
        {"모든 매직 스톤을 지키세요.", "すべてのマジックストーンを守ってください。", "Keep all magic stones."},
    };
    // Types count from 1 but the table from 0, so the range is checked before indexing.
    if (missionType < 1 || missionType > 3) return nullptr;
    return kTexts[missionType - 1].in(lang);
}

const char* tileHintText(TileType kind) {
    switch (kind) {
        case TileType::Farm: return "Farm: Food x2";
        case TileType::Flare: return "Volcano: Critical Danger!";
        case TileType::Fence: return "Unable to set Unit";
        default: return nullptr;
    }
}

}  // namespace mission_rules
