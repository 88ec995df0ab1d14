#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"

namespace Game::Player {
class AiPlayerController;
}

namespace Game::Player::Behaviors {

// One step of a computer player's plan, a component on the player's own object. It runs from
// StartBehavior until it calls OnComplete.
class Behavior : public Engine::Component {
public:
    virtual void StartBehavior() { completed_ = false; }
    virtual void UpdateBehavior() = 0;

    bool Completed() const { return completed_; }
    // Raised once with the behaviour when it completes.
    Engine::Subject<Behavior*>& Complete() { return complete_; }

protected:
    void Awake() override;
    void OnComplete();
    // The computer player on this object; looked up again when it came after the behaviour.
    AiPlayerController* Ai();

    Engine::Ref<AiPlayerController> aiPlayerController_;
    bool completed_ = false;

private:
    Engine::Subject<Behavior*> complete_;
};

}  // namespace Game::Player::Behaviors
