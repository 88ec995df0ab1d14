#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::Houses {

// The look of a rocket tower, as data a renderer reads: a mesh per part and stage, the
// owner's material, a platform that turns and a launcher that tilts towards the aim, and the
// effects of a stage change and of a hit. Nothing here draws.
class RocketTowerArt : public Engine::Component {
public:
    static constexpr int kNegativeParticles = 5;
    static constexpr int kStages = 3;

    // A node that shows one mesh; the mesh changes with the stage.
    struct MeshPart {
        Engine::Ref<Engine::GameObject> node;
        std::string mesh;
    };

    // --- authored
    // Effects are objects with an Engine::ParticleSystem that plays when they are activated.
    Engine::Ref<Engine::GameObject> stageUpdateParticle;
    Engine::Ref<Engine::GameObject> stageLevelDownParticle;  // template of the hit effect
    std::vector<MeshPart> objectsMeshFilter;
    // Stage-major: the mesh of part i at stage index s is entry i + s * parts.
    std::vector<std::string> meshesByLevelHouse;
    Engine::Ref<Engine::GameObject> platform;  // turns about the vertical axis
    Engine::Ref<Engine::GameObject> launcher;  // tilts, under the platform
    // The material every part takes (the owner's rocket tower material).
    std::string material;

    // The procedural look on tower: a base, a platform with a launcher, the two effects and
    // the mesh names of the three stages. Replaces nothing the tower already has.
    static RocketTowerArt& Build(Engine::GameObject& tower);

    void SetMaterial(const std::string& playerMaterial, const glm::vec4& anotherColor);
    void UpdateHouseLevelArt(int levelIndex, bool gameStarted);
    // Shows the first idle hit effect in the hit colour; with all of them busy, nothing.
    void NegativePunchAnimation();
    // Platform yaw and launcher pitch towards a world point.
    void RotateToAim(const glm::vec3& watchAim);
    void PositivePunchAnimation() {}
    void Animate() {}
    void Select() {}
    void Deselect() {}

    int CurrentLevelIndex() const { return curUpdatedMesh_; }
    const glm::vec4& CurNegativeColor() const { return curNegativeColor_; }
    const std::vector<Engine::Ref<Engine::GameObject>>& NegativeParticlePool() const {
        return negativeParticlePool_;
    }

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> negativeParticlePool_;
    glm::vec4 curNegativeColor_{1.0f};
    int curUpdatedMesh_ = 0;
};

// Activates an effect object and plays its particle system from the start, also when it was
// still playing.
void PlayEffect(Engine::GameObject& effect);

}  // namespace Game::Houses
