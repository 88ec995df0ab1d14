#pragma once

#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/Enums.h"

namespace Game::Houses {
class Building;
}
namespace Game::Player {
class PlayerController;
}

namespace Game::Ways {

// The read-only view of the current level that buildings, ways, players, screens and tutorials
// see through GameController::Level().
class ILevelInfo {
public:
    virtual ~ILevelInfo() = default;
    virtual const Engine::ReadOnlyReactiveProperty<Enums::LevelState>& State() const = 0;
    virtual int LevelIndex() const = 0;
    virtual int DailyLevelIndex() const = 0;
    // Every building of the level, in map order.
    virtual const std::vector<Houses::Building*>& Buildings() const = 0;
    // The human and computer players, the human first; neutral owners are not in it.
    virtual const std::vector<Player::PlayerController*>& Players() const = 0;
};

}  // namespace Game::Ways
