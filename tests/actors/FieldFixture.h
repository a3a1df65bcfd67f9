#pragma once

#include "actors/bullet/BulletSprite.h"
#include "actors/field/FieldTile.h"
#include "tests/actors/FakeField.h"
#include "tests/actors/UnitFixture.h"

// A lane battle field on the units' 960 x 540 screen: the fake battle's grid and layer on stage,
// units placed on tiles, projectiles launched from tiles, and the battle's frame step.
class FieldFixture : public UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        field.buildGrid(kScale);
        scene->addChild(field.layer);
    }

    FieldTile* tile(int32_t column, int32_t row) { return field.returnTileWith_pXpY(column, row); }

    // A unit of the kind fully appeared on a tile, in its side's list.
    UnitSprite* place(UnitKind kind, bool isParty, int32_t column, int32_t row) {
        UnitSprite* u = unit(kind, BtType::Lane, &field, isParty);
        u->fadeToFull(0);
        u->curTile = tile(column, row);
        u->lineY = row;
        u->setPosition(u->curTile->getPosition());
        field.layer->addChild(u, 1);
        (isParty ? field.mine : field.enemies).pushBack(u);
        return u;
    }

    // A projectile launched from a tile's centre and handed to the battle.
    BulletSprite* shoot(BulletKind kind, bool isParty, int32_t column, int32_t row, int32_t range,
                        UnitTier tier = UnitTier::Normal) {
        FieldTile* from = tile(column, row);
        BulletSprite* b = BulletSprite::create(&field, kind, tier, 0, isParty, from, from->getPosition(), 0, range);
        if (b) field.addBullet(b);
        return b;
    }

    // One battle frame: the engine's actions run, then, as the battle does, the first finished
    // projectile is removed (and nothing else happens that frame) or every projectile steps.
    void battleFrame() {
        frames(1);
        for (std::size_t i = 0; i < field.bullets.size(); ++i) {
            BulletSprite* b = field.bullets.at(i);
            if (b->is_Dead) {
                b->removeFromParent();
                field.bullets.erase(i);
                return;
            }
        }
        for (std::size_t i = 0; i < field.bullets.size(); ++i) {
            BulletSprite* b = field.bullets.at(i);
            b->doAction(1.0f / 60.0f, b->pos_Dst);
        }
    }
    void battleFrames(int n) {
        for (int i = 0; i < n; ++i) battleFrame();
    }
    // Frames until the projectile has been removed; false when it is still there after `limit`.
    bool flyUntilGone(const BulletSprite* b, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (!field.bullets.contains(b)) return true;
            battleFrame();
        }
        return !field.bullets.contains(b);
    }

    FakeField field;
};
