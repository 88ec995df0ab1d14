/*
 * Keeps the animation flag, death count and material names of a warrior's look, and switches its
 * ground collider along with them.
 */
#include "game/warriors/WarriorArt.h"

#include "engine/physics/Collider.h"

namespace Game::Warriors {

void WarriorArt::ActivateAnimation(bool canActivate) {
    // The collider comes back on even when canActivate is false.
    if (auto* c = collisionWithGroundCol.Get()) c->SetEnabled(true);
    if (hasAnimator) animate_ = canActivate;
}

void WarriorArt::ActivateDeathAnimation() {
    if (auto* c = collisionWithGroundCol.Get()) c->SetEnabled(false);
    if (hasAnimator) ++deathTriggers_;
}

void WarriorArt::SetMaterial(const std::string& playerMaterial) {
    for (std::string& m : artRenderer) m = playerMaterial;
}

}  // namespace Game::Warriors
