/*
 * Creates scenes and copies out their root pointers, while the scene keeps ownership.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {

Scene::Scene(World& world, std::string name, int handle, bool dormant)
    : world_(&world), name_(std::move(name)), handle_(handle), dormant_(dormant) {}

// Defined here because deleting the roots needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace Engine
