#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/player/PlayerController.h"

// Shared by the front ends' test probes: what is on screen, and whose it is.
namespace App {

// Every object of the loaded scenes that is active in its hierarchy, parents first.
inline void ForEachActive(Engine::World& world,
                          const std::function<void(Engine::GameObject&)>& visit) {
    std::function<void(Engine::GameObject&)> walk = [&](Engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        visit(o);
        for (std::size_t i = 0; i < o.ChildCount(); ++i) walk(o.Child(i));
    };
    for (Engine::Scene* scene : world.LoadedScenes())
        for (Engine::GameObject* root : scene->RootObjects()) walk(*root);
}

// The owner as the probes' readers name it.
inline const char* OwnerKind(const Game::IOwner* owner) {
    if (!owner) return "none";
    switch (owner->PlayerType()) {
        case Enums::PlayerType::Player:
            return "human";
        case Enums::PlayerType::AI:
            return "computer";
        case Enums::PlayerType::Neutral:
            break;
    }
    return "neutral";
}

}  // namespace App
