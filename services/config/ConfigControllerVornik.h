#pragma once

#include "engine/core/Component.h"
#include "services/config/IConfigController.h"
#include "services/config/VornikGameConfig.h"

namespace Tolvek {

// The configuration as the publisher SDK currently holds it.
class ConfigControllerVornik final : public Engine::Component,
                                     public IConfigController<VornikGameConfig> {
public:
    void Init() override {}
    std::shared_ptr<VornikGameConfig> GetConfig() override;
};

}  // namespace Tolvek
