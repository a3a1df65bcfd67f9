#pragma once

#include <cstdint>

#include "engine/Ref.h"

// One tile cell: an absolute cell of a stage layout, or an offset in a blast pattern.
class DataTile final : public eng::Ref {
public:
    static DataTile* create(int32_t tileType, int32_t pX, int32_t pY);

    int32_t tileType = 0;  // TileType: 1 farm, 2 flare, 3 fence; 0 in blast patterns
    int32_t pX = 0;
    int32_t pY = 0;

private:
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&...);
    DataTile() = default;
    ~DataTile() override = default;
    bool init(int32_t type, int32_t x, int32_t y);
};
