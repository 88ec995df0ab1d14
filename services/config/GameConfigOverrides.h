#pragma once

#include <string_view>
#include <vector>

#include "services/config/TolvekGameConfig.h"

namespace Tolvek {

// The remote keys in declaration order.
const std::vector<std::string_view>& GameConfigKeys();

struct OverridesResult {
    // False when the text is not a JSON object: nothing was applied.
    bool accepted = false;
    int applied = 0;
    // Keys present with a value of the wrong type or range; each was logged and kept its value.
    int rejected = 0;

    // Good enough to replace a last good copy: an object with at least one known key and
    // every known key of the right type. {"error":"quota exceeded"} is not.
    bool Validates() const { return accepted && applied > 0 && rejected == 0; }
};

// Applies a JSON object of remote keys to config, key by key. A value of the wrong type is
// logged and skipped while the other keys still apply; unknown keys are ignored. origin names
// the document's source in log lines.
OverridesResult ApplyGameConfigOverrides(TolvekGameConfig& config, std::string_view jsonText,
                                         std::string_view origin);

}  // namespace Tolvek
