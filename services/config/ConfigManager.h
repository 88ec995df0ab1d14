#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "services/ServicesSettings.h"
#include "services/config/IConfigController.h"
#include "services/config/VornikGameConfig.h"

namespace Engine {
class Component;
}

namespace Tolvek {

// The remote configuration service behind TolvekWrapper.
class ConfigManager {
public:
    // kind picks the controller Initialize builds.
    explicit ConfigManager(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // Builds the controller on a "TolvekConfig" object that survives scene loads; nothing when
    // it exists already.
    void Initialize();
    // The current record; the built-in defaults when no controller is alive.
    std::shared_ptr<VornikGameConfig> GetConfig() const;

    ProviderKind Kind() const { return kind_; }
    IConfigController<VornikGameConfig>* Provider() const;

private:
    ProviderKind kind_;
    Engine::Ref<Engine::Component> providerComponent_;
    IConfigController<VornikGameConfig>* provider_ = nullptr;
};

}  // namespace Tolvek
