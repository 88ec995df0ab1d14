#pragma once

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

    void Construct(SignalBus& signalBus) { signalBus_ = &signalBus; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SignalBus* signalBus_ = nullptr;
    Engine::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace Core
