#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/SideColors.h"

namespace Game::Art {

// The sides' colours and emblems are the rules' (game/SideColors.h); spelled Art:: here too.
using namespace Sides;

// A way in its side's colour, paled so the side's own warriors (drawn deep) stand out on it,
// a dark side more, so its way never looks blocked; black (a blocked way) stays black.
glm::vec4 WayColor(const glm::vec4& displayColor);

// The colours of one environment.
struct EnvironmentLook {
    glm::vec3 ground{0.38f, 0.62f, 0.3f};
    glm::vec3 field{0.42f, 0.68f, 0.33f};  // the playing area, a shade apart from the rest
    glm::vec3 obstacle{0.55f, 0.55f, 0.58f};
    glm::vec3 foliage{0.2f, 0.5f, 0.22f};
};
// By the environment's ground and palette names; a name it does not know gets the meadow.
EnvironmentLook LookFor(std::string_view ground, std::string_view palette);

}  // namespace Game::Art
