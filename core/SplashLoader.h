#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"

namespace Core {

class SignalBus;

// The first scene's one job: wait for the services, load the game and UI scenes side by side,
// go away and announce the start of the game, once.
class SplashLoader : public Engine::Component {
public:
    SplashLoader() = default;
    SplashLoader(const SplashLoader&) = delete;

    // onServicesReady runs once the services are up, before the game scene loads.
    void Construct(SignalBus& signalBus, std::function<void()> onServicesReady = {}) {
        signalBus_ = &signalBus;
        onServicesReady_ = std::move(onServicesReady);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SignalBus* signalBus_ = nullptr;
    std::function<void()> onServicesReady_;
    Engine::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace Core
