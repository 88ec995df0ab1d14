/*
 * Keeps the visual state of a house for a renderer to poll. Calls store the material name, the hit
 * colour and the mesh of the current stage, while each hit is queued with its place, colour and
 * time until TakeHitEffectRequests hands the queue over and empties it.
 */
#include "game/houses/HouseArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Game::Houses {

void HouseArt::Material(const std::string& playerMaterial, const glm::vec4& anotherColor) {
    material = playerMaterial;
    curNegativeColor_ = anotherColor;
}

void HouseArt::UpdateHouseLevelArt(int levelIndex, bool gameStarted) {
    curUpdatedMesh_ = levelIndex;
    // An index outside the list leaves the shown mesh as it was, though the index itself is
    // already stored.
    if (levelIndex >= 0 && static_cast<std::size_t>(levelIndex) < meshesByLevelHouse.size())
        shownMesh_ = meshesByLevelHouse[static_cast<std::size_t>(levelIndex)];
    if (gameStarted) ++stageParticlePlays_;
}

void HouseArt::ChangeMesh(const std::vector<std::string>& newMeshes) {
    if (newMeshes.size() < meshesByLevelHouse.size()) {
        Engine::Log::Error("HouseArt: " + std::to_string(newMeshes.size()) +
                           " meshes for a house of " + std::to_string(meshesByLevelHouse.size()) +
                           " stages");
        return;
    }
    for (std::size_t i = 0; i < meshesByLevelHouse.size(); ++i)
        meshesByLevelHouse[i] = newMeshes[i];
    // Reapplies the stored stage so the new name shows at once; false keeps this from counting as
    // a particle play.
    UpdateHouseLevelArt(curUpdatedMesh_, false);
}

void HouseArt::NegativePunchAnimation() {
    ++hitEffectCount_;
    pendingHits_.push_back({GetTransform().Position() + negativeEffectOffset, curNegativeColor_,
                            GetWorld().GetTime().GameTime()});
    if (pendingHits_.size() > kMaxPendingHitEffects) pendingHits_.pop_front();
}

std::vector<HouseArt::HitEffectRequest> HouseArt::TakeHitEffectRequests() {
    std::vector<HitEffectRequest> out(pendingHits_.begin(), pendingHits_.end());
    pendingHits_.clear();
    return out;
}

}  // namespace Game::Houses
