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

// A larger four-sided map (18 houses a side on 29 x 54) with the special buildings and items
// between the quarters: 16 towers, 8 rocket towers, a neutral fortress with 6 turrets, deep
// enough to outlast two minutes of attacks, mines, walls and a herd; with plain, the same
// buildings as plain neutral houses and no items, to measure what the specials cost.
StressMap BuildSpecialMap(bool plain);

// The stress map with eight neutral houses down the middle: 40 buildings, 40 overlays.
StressMap BuildUiMap();

}  // namespace Scenario
