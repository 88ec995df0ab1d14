/*
 * Keeps a base speed and a map of holds, and writes the smallest of them to the world after every
 * change.
 */
#include "support/TimeScaleOwner.h"

#include <algorithm>

#include "engine/core/World.h"

namespace Core {

TimeScaleOwner::TimeScaleOwner(Engine::World& world) : world_(world) {
    base_ = world_.GetTime().TimeScale();
}

TimeScaleOwner::~TimeScaleOwner() {
    *alive_ = false;
}

Engine::Disposable TimeScaleOwner::Hold(float scale) {
    const int id = nextId_++;
    (*holds_)[id] = std::max(0.0f, scale);
    Apply();
    // The handle may outlive the owner, so it shares alive_ and tests it before touching holds_
    // through this. A second dispose erases nothing and stops there.
    return Engine::Disposable([this, id, alive = alive_] {
        if (!*alive || holds_->erase(id) == 0) return;
        Apply();
    });
}

void TimeScaleOwner::SetBaseScale(float scale) {
    base_ = std::max(0.0f, scale);
    Apply();
}

float TimeScaleOwner::Current() const {
    float scale = base_;
    // With base 2 and holds 0.5 and 0 the result is 0; releasing the 0 gives 0.5.
    for (const auto& [id, s] : *holds_) scale = std::min(scale, s);
    return scale;
}

void TimeScaleOwner::Apply() {
    world_.GetTime().SetTimeScale(Current());
}

}  // namespace Core
