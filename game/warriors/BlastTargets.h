#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace Game::Warriors {

// What a rocket blast asks of the map items and the sheep herd. The blast finds these on the
// colliders in its sphere; the items and the herd implement them.

// A mine set off by a blast: it goes off without a warrior to blame.
class IBlastMine {
public:
    virtual ~IBlastMine() = default;
    virtual void DestroyMine() = 0;
};

// A destructible wall: a blast takes hit points off it.
class IBlastWall {
public:
    virtual ~IBlastWall() = default;
    virtual void GetDamage(int damage) = 0;
};

// One sheep, found on the first child of a collider on the way-impact layer.
class IBlastSheep {
public:
    virtual ~IBlastSheep() = default;
    // Scatters the sheep away from the blast.
    virtual void DestroySheep(const glm::vec3& explosionCenter) = 0;
};

// A herd, found on a collider on the eraser layer: told which of its sheep a blast scattered.
class IBlastHerd {
public:
    virtual ~IBlastHerd() = default;
    virtual void DeleteSheepsFromPoints(const std::vector<IBlastSheep*>& sheepsToDelete) = 0;
};

}  // namespace Game::Warriors
