/*
 * Passes the input system's focus, pause and quit notices on to the component's own subjects from
 * Awake onwards, and polls the back key each Update.
 */
#include "support/MonoEventsBroadcaster.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Core {

void MonoEventsBroadcaster::Awake() {
    Engine::Input& input = GetWorld().GetInput();
    platform_.Add(
        input.ApplicationFocus().Subscribe([this](bool f) { ApplicationFocusChanged.OnNext(f); }));
    platform_.Add(
        input.ApplicationPause().Subscribe([this](bool p) { ApplicationPauseChanged.OnNext(p); }));
    platform_.Add(input.ApplicationQuit().Subscribe([this] { ApplicationQuit.OnNext(); }));
}

void MonoEventsBroadcaster::Update() {
    if (GetWorld().GetInput().GetBackKeyDown()) BackClicked.OnNext();
}

void MonoEventsBroadcaster::OnDestroy() {
    // The handlers capture this, so they must be detached before the component is gone.
    platform_.Dispose();
}

}  // namespace Core
