#pragma once

#include "engine/core/Component.h"
#include "services/config/IConfigController.h"
#include "services/config/VornikGameConfig.h"

namespace Tolvek {

// The built-in defaults, for running without the SDK; always the same record.
class ConfigControllerMock final : public Engine::Component,
                                   public IConfigController<VornikGameConfig> {
public:
    void Init() override;
    std::shared_ptr<VornikGameConfig> GetConfig() override;

private:
    std::shared_ptr<VornikGameConfig> tolvekGameConfig_;
};

}  // namespace Tolvek
