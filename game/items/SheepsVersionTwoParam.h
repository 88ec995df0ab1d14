#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Game::Items {

class SheepMove;

// One place of a herd where a sheep may stand; the sheep standing here is its point's child.
struct SheepsVersionTwoParam {
    Engine::Ref<Engine::GameObject> sheepPoint;
    Engine::Ref<Engine::Collider> pointCollider;  // way-impact layer: lines are tested on it
    bool withSheep = false;
    bool isCollided = false;  // on the line of the way handled last
    Engine::Ref<SheepMove> sheep;
};

// Sheep a blast scattered, waiting to come back together.
struct SheepResurrection {
    std::vector<Engine::Ref<SheepMove>> sheepsToResurrection;
    bool due = false;  // its delay ran out; what is left waits for free spots
};

}  // namespace Game::Items
