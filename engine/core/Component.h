#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/reactive/Disposable.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Collider;

// Behaviour attached to a GameObject. Lifecycle, in order: Awake (when its object is first
// active), OnEnable, Start (before its first Update, at the start of the next frame), then per
// physics step FixedUpdate, per frame Update and LateUpdate; OnDisable when it or its object
// stops being active; OnDestroy when destroyed. An object marked for destruction gets no more
// per-frame calls. Override only what is needed: a phase left at the base is never called again.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    World& GetWorld() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return enableDelivered_; }

    // Subscriptions that end when this component is destroyed.
    CompositeDisposable& Disposables() {
        if (!disposables_) disposables_ = std::make_unique<CompositeDisposable>();
        return *disposables_;
    }

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { unusedPhases_ |= kUpdate; }
    virtual void FixedUpdate() { unusedPhases_ |= kFixedUpdate; }
    virtual void LateUpdate() { unusedPhases_ |= kLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics contacts, delivered to the components of both objects.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentLists;

    enum Phase : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enableDelivered_ = false;
    bool destroyed_ = false;
    bool objectDestroying_ = false;  // mirrors the object's flag, read in the hot loop
    uint8_t unusedPhases_ = 0;
    int listIndex_[3] = {-1, -1, -1};
    std::unique_ptr<CompositeDisposable> disposables_;  // made on first use: most never need one
    // Lets a GameObject copy a component of the exact derived type when instantiating.
    Component* (*cloner_)(const Component&) = nullptr;
};

}  // namespace Engine
