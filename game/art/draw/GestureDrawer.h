#pragma once

#include "game/art/GestureMarks.h"
#include "game/art/KindDrawer.h"
#include "game/player/HumanPlayerController.h"

namespace Game::Art {

// The rings and cut bursts of the player's own gesture.
class GestureDrawer : public KindDrawer<Player::HumanPlayerController> {
protected:
    void DrawKind(Player::HumanPlayerController& human, DrawContext& context) override;

private:
    GestureMarks marks_;
};

}  // namespace Game::Art
