#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Disposable.h"

namespace Engine {

class Scene;

namespace detail {
// Its address names a type for the component lookup cache.
template <class T>
inline constexpr char kComponentTypeKey = 0;
}  // namespace detail

// A node of a scene: name, tag, layer, active flag, a Transform, components and children.
// Created through World::CreateGameObject (or GameObject::Create); owned by its parent or scene.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // A new root object in the current world's active scene, or a child of parent.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Deep copy of original's tree with its components, under parent (or at the root of the
    // active scene). Refs inside the copy that pointed into original's tree point into the copy.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // First active object with this name in any loaded scene, or nullptr.
    static GameObject* Find(std::string_view name);
    // Marks for destruction at the end of the frame.
    static void Destroy(GameObject& object);
    static void Destroy(Component& component);

    World& GetWorld() const { return *world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True from Destroy until the object is gone.
    bool IsDestroying() const { return destroying_; }

    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_[index]; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // On this object or the nearest ancestor.
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // This object and its descendants, depth first; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    CompositeDisposable& Disposables() { return disposables_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    static std::unique_ptr<GameObject> CloneNode(const GameObject& original, GameObject* parent,
                                                 detail::RefRemapContext& context);
    void SetParentInternal(GameObject* parent);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    void ForgetComponentLookups() const { componentLookups_.clear(); }

    World* world_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    CompositeDisposable disposables_;
    // GetComponent answers (misses too) by type until the component list changes: contact
    // handlers ask for every contact, and a failed dynamic_cast walks the whole hierarchy.
    mutable std::vector<std::pair<const void*, void*>> componentLookups_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    if constexpr (std::is_copy_constructible_v<T>)
        component->cloner_ = [](const Component& c) -> Component* {
            return new T(static_cast<const T&>(c));
        };
    AttachComponent(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    const void* key = &detail::kComponentTypeKey<std::remove_cv_t<T>>;
    for (const auto& [k, found] : componentLookups_)
        if (k == key) return static_cast<T*>(found);
    T* result = nullptr;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                result = t;
                break;
            }
    componentLookups_.emplace_back(key, const_cast<std::remove_cv_t<T>*>(result));
    return result;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace Engine
