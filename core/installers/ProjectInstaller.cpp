/*
 * Sets up the objects that outlast single scenes and starts the services. The constructor points
 * the static services facade at this installer's context, InstallBindings makes the broadcaster,
 * constants and sound, and Initialize starts the controllers and, last, the services. Config
 * defaults are passed as functions, because the services are not started until Initialize and the
 * fallback has to serve until then.
 */
#include "core/installers/ProjectInstaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"
#include "game/levels/ChangedConstants.h"
#include "game/signals/GameStartSignal.h"
#include "services/TolvekWrapper.h"
#include "services/VornikApp.h"
#include "services/config/ConfigManager.h"
#include "support/MonoEventsBroadcaster.h"

namespace Installers {
namespace {

constexpr const char* kBroadcasterPath = "Prefabs/MonoEventsBroadcaster";

// The remote configuration's default for a setting, once the services are up.
int ConfigDefault(int Tolvek::TolvekGameConfig::*field, int fallback) {
    auto manager = Tolvek::TolvekWrapper::ConfigManager();
    // Checked on each call, so the same setting gives the fallback before the services are up and
    // the configured value afterwards.
    if (!manager || !Tolvek::TolvekWrapper::IsInited()) return fallback;
    return (*manager->GetConfig()).*field;
}

}  // namespace

ProjectInstaller::ProjectInstaller(Engine::World& world, Engine::Preferences& prefs,
                                   Engine::Resources& resources,
                                   Tolvek::ServicesSettings servicesSettings)
    : world_(world),
      prefs_(prefs),
      resources_(resources),
      servicesSettings_(std::move(servicesSettings)),
      applicationController_(world),
      playerDataProvider_(prefs) {
    Tolvek::TolvekWrapper::Use(services_.get());
}

ProjectInstaller::~ProjectInstaller() {
    // The destructor body runs before the members are destroyed, so the facade lets go of the
    // context while it still exists.
    Tolvek::TolvekWrapper::Use(nullptr);
}

void ProjectInstaller::InstallBindings() {
    resources_.RegisterTemplate(kBroadcasterPath, [](Engine::GameObject& root) {
        root.AddComponent<Core::MonoEventsBroadcaster>();
    });
    // Either path must end with a component: if no template loads, a bare object is created, and
    // the check below adds the component where it is lacking.
    Engine::GameObject* model = resources_.LoadTemplate(kBroadcasterPath);
    Engine::GameObject& broadcasterObject = model
                                                ? Engine::GameObject::Instantiate(*model)
                                                : world_.CreateGameObject("MonoEventsBroadcaster");
    auto* broadcaster = broadcasterObject.GetComponent<Core::MonoEventsBroadcaster>();
    if (!broadcaster) broadcaster = &broadcasterObject.AddComponent<Core::MonoEventsBroadcaster>();
    world_.DontDestroyOnLoad(broadcasterObject);
    broadcaster_ = *broadcaster;

    Engine::GameObject& constantsObject = world_.CreateGameObject("ChangedConstants");
    world_.DontDestroyOnLoad(constantsObject);
    auto& constants = constantsObject.AddComponent<Other::ChangedConstants>();
    constants.Construct(
        prefs_,
        {[] { return ConfigDefault(&Tolvek::TolvekGameConfig::settings_music_default_value, 1); },
         [] { return ConfigDefault(&Tolvek::TolvekGameConfig::settings_sound_default_value, 1); }});
    constants_ = constants;

    signalBus_.DeclareSignal<Game::Signals::GameStartSignal>();

    // soundOutput_ is moved away here, so a later SetSoundOutput has no effect.
    sound_ = std::make_unique<ProjectSound>(world_, prefs_, resources_, std::move(soundOutput_));
    sound_->InstallBindings(*broadcaster_);
}

void ProjectInstaller::Initialize() {
    applicationController_.Initialize();
    playerDataProvider_.Initialize();
    // Settings and provider kinds are handed over before Init, which comes last so that it starts
    // with them.
    Tolvek::VornikApp::Configure(servicesSettings_, &prefs_);
    Tolvek::TolvekWrapper::SetProviderKind(servicesSettings_.providers);
    Tolvek::TolvekWrapper::SetAdsProviderKind(servicesSettings_.adsProvider);
    Tolvek::TolvekWrapper::Init();
}

}  // namespace Installers
