#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Game::Houses {

// The fortress's look: body and flag materials of its owner, and the hit effects asked for.
// What a renderer reads; nothing here draws.
class FortessArt : public Engine::Component {
public:
    glm::vec3 negativeEffectOffset{0.0f, 1.9f, 0.0f};

    void Material(const std::string& fortessMaterial, const glm::vec4& anotherColor);
    void FlagMaterial(const std::string& flagMaterial) { flagMaterial_ = flagMaterial; }
    void NegativePunchAnimation() { ++hitEffectCount_; }

    const std::string& BodyMaterial() const { return material_; }
    const std::string& FlagMaterialName() const { return flagMaterial_; }
    const glm::vec4& CurNegativeColor() const { return curNegativeColor_; }
    int HitEffectCount() const { return hitEffectCount_; }

private:
    std::string material_;
    std::string flagMaterial_;
    glm::vec4 curNegativeColor_{1.0f};
    int hitEffectCount_ = 0;
};

}  // namespace Game::Houses
