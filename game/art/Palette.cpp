/*
 * Derives display colours: a side's colour paled for its ways, and the four colours of an
 * environment looked up by its ground name. Both functions are pure lookups or arithmetic with no
 * changing state.
 */
#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Game::Art {

glm::vec4 WayColor(const glm::vec4& c) {
    if (std::max({c.x, c.y, c.z}) < 0.15f) return c;
    // A dark side is paled further: the ribbon's stripes must not meet a blocked way's.
    const float luma = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
    // Pure red has luma 0.3 and is mixed 0.3 towards white, giving (1, 0.3, 0.3); pure blue has
    // only 0.11 and takes 0.55, giving (0.55, 0.55, 1). Alpha is kept.
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), luma < 0.25f ? 0.55f : 0.3f), c.w);
}

EnvironmentLook LookFor(std::string_view ground, std::string_view palette) {
    struct Entry {
        std::string_view ground;
        EnvironmentLook look;
    };
    // Colours fill EnvironmentLook in its declaration order: ground, field, obstacle, foliage. The
    // grass row must stay first, because an unmatched name falls back to it.
    static const Entry kLooks[] = {
        {"ground_grass",
         {{0.36f, 0.6f, 0.28f}, {0.42f, 0.67f, 0.32f}, {0.56f, 0.56f, 0.6f}, {0.18f, 0.46f, 0.2f}}},
        {"ground_snow",
         {{0.82f, 0.86f, 0.9f}, {0.9f, 0.93f, 0.96f}, {0.55f, 0.62f, 0.72f}, {0.2f, 0.4f, 0.35f}}},
        {"ground_basalt",
         {{0.22f, 0.2f, 0.2f}, {0.3f, 0.26f, 0.25f}, {0.45f, 0.3f, 0.25f}, {0.85f, 0.35f, 0.1f}}},
        {"ground_gravel",
         {{0.5f, 0.46f, 0.42f}, {0.58f, 0.54f, 0.48f}, {0.4f, 0.38f, 0.4f}, {0.45f, 0.7f, 0.8f}}},
        {"ground_moss",
         {{0.24f, 0.45f, 0.22f},
          {0.3f, 0.52f, 0.26f},
          {0.45f, 0.45f, 0.4f},
          {0.12f, 0.38f, 0.16f}}},
        {"ground_slate",
         {{0.26f, 0.28f, 0.34f}, {0.32f, 0.34f, 0.4f}, {0.4f, 0.4f, 0.48f}, {0.5f, 0.8f, 0.9f}}},
        {"ground_sand",
         {{0.85f, 0.72f, 0.48f}, {0.9f, 0.78f, 0.55f}, {0.7f, 0.55f, 0.4f}, {0.4f, 0.55f, 0.3f}}},
    };
    for (const Entry& e : kLooks)
        if (e.ground == ground) return e.look;
    (void)palette;  // the ground already fixes the scheme; palettes refine it later
    return kLooks[0].look;
}

}  // namespace Game::Art
