#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Game::Levels {

class InjectionContext;

// A map component that takes its services when its map is instantiated.
class IConstructable {
public:
    virtual ~IConstructable() = default;
    virtual void Construct(const InjectionContext& context) = 0;
};

// The services a map's components may ask for, filled by the composition root. Services are
// not owned and must outlive the maps built with them.
class InjectionContext {
public:
    // Runs for every component of an instantiated map, after the Construct calls.
    using Hook = std::function<void(Engine::Component&, const InjectionContext&)>;

    template <class T>
    void Bind(T& service) {
        services_[std::type_index(typeid(T))] = [&service]() -> void* { return &service; };
    }
    // For a service that exists only once the composition is up: asked for on each Get.
    template <class T>
    void BindSource(std::function<T*()> source) {
        services_[std::type_index(typeid(T))] = [source = std::move(source)]() -> void* {
            return source();
        };
    }
    // The bound service, or nullptr.
    template <class T>
    T* Get() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second());
    }
    void AddHook(Hook hook) { hooks_.push_back(std::move(hook)); }

    // Every component under root, inactive ones included.
    void InjectInto(Engine::GameObject& root) const;

private:
    std::unordered_map<std::type_index, std::function<void*()>> services_;
    std::vector<Hook> hooks_;
};

}  // namespace Game::Levels
