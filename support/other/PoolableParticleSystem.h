#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class World;
}  // namespace Engine

namespace Other {

// A particle effect that goes back to its pool once it has finished playing.
class PoolableParticleSystem : public Engine::Component {
public:
    class Pool;

    Engine::Subject<PoolableParticleSystem*> PlayComplete;

    // Plays, and raises PlayComplete once the effect has stopped by itself.
    void Play();
    void Stop();
    bool IsDestroyed() const { return isDestroyed_; }
    Engine::ParticleSystem* Particles() const { return particles_.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { isDestroyed_ = true; }

private:
    friend class Pool;
    void Reinitialize(const glm::vec3& startPosition, const glm::vec4& color, Pool* pool);

    Engine::Ref<Engine::ParticleSystem> particles_;
    bool isDestroyed_ = false;
    Pool* pool_ = nullptr;
    Engine::CompositeDisposable watching_;
};

// Effects made from one model under a named group object; Spawn places and tints one.
class PoolableParticleSystem::Pool {
public:
    Pool(Engine::World& world, const Engine::GameObject& model, const std::string& groupName,
         int initialSize = 5);
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    // Effects still out forget the pool.
    ~Pool();

    PoolableParticleSystem* Spawn(const glm::vec3& startPosition, const glm::vec4& color);
    void Despawn(PoolableParticleSystem& effect);
    std::size_t NumActive() const;
    std::size_t NumInactive() const;

private:
    PoolableParticleSystem* Make();

    Engine::World& world_;
    const Engine::GameObject& model_;
    Engine::Ref<Engine::GameObject> group_;
    std::vector<Engine::Ref<PoolableParticleSystem>> inactive_;
    std::vector<Engine::Ref<PoolableParticleSystem>> active_;
};

}  // namespace Other
