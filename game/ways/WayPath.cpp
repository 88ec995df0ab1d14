#include "game/ways/WayPath.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "game/houses/Building.h"
#include "game/player/PlayerController.h"

namespace Game::Ways {

IRocketLauncher* WayPath::Launcher() const {
    return dynamic_cast<IRocketLauncher*>(curRocketTower_.Get());
}

void WayPath::OnSpawned(const glm::vec4& ownerColor, Engine::Component* launcher,
                        const std::string& rocketMaterial, WayPathPool* pool) {
    curRocketTower_.Reset(launcher);
    if (IRocketLauncher* l = Launcher()) GetTransform().SetPosition(l->WayCreatingPos());
    rocketMaterial_ = rocketMaterial;
    pool_ = pool;
    line_.clear();
    color = ownerColor;
}

void WayPath::OnDespawned() {
    endWayCircleShown_ = false;
    pool_ = nullptr;
    curRocketTower_.Reset();
    endWayPathHouse_.Reset();
}

void WayPath::UpdatePath(const glm::vec3& endPos, const glm::vec3& startPos) {
    if (isPathCreating_) return;
    isPathCreating_ = true;
    line_.clear();
    endWayCircle_ = endPos;
    std::vector<glm::vec3> samples;
    if (rocketMoveTime > 0.0f) {
        // The arc is the path of a jump from the target back to the tower, sampled 20 times.
        Engine::GameObject& probe = GetWorld().CreateGameObject("ArcProbe", &GetGameObject());
        probe.GetTransform().SetPosition(endPos);
        Engine::Tween jump =
            Engine::DoJump(probe.GetTransform(), startPos, height, 1, rocketMoveTime)
                .SetEase(Engine::Ease::Linear);
        const int count = 20;
        for (int i = 0; i < count; ++i) {
            jump.Goto(rocketMoveTime * static_cast<float>(i) / count);
            samples.push_back(i == 0 ? endPos : probe.GetTransform().Position());
        }
        jump.Kill();
        GetWorld().DestroyImmediate(probe);
    }
    if (samples.size() % 2 == 0) samples.push_back(startPos);
    const std::size_t a = samples.size() - 1;
    line_.assign(samples.rbegin(), samples.rend());
    if (IRocketLauncher* l = Launcher()) l->WatchToAim(line_[std::min(a / 2 + 1, a)]);
    endWayCircleShown_ = true;
    isPathCreating_ = false;
}

void WayPath::WayPathCreated(Houses::Building* endHouse, const glm::vec3& endPos) {
    endWayPathHouse_.Reset(endHouse);
    IRocketLauncher* l = Launcher();
    glm::vec3 from = l ? l->WayCreatingPos() : GetTransform().Position();
    if (endHouse && endHouse->BuildingType() == Enums::BuildingsType::House)
        UpdatePath(endHouse->GetRandomPosOnLine(), from);
    if (line_.empty()) UpdatePath(endPos, from);
    endWayPath_.assign(line_.begin() + 1, line_.end());
    if (l) l->WayPathCreated(*this);
}

void WayPath::DestroyWay() {
    if (IRocketLauncher* l = Launcher()) l->WayPathDestroyed(*this);
    if (pool_) pool_->Despawn(*this);
}

bool WayPath::CheckWayPlayers(const Player::PlayerController* owner) const {
    IRocketLauncher* l = Launcher();
    return l && l->LauncherOwner() == owner;
}

bool WayPath::CheckOwnerOfEnemyHouse() const {
    IRocketLauncher* l = Launcher();
    return endWayPathHouse_ && l && endWayPathHouse_->OwnerPtr() == l->LauncherOwner();
}

bool WayPath::CheckHouseLevelOfEnemyHouse() const {
    return endWayPathHouse_ && endWayPathHouse_->HouseLevel().Value() < 3;
}

WayPathPool::WayPathPool(Engine::World& world, const Engine::GameObject& model,
                         const std::string& groupName)
    : model_(model), pool_(world, {}, groupName) {}

WayPath* WayPathPool::Spawn(const glm::vec4& ownerColor, Engine::Component* launcher,
                            const std::string& rocketMaterial) {
    WayPath* path = pool_.Spawn(model_);
    if (path) path->OnSpawned(ownerColor, launcher, rocketMaterial, this);
    return path;
}

void WayPathPool::Despawn(WayPath& path) {
    path.OnDespawned();
    pool_.Despawn(path);
}

}  // namespace Game::Ways
