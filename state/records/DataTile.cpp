/*
 * Builds autoreleased tile cells, with init copying the type and both coordinates in without range
 * checks.
 */
#include "state/records/DataTile.h"

DataTile* DataTile::create(int32_t tileType, int32_t pX, int32_t pY) {
    return eng::createAutoreleased<DataTile>(tileType, pX, pY);
}

bool DataTile::init(int32_t type, int32_t x, int32_t y) {
    tileType = type;
    pX = x;
    pY = y;
    return true;
}
