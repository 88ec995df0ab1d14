/*
 * Turns a component into an index into kinds_, scanning once per concrete type; Add does not clear
 * the cache, so registration comes first.
 */
#include "game/art/DrawRegistry.h"

namespace Game::Art {

int DrawRegistry::Resolve(Engine::Component& component) {
    const std::type_index type(typeid(component));
    if (auto it = resolved_.find(type); it != resolved_.end()) return it->second;
    int found = -1;
    for (std::size_t i = 0; i < kinds_.size() && found < 0; ++i)
        if (kinds_[i].matches(component)) found = static_cast<int>(i);
    // Misses are stored as -1 too, sparing undrawn types a rescan.
    resolved_.emplace(type, found);
    return found;
}

}  // namespace Game::Art
