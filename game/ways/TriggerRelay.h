#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game::Ways {

// Forwards the trigger contacts of a child collider's object to a component further up (a
// building's hit collider, the eraser's visible part), which gets them as its own.
class TriggerRelay : public Engine::Component {
public:
    TriggerRelay() = default;
    explicit TriggerRelay(Engine::Component& target) : target_(&target) {}
    void SetTarget(Engine::Component* target) { target_.Reset(target); }
    Engine::Component* Target() const { return target_.Get(); }

    void OnTriggerEnter(Engine::Collider& other) override {
        if (auto* t = target_.Get(); t && t->IsActiveAndEnabled()) t->OnTriggerEnter(other);
    }
    void OnTriggerExit(Engine::Collider& other) override {
        if (auto* t = target_.Get(); t && t->IsActiveAndEnabled()) t->OnTriggerExit(other);
    }

private:
    Engine::Ref<Engine::Component> target_;
};

}  // namespace Game::Ways
