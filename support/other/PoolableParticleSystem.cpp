/*
 * Plays a pooled particle effect and moves it between its pool's active and inactive lists. Spawn
 * reuses or makes an effect, activates it and sets it up through Reinitialize; starting it is left
 * to a separate call to Play. When the particles end by themselves, the frame watch set up in Play
 * raises PlayComplete, which does not by itself return the effect. The return goes through
 * Despawn, called directly or by OnDisable when the object is deactivated, and pool_ is non-null
 * only while an effect is out.
 */
#include "support/other/PoolableParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/ParticleSystem.h"

namespace Other {

void PoolableParticleSystem::Awake() {
    particles_.Reset(GetComponent<Engine::ParticleSystem>());
}

void PoolableParticleSystem::Play() {
    Engine::ParticleSystem* particles = particles_.Get();
    if (!particles) return;
    particles->Play();
    // Drops the watch of an earlier Play, so a restarted effect does not report its end twice.
    watching_.Clear();
    watching_.Add(Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [particles] { return particles->IsPlaying(); },
        [this](bool playing) {
            if (playing) return;
            watching_.Clear();
            if (!isDestroyed_) PlayComplete.OnNext(this);
        },
        this));
}

void PoolableParticleSystem::Stop() {
    // Cleared before the particles stop, so the watch does not raise PlayComplete a second time.
    watching_.Clear();
    if (auto* particles = particles_.Get()) particles->Stop();
    PlayComplete.OnNext(this);
}

void PoolableParticleSystem::OnDisable() {
    watching_.Clear();
    if (Pool* pool = pool_) {
        // Unlinked before the call, so a nested OnDisable finds no pool to return to.
        pool_ = nullptr;
        pool->Despawn(*this);
    }
}

void PoolableParticleSystem::Reinitialize(const glm::vec3& startPosition, const glm::vec4& color,
                                          Pool* pool) {
    GetTransform().SetPosition(startPosition);
    pool_ = pool;
    if (auto* particles = particles_.Get()) particles->startColor = color;
}

PoolableParticleSystem::Pool::Pool(Engine::World& world, const Engine::GameObject& model,
                                   const std::string& groupName, int initialSize)
    : world_(world), model_(model) {
    Engine::GameObject& group = world.CreateGameObject(groupName);
    group_ = group;
    for (int i = 0; i < initialSize; ++i)
        if (PoolableParticleSystem* effect = Make()) {
            // pool_ is still null here, so deactivating a fresh copy does not trigger a return.
            effect->GetGameObject().SetActive(false);
            inactive_.emplace_back(*effect);
        }
}

PoolableParticleSystem::Pool::~Pool() {
    // Otherwise a later OnDisable would call Despawn on a destroyed pool.
    for (auto& r : active_)
        if (auto* effect = r.Get()) effect->pool_ = nullptr;
}

PoolableParticleSystem* PoolableParticleSystem::Pool::Make() {
    Engine::GameObject& copy = Engine::GameObject::Instantiate(model_, group_.Get());
    return copy.GetComponent<PoolableParticleSystem>();
}

PoolableParticleSystem* PoolableParticleSystem::Pool::Spawn(const glm::vec3& startPosition,
                                                            const glm::vec4& color) {
    // Effects destroyed while waiting leave empty refs; with those gone, back() is sure to give a
    // live one.
    std::erase_if(inactive_, [](const auto& r) { return !r; });
    PoolableParticleSystem* effect = nullptr;
    if (!inactive_.empty()) {
        effect = inactive_.back().Get();
        inactive_.pop_back();
    } else {
        effect = Make();
        if (!effect) return nullptr;
    }
    active_.emplace_back(*effect);
    // Activated before Reinitialize, which can set the colour only once Awake has filled
    // particles_.
    effect->GetGameObject().SetActive(true);
    effect->Reinitialize(startPosition, color, this);
    return effect;
}

void PoolableParticleSystem::Pool::Despawn(PoolableParticleSystem& effect) {
    auto it = std::find_if(active_.begin(), active_.end(),
                           [&](const auto& r) { return r.Get() == &effect; });
    // An effect that is not out, such as one returned twice, is ignored.
    if (it == active_.end()) return;
    active_.erase(it);
    effect.pool_ = nullptr;
    effect.GetGameObject().SetActive(false);
    inactive_.emplace_back(effect);
}

std::size_t PoolableParticleSystem::Pool::NumActive() const {
    return static_cast<std::size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& r) { return r; }));
}
std::size_t PoolableParticleSystem::Pool::NumInactive() const {
    return static_cast<std::size_t>(
        std::count_if(inactive_.begin(), inactive_.end(), [](const auto& r) { return r; }));
}

}  // namespace Other
