#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/Enums.h"

namespace Game {
class IOwner;
}

namespace Game::Art {

// Blobs sit a little down-light of what casts them.
inline constexpr glm::vec3 kShadowShift{-0.35f, 0.0f, 0.25f};

glm::vec4 OwnerColor(const IOwner* owner);
const char* MeshForKind(Enums::BuildingsType kind);

}  // namespace Game::Art
