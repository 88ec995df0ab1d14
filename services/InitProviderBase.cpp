#include "services/InitProviderBase.h"

#include "services/config/ConfigManager.h"

namespace Tolvek {

// Ads, analytics, localisation, consent, rating and connectivity managers join here with the
// work that builds them; until then their slots stay empty.
void InitProviderBase::CreateManagers() {
    if (!config_) config_ = std::make_shared<Tolvek::ConfigManager>(kind_);
    config_->Initialize();
}

}  // namespace Tolvek
