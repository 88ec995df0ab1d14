/*
 * Carries the game from the splash scene to the running game in one coroutine started by the
 * component. StartUp takes its callback and token by value, because the component is destroyed
 * while the coroutine is still suspended; the world and signal bus are references and must outlive
 * it. Construct has to run before Start, which otherwise logs an error and starts nothing.
 */
#include "core/SplashLoader.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "engine/util/Log.h"
#include "game/signals/GameStartSignal.h"
#include "services/TolvekWrapper.h"
#include "services/connectivity/InternetAccessibility.h"
#include "support/SignalBus.h"

namespace Core {
namespace {

constexpr const char* kSplash = "Splash";
constexpr const char* kGame = "Game";
constexpr const char* kUi = "UI";

// Runs beyond the loader's own life: the splash scene goes away half way through.
Engine::Flow StartUp(Engine::World& world, SignalBus& signalBus,
                     std::function<void()> onServicesReady, Engine::CancellationToken token) {
    co_await Engine::WaitUntil(
        world, [] { return Tolvek::TolvekWrapper::IsInited(); }, token);
    if (onServicesReady) onServicesReady();
    if (auto net = Tolvek::TolvekWrapper::InternetAccessibility())
        net->CheckInternetConnection().Forget();

    world.LoadScene(kGame, Engine::LoadSceneMode::Additive);
    world.LoadScene(kUi, Engine::LoadSceneMode::Additive);
    co_await Engine::NextFrame(world, token);  // both scenes have woken

    if (Engine::Scene* splash = world.GetSceneByName(kSplash)) world.UnloadScene(*splash);
    // No token here: unloading the splash scene destroys the loader, whose OnDestroy cancels the
    // token, and a wait tied to it could end before the start signal is fired.
    co_await Engine::NextFrame(world);  // gone at the end of the last frame
    if (Engine::Scene* game = world.GetSceneByName(kGame)) world.SetActiveScene(*game);
    signalBus.Fire<Game::Signals::GameStartSignal>();
}

}  // namespace

void SplashLoader::Start() {
    if (!signalBus_) {
        Engine::Log::Error("SplashLoader: no signal bus was given; the game cannot start");
        return;
    }
    StartUp(GetWorld(), *signalBus_, onServicesReady_, cancellationTokenSource_.Token());
}

void SplashLoader::OnDestroy() {
    cancellationTokenSource_.Cancel();
}

}  // namespace Core
