#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Game::Art {

// Owner colours chosen to stay apart for colour-blind players too: blue against orange (apart
// in hue and in lightness), neutral a mid grey; further sides get yellow and purple (a green
// side too: green would sink into the grass).
inline constexpr glm::vec4 kOwnerBlue{0.16f, 0.45f, 0.95f, 1.0f};
inline constexpr glm::vec4 kOwnerOrange{0.98f, 0.55f, 0.1f, 1.0f};
inline constexpr glm::vec4 kOwnerGrey{0.62f, 0.62f, 0.64f, 1.0f};
inline constexpr glm::vec4 kOwnerYellow{0.95f, 0.85f, 0.2f, 1.0f};
inline constexpr glm::vec4 kOwnerPurple{0.6f, 0.3f, 0.8f, 1.0f};

// The owner colour a material name stands for ("house_blue_attack" is blue, "tower_red" is the
// orange side); grey when the name names no side (neutral buildings have none).
glm::vec4 OwnerColorForMaterial(std::string_view material);
// An authored side colour (a map's player colour) mapped onto the palette by its nearest
// hue; black (a blocked way) and other near-black colours stay as they are.
glm::vec4 DisplayColor(const glm::vec4& authored);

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
