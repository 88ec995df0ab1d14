#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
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
        if (auto found = inactive_.find(&model); found != inactive_.end()) {
            // Oldest returned first; items destroyed elsewhere (with a level, say) are dropped.
            std::deque<Entry>& free = found->second;
            while (!free.empty()) {
                Entry entry = free.front();
                free.pop_front();
                if (!entry.item) continue;
                AddActive(entry);
                entry.item->GetGameObject().SetActive(true);
                return entry.item.Get();
            }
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
        AddActive({Engine::Ref<TContract>(item), &model, item});
        copy.SetActive(true);
        if (Engine::GameObject* parent = poolParent_.Get())
            copy.GetTransform().SetParent(&parent->GetTransform(), false);
        return item;
    }

    // Takes an item back: deactivated and moved under the group object.
    void Despawn(TContract& item) {
        const std::size_t index = FindActive(item);
        if (index == kNone) {
            Engine::Log::Error("Try to despawn item " + item.GetGameObject().Name() +
                               " that doesn't contain in pool.");
            return;
        }
        Entry entry = active_[index];
        RemoveActive(index);
        Engine::GameObject& go = item.GetGameObject();
        go.SetActive(false);
        inactive_[entry.model].push_back(entry);
        if (Engine::GameObject* parent = poolParent_.Get(); parent && go.Parent() != parent)
            go.GetTransform().SetParent(&parent->GetTransform());
    }

    // Untyped return: anything that is not an item handed out by this pool is ignored quietly.
    void Despawn(Engine::Component* component) {
        auto* item = dynamic_cast<TContract*>(component);
        if (item && FindActive(*item) != kNone) Despawn(*item);
    }

    // Takes every handed-out item back at once (the end of a level), newest first.
    void DespawnAll() {
        std::vector<Engine::Ref<TContract>> handedOut;
        handedOut.reserve(active_.size());
        for (auto it = active_.rbegin(); it != active_.rend(); ++it)
            if (it->item) handedOut.push_back(it->item);
        for (auto& ref : handedOut)
            if (TContract* item = ref.Get(); item && FindActive(*item) != kNone) Despawn(*item);
        active_.clear();
        activeIndex_.clear();
        holes_ = 0;
    }

    void Clear() {
        for (auto& e : active_)
            if (auto* item = e.item.Get()) Engine::GameObject::Destroy(item->GetGameObject());
        for (auto& [model, list] : inactive_)
            for (auto& e : list)
                if (auto* item = e.item.Get()) Engine::GameObject::Destroy(item->GetGameObject());
        inactive_.clear();
        active_.clear();
        activeIndex_.clear();
        holes_ = 0;
    }

    std::size_t NumActive() const { return activeIndex_.size() - DeadActive(); }
    std::size_t NumInactive() const {
        std::size_t n = 0;
        for (const auto& [model, list] : inactive_)
            n += static_cast<std::size_t>(
                std::count_if(list.begin(), list.end(), [](const Entry& e) { return e.item; }));
        return n;
    }
    std::size_t NumTotal() const { return NumActive() + NumInactive(); }
    void Resize(int) {}
    void ExpandBy(int) {}
    void ShrinkBy(int) {}
    Engine::GameObject* PoolParent() const { return poolParent_.Get(); }

private:
    // `key` only names the item in the index; it is never followed once `item` reads empty.
    struct Entry {
        Engine::Ref<TContract> item;
        const Engine::GameObject* model = nullptr;
        const TContract* key = nullptr;
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    void AddActive(const Entry& entry) {
        // An address freed by a destroyed item may come back for a new one.
        if (auto old = activeIndex_.find(entry.key); old != activeIndex_.end()) {
            active_[old->second] = Entry{};
            ++holes_;
            activeIndex_.erase(old);
        }
        activeIndex_[entry.key] = active_.size();
        active_.push_back(entry);
    }
    std::size_t FindActive(const TContract& item) const {
        auto it = activeIndex_.find(&item);
        if (it == activeIndex_.end() || active_[it->second].item.Get() != &item) return kNone;
        return it->second;
    }
    // Leaves a hole so the hand-out order stays; holes are squeezed out once they dominate.
    void RemoveActive(std::size_t index) {
        activeIndex_.erase(active_[index].key);
        active_[index] = Entry{};
        if (++holes_ < 64 || holes_ * 2 < active_.size()) return;
        std::erase_if(active_, [](const Entry& e) { return e.key == nullptr; });
        holes_ = 0;
        for (std::size_t i = 0; i < active_.size(); ++i) activeIndex_[active_[i].key] = i;
    }
    std::size_t DeadActive() const {
        std::size_t n = 0;
        for (const auto& [key, index] : activeIndex_)
            if (!active_[index].item) ++n;
        return n;
    }

    Engine::World& world_;
    Injector injector_;
    Engine::Ref<Engine::GameObject> poolParent_;
    Engine::Ref<Engine::GameObject> staging_;
    std::unordered_map<const Engine::GameObject*, std::deque<Entry>> inactive_;
    std::vector<Entry> active_;
    std::unordered_map<const TContract*, std::size_t> activeIndex_;
    std::size_t holes_ = 0;
};

}  // namespace Game::MemoryPools
