#include "services/InitProviderMock.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "services/VornikApp.h"

namespace Tolvek {

void InitProviderMock::Init() {
    // Fake ads are awaited too: quitting must end that wait as it does for real ones.
    GetWorld()
        .GetInput()
        .ApplicationQuit()
        .Subscribe([](Engine::Unit) { VornikApp::OnAppQuit(); })
        .AddTo(Disposables());
    CreateManagers();
    if (OnInited().HasObservers()) OnInited().OnNext();
}

}  // namespace Tolvek
