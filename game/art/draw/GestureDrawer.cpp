/*
 * Hands an active human controller to the gesture marks together with the frame and the context's
 * two clocks.
 */
#include "game/art/draw/GestureDrawer.h"

#include "engine/core/GameObject.h"
#include "game/art/DrawContext.h"

namespace Game::Art {

void GestureDrawer::DrawKind(Player::HumanPlayerController& human, DrawContext& context) {
    if (human.GetGameObject().ActiveInHierarchy())
        marks_.Draw(human, context.frame, context.now, context.gameTime);
}

}  // namespace Game::Art
