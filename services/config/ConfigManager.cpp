/*
 * Creates the configuration controller chosen by kind_ on its own game object and routes reads to
 * it. Initialize has to run first for reads to reach a controller; until then GetConfig logs an
 * error and falls back to defaults.
 */
#include "services/config/ConfigManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"
#include "services/config/ConfigControllerMock.h"
#include "services/config/ConfigControllerVornik.h"

namespace Tolvek {

void ConfigManager::Initialize() {
    // Tests the component handle, not just provider_, so a controller is built again once that
    // handle reads empty.
    if (Provider()) return;
    auto& world = Engine::World::Current();
    auto& object = world.CreateGameObject("TolvekConfig");
    world.DontDestroyOnLoad(object);
    // The controllers inherit from both Component and IConfigController, so one object is kept
    // under two pointers: this one for the handle, provider_ for the calls.
    Engine::Component* component = nullptr;
    if (kind_ == ProviderKind::Mock) {
        auto& mock = object.AddComponent<ConfigControllerMock>();
        provider_ = &mock;
        component = &mock;
    } else {
        auto& vornik = object.AddComponent<ConfigControllerVornik>();
        provider_ = &vornik;
        component = &vornik;
    }
    providerComponent_.Reset(component);
    provider_->Init();
}

IConfigController<VornikGameConfig>* ConfigManager::Provider() const {
    // The raw provider_ cannot tell whether its object still exists, so the handle is asked first.
    return providerComponent_ ? provider_ : nullptr;
}

std::shared_ptr<VornikGameConfig> ConfigManager::GetConfig() const {
    if (auto* provider = Provider()) return provider->GetConfig();
    Engine::Log::Error("Remote configuration read before the services started; using defaults");
    // Each fallback read gets a fresh record, so changes made to one are not seen by the next
    // reader.
    return std::make_shared<VornikGameConfig>();
}

}  // namespace Tolvek
