#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Game::Warriors {

// One look of a warrior: the material names its renderers show and the animation parameters a
// renderer reads ("Animate", and a count of "Death" triggers).
class WarriorArt : public Engine::Component {
public:
    std::vector<std::string> artRenderer;  // one material name per renderer
    bool hasAnimator = true;
    Engine::Ref<Engine::Collider> collisionWithGroundCol;

    void ActivateAnimation(bool canActivate);
    void ActivateDeathAnimation();
    void SetMaterial(const std::string& playerMaterial);
    void ChangeMaterialColorAlpha(float) {}

    bool Animate() const { return animate_; }
    int DeathTriggers() const { return deathTriggers_; }

private:
    bool animate_ = false;
    int deathTriggers_ = 0;
};

}  // namespace Game::Warriors
