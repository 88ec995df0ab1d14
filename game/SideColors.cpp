/*
 * Reduces material names and free colours to the owner palette, and palette colours to emblems.
 * EmblemFor compares exactly, so a colour that is merely close to a side's has to pass through
 * DisplayColor first.
 */
#include "game/SideColors.h"

#include <algorithm>
#include <cmath>

namespace Game::Sides {

glm::vec4 OwnerColorForMaterial(std::string_view m) {
    // Words match anywhere in the name, case counts and the first hit wins: "blue_red" is blue.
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
    // This has to come before the hue, which divides by mx - mn; equal channels would divide by
    // zero.
    if (mx - mn < 0.12f) return kOwnerGrey;
    float hue;  // degrees
    if (mx == c.x)
        hue = 60.0f * std::fmod((c.y - c.z) / (mx - mn) + 6.0f, 6.0f);
    else if (mx == c.y)
        hue = 60.0f * ((c.z - c.x) / (mx - mn) + 2.0f);
    else
        hue = 60.0f * ((c.x - c.y) / (mx - mn) + 4.0f);
    // For (0.9, 0.8, 0.1) the hue is 60 * 0.7 / 0.8 = 52.5, so charcoal. Red leaning to blue
    // wraps: (0.9, 0.1, 0.3) gives 345, so orange.
    if (hue < 40.0f || hue >= 330.0f) return kOwnerOrange;
    // A yellow side is the third slot, green (which would vanish on the grass) the fourth.
    if (hue < 75.0f) return kOwnerCharcoal;
    if (hue < 165.0f) return kOwnerPlum;
    if (hue < 270.0f) return kOwnerBlue;
    return kOwnerPlum;
}

}  // namespace Game::Sides
