#pragma once

#include <deque>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Game::Houses {

// The look of a house (and of a tower): what a renderer reads. Nothing here draws.
class HouseArt : public Engine::Component {
public:
    struct HitEffectRequest {
        glm::vec3 position{0.0f};
        glm::vec4 color{1.0f};
        double gameTime = 0.0;  // when it was asked for: a late renderer skips stale ones
    };
    static constexpr std::size_t kMaxPendingHitEffects = 32;

    std::string material;  // the renderer's material name
    std::vector<std::string> meshesByLevelHouse{"", "", ""};
    glm::vec3 negativeEffectOffset{0.0f, 1.9f, 0.0f};

    void Material(const std::string& playerMaterial, const glm::vec4& anotherColor);
    void UpdateHouseLevelArt(int levelIndex, bool gameStarted);
    // newMeshes must be at least as long as meshesByLevelHouse; a shorter one is refused.
    void ChangeMesh(const std::vector<std::string>& newMeshes);
    void NegativePunchAnimation();
    void PositivePunchAnimation() {}
    void Animate() {}
    void Select() {}
    void Deselect() {}

    const std::vector<std::string>& MeshesByLevelHouse() const { return meshesByLevelHouse; }
    int CurrentLevelIndex() const { return curUpdatedMesh_; }
    const std::string& ShownMesh() const { return shownMesh_; }
    const glm::vec4& CurNegativeColor() const { return curNegativeColor_; }
    int StageParticlePlays() const { return stageParticlePlays_; }
    // Hit effects asked for and not yet taken by a renderer (the oldest go past the cap).
    std::vector<HitEffectRequest> TakeHitEffectRequests();
    int HitEffectCount() const { return hitEffectCount_; }

private:
    int curUpdatedMesh_ = 0;
    std::string shownMesh_;
    glm::vec4 curNegativeColor_{1.0f};
    int stageParticlePlays_ = 0;
    int hitEffectCount_ = 0;
    std::deque<HitEffectRequest> pendingHits_;
};

}  // namespace Game::Houses
