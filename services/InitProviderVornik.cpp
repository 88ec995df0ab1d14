#include "services/InitProviderVornik.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "services/VornikApp.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {

void InitProviderVornik::Init() {
    if (waiting_) return;
    GetWorld()
        .GetInput()
        .ApplicationQuit()
        .Subscribe([](Engine::Unit) { VornikApp::OnAppQuit(); })
        .AddTo(Disposables());
    VornikApp::init();
    waiting_ = true;
    // A source that answers at once (a file, none) needs no frame to pass.
    CheckIsVornikInit();
}

void InitProviderVornik::Update() {
    if (waiting_) CheckIsVornikInit();
}

void InitProviderVornik::CheckIsVornikInit() {
    if (!VornikSdk::Vornik::isInitialized()) return;
    waiting_ = false;
    CreateManagers();
    if (OnInited().HasObservers()) OnInited().OnNext();
}

}  // namespace Tolvek
