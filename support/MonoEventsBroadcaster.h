#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

namespace Core {

// Turns the platform's application notices into the game's events. The first four are raised
// here; interStartShow and interEndShow are raised by the interstitial flows.
class MonoEventsBroadcaster : public Engine::Component {
public:
    Engine::Subject<bool> ApplicationPauseChanged;
    Engine::Subject<bool> ApplicationFocusChanged;
    Engine::Subject<Engine::Unit> ApplicationQuit;
    Engine::Subject<Engine::Unit> BackClicked;
    Engine::Subject<Engine::Unit> interStartShow;
    Engine::Subject<bool> interEndShow;  // isFromVictory

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::CompositeDisposable platform_;
};

}  // namespace Core
