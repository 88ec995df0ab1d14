#pragma once

#include <memory>

#include "core/ApplicationController.h"
#include "core/installers/SoundInstaller.h"
#include "engine/core/Ref.h"
#include "game/levels/PlayerDataProvider.h"
#include "services/ServicesSettings.h"
#include "services/TolvekWrapper.h"
#include "support/SignalBus.h"

namespace Engine {
class Preferences;
class Resources;
class World;
}  // namespace Engine
namespace Core {
class MonoEventsBroadcaster;
}
namespace Other {
class ChangedConstants;
}

namespace Installers {

// The objects that live for the whole run, made in this order: application options, the events
// broadcaster, the runtime flags, the progress provider, the signal bus; then the services.
class ProjectInstaller {
public:
    ProjectInstaller(Engine::World& world, Engine::Preferences& prefs, Engine::Resources& resources,
                     Tolvek::ServicesSettings servicesSettings);
    ProjectInstaller(const ProjectInstaller&) = delete;
    ProjectInstaller& operator=(const ProjectInstaller&) = delete;
    ~ProjectInstaller();

    // Before InstallBindings; without it sound is recorded.
    void SetSoundOutput(SoundOutput output) { soundOutput_ = std::move(output); }
    void InstallBindings();
    void Initialize();

    Engine::World& World() const { return world_; }
    Engine::Preferences& Prefs() const { return prefs_; }
    Engine::Resources& Resources() const { return resources_; }
    Core::ApplicationController& ApplicationController() { return applicationController_; }
    Core::MonoEventsBroadcaster& Broadcaster() const { return *broadcaster_; }
    Other::ChangedConstants& Constants() const { return *constants_; }
    Game::Player::PlayerDataProvider& PlayerDataProvider() { return playerDataProvider_; }
    Core::SignalBus& SignalBus() { return signalBus_; }
    // After InstallBindings.
    ProjectSound& Sound() { return *sound_; }

private:
    Engine::World& world_;
    Engine::Preferences& prefs_;
    Engine::Resources& resources_;
    Tolvek::ServicesSettings servicesSettings_;
    // What the static services facade forwards to while this installer lives.
    std::unique_ptr<Tolvek::TolvekWrapper::Context, void (*)(Tolvek::TolvekWrapper::Context*)>
        services_ = Tolvek::TolvekWrapper::MakeContext();
    Core::ApplicationController applicationController_;
    Engine::Ref<Core::MonoEventsBroadcaster> broadcaster_;
    Engine::Ref<Other::ChangedConstants> constants_;
    Game::Player::PlayerDataProvider playerDataProvider_;
    Core::SignalBus signalBus_;
    SoundOutput soundOutput_;
    std::unique_ptr<ProjectSound> sound_;
};

}  // namespace Installers
