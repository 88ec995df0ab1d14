#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "game/warriors/BlastTargets.h"

namespace Engine {
class Collider;
}
namespace Game {
class IGameSounds;
}
namespace Game::Levels {
struct MineRecord;
}

namespace Game::Houses {

// A mine on the ground: the first warrior that can still notice items dies 0.1 s of game
// time after stepping on it, and the mine goes off; a blast sets it off with no victim. It
// goes off once and hurts nothing around it.
class MineItem : public Engine::Component, public Warriors::IBlastMine {
public:
    static constexpr float kKillDelay = 0.1f;

    // --- authored
    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::GameObject> mineArt;
    Engine::Ref<Engine::GameObject> destroyedParticle;
    Engine::Ref<Engine::GameObject> thisArrow;
    float delayToPlayBoom = 0.2f;
    float timeToDisableMine = 1.0f;

    // Makes the trigger (tagged "Item", game-item layer), the look and the blast effect.
    void ApplyRecord(const Levels::MineRecord& record);
    void Construct(IGameSounds* sounds) { sounds_ = sounds; }

    void DestroyMine() override;
    void ShowTutorArrow();
    void HideTutorArrow();
    bool IsArmed() const { return armed_; }
    Engine::Observable<Engine::Unit> MineDestroyed() const { return mineDestroyed_.AsObservable(); }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void GoOff();
    void PlayDestroyAnimation();

    IGameSounds* sounds_ = nullptr;
    Engine::Subject<Engine::Unit> mineDestroyed_;
    bool armed_ = true;
};

}  // namespace Game::Houses
