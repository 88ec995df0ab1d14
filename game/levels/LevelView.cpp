/*
 * Collects the parts of a map that play works with and swaps its scenery and obstacle looks.
 * Gather fills allBuildings and envoirement from the object tree, and ChangeEnvoirement then
 * replaces the object Gather found. The obstacle methods hand their arguments to the containers
 * that are still referenced.
 */
#include "game/levels/LevelView.h"

#include "engine/core/GameObject.h"

namespace Game::Levels {

Engine::GameObject* FindEnvironmentObject(Engine::GameObject& root) {
    if (root.Name() == LevelView::kEnvironmentName) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i)
        if (Engine::GameObject* found = FindEnvironmentObject(root.Child(i))) return found;
    return nullptr;
}

void LevelView::Gather() {
    allBuildings.clear();
    // By active flags up to the view: while the view wakes, its children may not be marked
    // active in the hierarchy yet.
    Engine::GameObject& view = GetGameObject();
    for (AuthoredBuilding* building : view.GetComponentsInChildren<AuthoredBuilding>(true)) {
        bool active = true;
        // The walk stops below the view, so the view's own flag is not tested. A building switched
        // on inside a switched-off group is left out.
        for (Engine::GameObject* o = &building->GetGameObject(); o && o != &view; o = o->Parent())
            active = active && o->ActiveSelf();
        if (active) allBuildings.emplace_back(building);
    }
    envoirement.Reset(FindEnvironmentObject(GetGameObject()));
}

void LevelView::ChangeEnvoirement(const Engine::GameObject* newEnvoirement) {
    // newEnvoirement must not be the current scenery object, since that one is destroyed before
    // the copy is made.
    if (Engine::GameObject* current = envoirement.Get()) Engine::GameObject::Destroy(*current);
    envoirement.Reset();
    if (newEnvoirement)
        envoirement.Reset(&Engine::GameObject::Instantiate(*newEnvoirement, &GetGameObject()));
}

void LevelView::ChangeObstacleMesh(const std::string& bigMesh, const std::string& smallMesh) {
    for (auto& container : obstacleContainers)
        if (container) container->ChangeObstacles(bigMesh, smallMesh);
}

void LevelView::ChangeObstacleMaterial(const std::string& newMaterial) {
    for (auto& container : obstacleContainers)
        if (container) container->ChangeObstacleMaterial(newMaterial);
}

}  // namespace Game::Levels
