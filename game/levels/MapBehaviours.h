#pragma once

namespace Engine {
class GameObject;
}

namespace Game::Levels {

// Gives a built map tree its behaviour components: each authored side gets its player
// controller and each authored building of a kind the game plays gets its building component,
// both filled from the authored record. Runs on templates, before anything wakes.
void AttachBehaviours(Engine::GameObject& mapRoot);

}  // namespace Game::Levels
