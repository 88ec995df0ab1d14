#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Game::MemoryPools {

// Reuses scene objects made from several models: each item is an instance of one model with a
// TContract component on its root. Items live under one group object that survives scene
// changes. An item is handed out again only for the model it was made from.
template <class TContract>
class GenericPool {
public:
    // Called on every new instance before it is activated: the place to run Construct().
    using Injector = std::function<void(Engine::GameObject&)>;

    GenericPool(Engine::World& world, Injector injector, const std::string& parentName)
        : world_(world), injector_(std::move(injector)) {
        Engine::GameObject& parent =
            world.CreateGameObject(parentName.empty() ? "Pool" : parentName);
        world.DontDestroyOnLoad(parent);
        poolParent_ = parent;
    }
    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;

    // A reusable item of this model, or a new instance under the group object; active.
    TContract* Spawn(const Engine::GameObject& model) {
        Prune();
        for (std::size_t i = 0; i < inactive_.size(); ++i) {
            if (inactive_[i].model != &model) continue;
            Entry entry = inactive_[i];
            inactive_.erase(inactive_.begin() + static_cast<std::ptrdiff_t>(i));
            active_.push_back(entry);
            entry.item->GetGameObject().SetActive(true);
            return entry.item.Get();
        }
        // Made where nothing runs, injected, then woken under the group object.
        if (!staging_) staging_ = world_.CreateTemplate("PoolStaging");
        Engine::GameObject& copy = Engine::GameObject::Instantiate(model, staging_.Get());
        auto* item = copy.GetComponent<TContract>();
        if (!item) {
            Engine::Log::Error("GenericPool: model '" + model.Name() + "' has no pooled component");
            Engine::GameObject::Destroy(copy);
            return nullptr;
        }
        if (injector_) injector_(copy);
        active_.push_back({Engine::Ref<TContract>(item), &model});
        copy.SetActive(true);
        if (Engine::GameObject* parent = poolParent_.Get())
            copy.GetTransform().SetParent(&parent->GetTransform(), false);
        return item;
    }

    // Takes an item back: deactivated and moved under the group object.
    void Despawn(TContract& item) {
        auto it = Find(active_, item);
        if (it == active_.end()) {
            Engine::Log::Error("Try to despawn item " + item.GetGameObject().Name() +
                               " that doesn't contain in pool.");
            return;
        }
        Entry entry = *it;
        active_.erase(it);
        Engine::GameObject& go = item.GetGameObject();
        go.SetActive(false);
        inactive_.push_back(entry);
        if (Engine::GameObject* parent = poolParent_.Get(); parent && go.Parent() != parent)
            go.GetTransform().SetParent(&parent->GetTransform());
    }

    // Untyped return: anything that is not an item handed out by this pool is ignored quietly.
    void Despawn(Engine::Component* component) {
        auto* item = dynamic_cast<TContract*>(component);
        if (item && Find(active_, *item) != active_.end()) Despawn(*item);
    }

    // Takes every handed-out item back at once (the end of a level).
    void DespawnAll() {
        Prune();
        while (!active_.empty()) Despawn(*active_.back().item);
    }

    void Clear() {
        for (auto* list : {&inactive_, &active_})
            for (auto& e : *list)
                if (auto* item = e.item.Get()) Engine::GameObject::Destroy(item->GetGameObject());
        inactive_.clear();
        active_.clear();
    }

    std::size_t NumActive() const { return CountLive(active_); }
    std::size_t NumInactive() const { return CountLive(inactive_); }
    std::size_t NumTotal() const { return NumActive() + NumInactive(); }
    void Resize(int) {}
    void ExpandBy(int) {}
    void ShrinkBy(int) {}
    Engine::GameObject* PoolParent() const { return poolParent_.Get(); }

private:
    struct Entry {
        Engine::Ref<TContract> item;
        const Engine::GameObject* model;
    };

    static typename std::vector<Entry>::iterator Find(std::vector<Entry>& list, TContract& item) {
        return std::find_if(list.begin(), list.end(),
                            [&](const Entry& e) { return e.item.Get() == &item; });
    }
    static std::size_t CountLive(const std::vector<Entry>& list) {
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const Entry& e) { return e.item; }));
    }
    // Items destroyed elsewhere (with a level, say) are forgotten.
    void Prune() {
        std::erase_if(inactive_, [](const Entry& e) { return !e.item; });
        std::erase_if(active_, [](const Entry& e) { return !e.item; });
    }

    Engine::World& world_;
    Injector injector_;
    Engine::Ref<Engine::GameObject> poolParent_;
    Engine::Ref<Engine::GameObject> staging_;
    std::vector<Entry> inactive_;
    std::vector<Entry> active_;
};

}  // namespace Game::MemoryPools
