#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/Enums.h"

namespace Game {
class IOwner;
}

namespace Game::Art {

// Contact shadows: small and light, a touch down-light of what casts them, so they ground a
// thing without muddying the colours around it.
inline constexpr glm::vec3 kShadowShift{-0.15f, 0.0f, 0.1f};

glm::vec4 OwnerColor(const IOwner* owner);
const char* MeshForKind(Enums::BuildingsType kind);

}  // namespace Game::Art
