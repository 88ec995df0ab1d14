/*
 * Forwards name, tag, transform and world queries to the owning object, and reports changes of the
 * enabled flag to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

// Owner, lifecycle flags, list indices and disposables are not copied, so a clone starts its own
// lifecycle.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}
World& Component::GetWorld() const {
    return gameObject_->GetWorld();
}
const std::string& Component::Name() const {
    return gameObject_->Name();
}
const std::string& Component::Tag() const {
    return gameObject_->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    // Before attachment there is no world to notify; just the flag changes.
    if (!gameObject_) return;
    if (enabled)
        gameObject_->GetWorld().ComponentActivated(*this);
    else
        gameObject_->GetWorld().ComponentDeactivated(*this);
}

}  // namespace Engine
