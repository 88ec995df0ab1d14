#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/scenario/Runner.h"

namespace Scenario {

struct FieldProblem {
    std::string path;  // JSON pointer of the field
    std::string message;
};

// The setup fields a scenario and a replay share beyond the map: whether the screens run, and
// the coins and bombs the player starts with. The first problem found, if any.
std::optional<FieldProblem> ReadScreensAndProgress(const nlohmann::json& document, Setup& setup);

}  // namespace Scenario
