#pragma once

#include <cstddef>

#include "engine/RefVector.h"

class BulletSprite;

// The projectiles of a battle.
class FieldShots {
public:
    // At most this many projectiles fly at once; shooting skills and splits stop there (a spent
    // port's bolt is let through).
    static constexpr std::size_t kMaxBullets = 250;

    FieldShots() = default;
    FieldShots(const FieldShots&) = delete;
    FieldShots& operator=(const FieldShots&) = delete;

    // The projectiles in flight, in the order the battle steps them.
    virtual const eng::RefVector<BulletSprite>& getBulletArray() const = 0;
    // Appends a new projectile to the list and adds it to the battle layer at its depth
    // (1600 - y / (4 x screen scale)). Refuses (false, logged) when kMaxBullets fly already;
    // a projectile appended during the battle's walk is first stepped in the next frame.
    virtual bool addBullet(BulletSprite* bullet) = 0;

protected:
    ~FieldShots() = default;
};
