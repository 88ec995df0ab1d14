/*
 * Injects services in one walk over the tree: a component's hooks follow its own Construct, before
 * later components have been constructed.
 */
#include "game/levels/MapInjection.h"

#include "engine/core/GameObject.h"

namespace Game::Levels {

void InjectionContext::InjectInto(Engine::GameObject& root) const {
    for (Engine::Component* component : root.GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* constructable = dynamic_cast<IConstructable*>(component))
            constructable->Construct(*this);
        for (const Hook& hook : hooks_) hook(*component, *this);
    }
}

}  // namespace Game::Levels
