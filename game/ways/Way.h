#pragma once

#include "engine/core/Component.h"

namespace Game::Houses {
class SelectableBuilding;
}

namespace Game::Ways {

// What both kinds of way answer: removal of one side or of the whole way.
class Way : public Engine::Component {
public:
    virtual void DestroyWayFrom(Houses::SelectableBuilding& destroyer) {}
    virtual void DestroyWay() = 0;
};

}  // namespace Game::Ways
