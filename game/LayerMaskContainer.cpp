/*
 * Keeps one shared container: Instance() creates it on demand, Awake records the first and
 * destroys a later one's object, and a reset function is registered during static initialisation.
 */
#include "game/LayerMaskContainer.h"
#include "engine/core/ProcessState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Game {

LayerMaskContainer& LayerMaskContainer::Instance() {
    if (!instance_) {
        auto& object = Engine::World::Current().CreateGameObject("LayerMaskContainer");
        auto& container = object.AddComponent<LayerMaskContainer>();
        instance_.Reset(&container);  // also when the current scene's objects start inactive
    }
    return *instance_;
}

void LayerMaskContainer::Awake() {
    if (instance_ && instance_.Get() != this) {
        Engine::GameObject::Destroy(GetGameObject());
        return;
    }
    instance_.Reset(this);
}

void LayerMaskContainer::OnDestroy() {
    // Only the recorded container clears the reference; a duplicate on its way out leaves the
    // first in place.
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace Game

namespace {
const bool kProcessStateRegistered =
    Engine::ProcessState::Register(&Game::LayerMaskContainer::ResetInstance);
}  // namespace
