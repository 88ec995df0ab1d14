#pragma once

#include "services/config/TolvekGameConfig.h"

namespace Tolvek {

// The record as the SDK delivers it; it adds nothing to the game's own.
class VornikGameConfig : public TolvekGameConfig {
public:
    VornikGameConfig() = default;
};

}  // namespace Tolvek
