#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {
class IOwner;
}
namespace Game::Warriors {

// The blast of a rocket: given a centre and the side it goes off for, it kills warriors,
// damages buildings, sets off mines, breaks walls and scatters sheep inside a sphere, as its
// switches say. Each check looks at the colliders within sphereRadius on its own layer, so a
// thing with several colliders in range is hit once per collider.
class CollisionCheckerInSphere : public Engine::Component {
public:
    // --- authored
    int attack = 1;  // levels taken from a building, hit points from a wall
    float sphereRadius = 1.5f;
    // Any of these four turns the building check on; they are not told apart, and a resource
    // is never hit.
    bool isCollisionWithHouse = true;
    bool isCollisionWithTower = true;
    bool isCollisionWithRocketTower = true;
    bool isCollisionWithResources = true;
    bool isCollisionWithWarriors = true;
    // Either turns the item check on.
    bool isCollisionWithWall = true;
    bool isCollisionWithMine = true;
    // When set, the owner's own warriors and buildings are hit too.
    bool canAttackAllPlayers = false;
    bool canAttackSheeps = true;

    // One blast at posForExplosion on behalf of owner (may be null: then nothing is the
    // blast's own).
    void CheckCollisionsInSphere(const glm::vec3& posForExplosion, IOwner* owner);

    IOwner* CurOwner() const { return curOwner_.Get(); }

private:
    bool Hits(const IOwner* owner) const;
    void CheckWarriors(const glm::vec3& center);
    void CheckBuildings(const glm::vec3& center);
    void CheckItems(const glm::vec3& center);
    void CheckSheep(const glm::vec3& center);

    Engine::Ref<IOwner> curOwner_;
};

}  // namespace Game::Warriors
