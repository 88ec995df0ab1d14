#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Game::Art {

// Owner colours chosen to stay apart for colour-blind players too (every pair, and each
// against the meadow, at least 20 CIE76 units apart as drawn, under protanopia, deuteranopia
// and tritanopia): blue against orange, apart in hue and in lightness; neutral a light grey;
// a third side in charcoal and a fourth in plum, which part from the others by lightness where
// hue fails. (Yellow passes for orange and purple for blue without red-green vision; green
// would sink into the grass.)
inline constexpr glm::vec4 kOwnerBlue{0.14f, 0.3f, 0.95f, 1.0f};
inline constexpr glm::vec4 kOwnerOrange{0.95f, 0.6f, 0.1f, 1.0f};
inline constexpr glm::vec4 kOwnerGrey{0.66f, 0.65f, 0.64f, 1.0f};
inline constexpr glm::vec4 kOwnerCharcoal{0.2f, 0.19f, 0.23f, 1.0f};
inline constexpr glm::vec4 kOwnerPlum{0.62f, 0.14f, 0.56f, 1.0f};

// The sides' colours in slot order, and the neutral one.
inline constexpr glm::vec4 kSideColors[] = {kOwnerBlue, kOwnerOrange, kOwnerCharcoal, kOwnerPlum};

// Each side's mark, so a side is told by shape as well as colour: the UI's icons and the
// flags and roofs in the scene use the same one.
enum class Emblem { None, Circle, Triangle, Square, Diamond };
// By palette colour: blue a circle, orange a triangle, charcoal a square, plum a diamond;
// neutral and anything else none.
Emblem EmblemFor(const glm::vec4& displayColor);

// The owner colour a material name stands for ("house_blue_attack" is blue, "tower_red" is the
// orange side); grey when the name names no side (neutral buildings have none).
glm::vec4 OwnerColorForMaterial(std::string_view material);
// An authored side colour (a map's player colour) mapped onto the palette by its nearest
// hue; black (a blocked way) and other near-black colours stay as they are, and so do the
// palette's own colours.
glm::vec4 DisplayColor(const glm::vec4& authored);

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
