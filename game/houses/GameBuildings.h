#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Ways {
class WayPath;
}

namespace Game::Houses {

// Kept for old maps; nothing refers to it.
class GameBuildings : public Engine::Component {
public:
    Engine::Ref<Ways::WayPath> createdWaysPath;
    virtual bool IsSpecial() const { return false; }
    virtual bool IsAttackHouse() const { return false; }
    virtual bool IsDefenseHouse() const { return false; }
};

}  // namespace Game::Houses
