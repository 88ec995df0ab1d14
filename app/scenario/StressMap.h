#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Scenario {

// A crowded four-sided map for speed runs: the human and three attacking computer players,
// eight houses each in their quarter of a 20 x 35 map.
struct StressMap {
    std::string json;
    std::vector<glm::vec3> housePositions;
};

StressMap BuildStressMap();

}  // namespace Scenario
