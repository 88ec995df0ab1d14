#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "game/art/KindDrawer.h"

namespace Engine {
class RenderLibrary;
}

namespace Game::Art {

// Draw order between kinds; kinds on one layer keep scene order.
enum class DrawLayer {
    Environment = 0,
    Buildings = 10,
    AuthoredBuildings = 20,
    Warriors = 30,
    Ways = 40,
    Trails = 50,
    RocketPaths = 60,
    Obstacles = 70,
    Items = 80,
    Effects = 110,
    Renderers = 120,
};

// Which drawer takes which component. A component goes to the first registered kind it is
// (register a derived kind before its base); what each concrete type resolves to is found
// once and remembered.
class DrawRegistry {
public:
    explicit DrawRegistry(const Engine::RenderLibrary& library) : library_(library) {}

    template <class T, class D>
    void Add(DrawLayer layer) {
        static_assert(std::is_base_of_v<Engine::Component, T>);
        std::unique_ptr<IKindDrawer> drawer;
        if constexpr (std::is_constructible_v<D, const Engine::RenderLibrary&>)
            drawer = std::make_unique<D>(library_);
        else
            drawer = std::make_unique<D>();
        kinds_.push_back({[](Engine::Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
                          static_cast<int>(layer), std::move(drawer)});
    }

    struct Kind {
        bool (*matches)(Engine::Component&);
        int layer;
        std::unique_ptr<IKindDrawer> drawer;
    };
    // The kind's index, or -1 when nothing draws this component.
    int Resolve(Engine::Component& component);
    Kind& At(int index) { return kinds_[static_cast<std::size_t>(index)]; }
    std::size_t Size() const { return kinds_.size(); }
    const Engine::RenderLibrary& Library() const { return library_; }

private:
    const Engine::RenderLibrary& library_;
    std::vector<Kind> kinds_;
    std::unordered_map<std::type_index, int> resolved_;
};

// Fills the registry with every kind the game draws (game/art/DrawKinds.cpp).
void RegisterDrawKinds(DrawRegistry& registry);

}  // namespace Game::Art
