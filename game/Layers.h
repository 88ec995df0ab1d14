#pragma once

#include "game/LayerMaskContainer.h"

namespace Game {

// The physics layers of the game's objects.
struct Layers {
    static constexpr int Select = 8;  // buildings' tap colliders
    static constexpr int Ground = 9;
    static constexpr int Obstacle = 10;  // obstacles and buildings' hit colliders block ways
    static constexpr int GameItem = 11;  // mines, walls
    static constexpr int Warrior = 12;
    static constexpr int WayImpact = 13;
    static constexpr int Eraser = 14;
    static constexpr int BulletAim = 15;     // warriors' aim colliders
    static constexpr int FortessSight = 16;  // fortress turrets' triggers and bullets
    static constexpr int TowerBullet = 17;
    // An aim pairs only with what sees it or shoots at it, so nothing else pays for it.
    static constexpr int kAllButShooters = ~((1 << FortessSight) | (1 << TowerBullet));

    static LayerMaskContainer::Masks Masks() {
        LayerMaskContainer::Masks m;
        m.selectLayer = 1 << Select;
        m.groundLayer = 1 << Ground;
        m.obstacleLayer = 1 << Obstacle;
        m.gameItemLayer = 1 << GameItem;
        m.warriorLayer = 1 << Warrior;
        m.wayImpactLayer = 1 << WayImpact;
        m.eraserLayer = 1 << Eraser;
        return m;
    }
};

}  // namespace Game
