#pragma once

#include <map>
#include <memory>

#include "engine/reactive/Disposable.h"

namespace Engine {
class World;
}

namespace Core {

// The one writer of the world's time scale. Screens that slow or stop the game take a hold
// and release it; the slowest hold wins, and with none the player's own speed runs. So the
// ad break ending never undoes a pause or a tutorial popup that came meanwhile.
class TimeScaleOwner {
public:
    explicit TimeScaleOwner(Engine::World& world);
    TimeScaleOwner(const TimeScaleOwner&) = delete;
    TimeScaleOwner& operator=(const TimeScaleOwner&) = delete;
    ~TimeScaleOwner();

    // Disposing the result releases the hold (once; later disposes do nothing).
    Engine::Disposable Hold(float scale);
    void SetBaseScale(float scale);
    float BaseScale() const { return base_; }
    float Current() const;
    std::size_t HoldCount() const { return holds_->size(); }

private:
    void Apply();

    Engine::World& world_;
    float base_ = 1.0f;
    int nextId_ = 0;
    std::shared_ptr<std::map<int, float>> holds_ = std::make_shared<std::map<int, float>>();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core
