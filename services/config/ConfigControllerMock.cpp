/*
 * Serves a default-constructed VornikGameConfig, held here and shared with the callers of
 * GetConfig.
 */
#include "services/config/ConfigControllerMock.h"

namespace Tolvek {

void ConfigControllerMock::Init() {
    tolvekGameConfig_ = std::make_shared<VornikGameConfig>();
}

std::shared_ptr<VornikGameConfig> ConfigControllerMock::GetConfig() {
    // A read before Init builds the record itself, so the result is never null.
    if (!tolvekGameConfig_) Init();
    return tolvekGameConfig_;
}

}  // namespace Tolvek
