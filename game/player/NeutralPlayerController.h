#pragma once

#include "game/player/PlayerController.h"

namespace Game::Player {

// The owner of buildings nobody has taken yet; it keeps no level total.
class NeutralPlayerController : public PlayerController {
public:
    Enums::PlayerType PlayerType() const override { return Enums::PlayerType::Neutral; }
};

}  // namespace Game::Player
