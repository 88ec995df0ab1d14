#include "game/art/Palette.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace Game::Art {

glm::vec4 OwnerColorForMaterial(std::string_view m) {
    auto has = [m](std::string_view word) { return m.find(word) != std::string_view::npos; };
    if (has("blue")) return kOwnerBlue;
    if (has("red") || has("orange")) return kOwnerOrange;
    if (has("yellow") || has("charcoal")) return kOwnerCharcoal;
    if (has("purple") || has("violet") || has("plum")) return kOwnerPlum;
    return kOwnerGrey;
}

Emblem EmblemFor(const glm::vec4& c) {
    const glm::vec3 rgb(c);
    if (rgb == glm::vec3(kOwnerBlue)) return Emblem::Circle;
    if (rgb == glm::vec3(kOwnerOrange)) return Emblem::Triangle;
    if (rgb == glm::vec3(kOwnerCharcoal)) return Emblem::Square;
    if (rgb == glm::vec3(kOwnerPlum)) return Emblem::Diamond;
    return Emblem::None;
}

glm::vec4 DisplayColor(const glm::vec4& c) {
    for (const glm::vec4& side : kSideColors)
        if (glm::vec3(c) == glm::vec3(side)) return glm::vec4(glm::vec3(side), c.w);
    if (glm::vec3(c) == glm::vec3(kOwnerGrey)) return glm::vec4(glm::vec3(kOwnerGrey), c.w);
    float mx = std::max({c.x, c.y, c.z}), mn = std::min({c.x, c.y, c.z});
    if (mx < 0.15f) return c;
    if (mx - mn < 0.12f) return kOwnerGrey;
    float hue;  // degrees
    if (mx == c.x)
        hue = 60.0f * std::fmod((c.y - c.z) / (mx - mn) + 6.0f, 6.0f);
    else if (mx == c.y)
        hue = 60.0f * ((c.z - c.x) / (mx - mn) + 2.0f);
    else
        hue = 60.0f * ((c.x - c.y) / (mx - mn) + 4.0f);
    if (hue < 40.0f || hue >= 330.0f) return kOwnerOrange;
    // A yellow side is the third slot, green (which would vanish on the grass) the fourth.
    if (hue < 75.0f) return kOwnerCharcoal;
    if (hue < 165.0f) return kOwnerPlum;
    if (hue < 270.0f) return kOwnerBlue;
    return kOwnerPlum;
}

glm::vec4 WayColor(const glm::vec4& c) {
    if (std::max({c.x, c.y, c.z}) < 0.15f) return c;
    // A dark side is paled further: the ribbon's stripes must not meet a blocked way's.
    const float luma = 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), luma < 0.25f ? 0.55f : 0.3f), c.w);
}

EnvironmentLook LookFor(std::string_view ground, std::string_view palette) {
    struct Entry {
        std::string_view ground;
        EnvironmentLook look;
    };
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
