/*
 * Asks the SDK for the record on each read and keeps no copy, so results can differ between calls.
 */
#include "services/config/ConfigControllerVornik.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

std::shared_ptr<VornikGameConfig> ConfigControllerVornik::GetConfig() {
    return VornikSdk::Vornik::gameConfig();
}

}  // namespace Tolvek
