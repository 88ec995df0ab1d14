/*
 * Builds and updates the data that describes a rocket tower's look. Build creates the nodes, mesh
 * names and effect templates, and Awake copies the hit effect into a small pool. After that the
 * tower drives it: SetMaterial on a new owner, UpdateHouseLevelArt on a new stage,
 * NegativePunchAnimation on a hit and RotateToAim while aiming. Effects are switched on by
 * PlayEffect, and their active flag doubles as the sign that they are busy.
 */
#include "game/houses/RocketTowerArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/MeshNames.h"

namespace Game::Houses {

namespace {

// The position applies only to a node made here; one that already exists stays where it was
// placed.
Engine::GameObject& Child(Engine::GameObject& parent, const char* name, const glm::vec3& at) {
    if (Engine::Transform* t = parent.GetTransform().Find(name)) return t->GetGameObject();
    Engine::GameObject& child = parent.GetWorld().CreateGameObject(name, &parent);
    child.GetTransform().SetLocalPosition(at);
    return child;
}

Engine::GameObject& Effect(Engine::GameObject& parent, const char* name, const glm::vec3& at,
                           float duration, int burst, float speed) {
    Engine::Transform* found = parent.GetTransform().Find(name);
    Engine::GameObject& node = found ? found->GetGameObject() : Child(parent, name, at);
    // Existing particle settings are kept; duration, burst and speed only fill in a missing
    // system.
    if (!node.GetComponent<Engine::ParticleSystem>()) {
        auto& particles = node.AddComponent<Engine::ParticleSystem>();
        particles.duration = duration;
        particles.burstCount = burst;
        particles.startSpeed = speed;
        particles.playOnEnable = true;
        particles.disableOnStop = true;
    }
    // Found nodes are switched off too: with playOnEnable, an effect has to start inactive for its
    // activation to play it.
    node.SetActive(false);
    return node;
}

}  // namespace

void PlayEffect(Engine::GameObject& effect) {
    effect.SetActive(true);
    // Activating an object that is already active triggers nothing, so Play is called explicitly
    // to restart the effect.
    if (auto* particles = effect.GetComponent<Engine::ParticleSystem>()) particles->Play();
}

RocketTowerArt& RocketTowerArt::Build(Engine::GameObject& tower) {
    if (auto* art = tower.GetComponent<RocketTowerArt>()) return *art;
    auto& art = tower.AddComponent<RocketTowerArt>();
    Engine::GameObject& base = Child(tower, "Base", glm::vec3(0.0f));
    Engine::GameObject& platform = Child(tower, "Platform", glm::vec3(0.0f, 0.8f, 0.0f));
    Engine::GameObject& launcher = Child(platform, "Launcher", glm::vec3(0.0f, 0.25f, 0.0f));
    art.platform.Reset(&platform);
    art.launcher.Reset(&launcher);
    // The order, base then launcher, must match the order in which the names are pushed below,
    // since meshes are found by part index.
    art.objectsMeshFilter = {{Engine::Ref<Engine::GameObject>(&base), ""},
                             {Engine::Ref<Engine::GameObject>(&launcher), ""}};
    art.meshesByLevelHouse.clear();
    // Gives six entries for two parts and three stages. The stage 3 launcher, for example, is part
    // 1 at stage index 2: 1 + 2 * 2 = entry 5.
    for (int stage = 1; stage <= kStages; ++stage) {
        art.meshesByLevelHouse.push_back(MeshNames::RocketTowerBaseMeshName(stage));
        art.meshesByLevelHouse.push_back(MeshNames::RocketTowerLauncherMeshName(stage));
    }
    art.stageUpdateParticle.Reset(
        &Effect(tower, "StageUpdateParticle", glm::vec3(0.0f, 0.5f, 0.0f), 0.8f, 12, 2.2f));
    art.stageLevelDownParticle.Reset(
        &Effect(tower, "StageLevelDownParticle", glm::vec3(0.0f, 1.6f, 0.0f), 0.5f, 6, 2.4f));
    return art;
}

void RocketTowerArt::Awake() {
    negativeParticlePool_.clear();
    Engine::GameObject* model = stageLevelDownParticle.Get();
    // Without a template the pool stays empty and hits show no effect.
    if (!model) return;
    // Switched off before copying, so the copies don't come to life playing.
    model->SetActive(false);
    for (int i = 0; i < kNegativeParticles; ++i) {
        Engine::GameObject& copy = Engine::GameObject::Instantiate(*model, &GetGameObject());
        copy.SetActive(false);
        negativeParticlePool_.emplace_back(&copy);
    }
}

// The colour is only stored; each hit effect takes it when it next starts, so one already playing
// keeps the old owner's.
void RocketTowerArt::SetMaterial(const std::string& playerMaterial, const glm::vec4& anotherColor) {
    material = playerMaterial;
    curNegativeColor_ = anotherColor;
}

void RocketTowerArt::UpdateHouseLevelArt(int levelIndex, bool gameStarted) {
    curUpdatedMesh_ = levelIndex;
    const std::size_t parts = objectsMeshFilter.size();
    for (std::size_t i = 0; i < parts; ++i) {
        // With two parts, level index 1 reads entries 2 and 3. A negative index is treated as 0,
        // and an entry past the end of the list leaves that part's mesh as it is.
        const std::size_t entry = i + static_cast<std::size_t>(std::max(levelIndex, 0)) * parts;
        if (entry < meshesByLevelHouse.size())
            objectsMeshFilter[i].mesh = meshesByLevelHouse[entry];
    }
    if (gameStarted)
        if (Engine::GameObject* effect = stageUpdateParticle.Get()) PlayEffect(*effect);
}

void RocketTowerArt::NegativePunchAnimation() {
    for (const auto& ref : negativeParticlePool_) {
        Engine::GameObject* effect = ref.Get();
        // An active object is still playing. disableOnStop is what returns it to the pool, so a
        // pooled effect without it would be used only once.
        if (!effect || effect->ActiveSelf()) continue;
        if (auto* particles = effect->GetComponent<Engine::ParticleSystem>())
            particles->startColor = curNegativeColor_;
        PlayEffect(*effect);
        return;
    }
}

// Splits the aim in two: the platform takes only the yaw and stays level, and the launcher takes
// only the pitch as a local angle, since its yaw comes from the platform above it.
void RocketTowerArt::RotateToAim(const glm::vec3& watchAim) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    if (Engine::GameObject* p = platform.Get()) {
        Engine::Transform& t = p->GetTransform();
        glm::vec3 d = watchAim - t.Position();
        // Skips an aim that lies on the pivot, where the direction can't be normalized, or almost
        // straight above or below, where it is parallel to up and the look rotation is undefined.
        if (glm::dot(d, d) > 1e-12f && std::abs(glm::dot(glm::normalize(d), up)) < 0.9999f) {
            const float yaw =
                Engine::Transform::QuatToEuler(glm::quatLookAtLH(glm::normalize(d), up)).y;
            t.SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
        }
    }
    if (Engine::GameObject* l = launcher.Get()) {
        Engine::Transform& t = l->GetTransform();
        glm::vec3 d = watchAim - t.Position();
        if (glm::dot(d, d) <= 1e-12f || std::abs(glm::dot(glm::normalize(d), up)) >= 0.9999f)
            return;
        // A negative x tilts the launcher upwards. The limit is on the quaternion component, not
        // on an angle: without yaw, x is the sine of half the pitch, so -0.25 is about 29 degrees.
        glm::quat look = glm::quatLookAtLH(glm::normalize(d), up);
        // The launcher never rears up further than this.
        if (look.x < -0.25f) look.x = -0.25f;
        const float pitch = Engine::Transform::QuatToEuler(look).x;
        t.SetLocalEulerAngles(glm::vec3(pitch, 0.0f, 0.0f));
    }
}

}  // namespace Game::Houses
