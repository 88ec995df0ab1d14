#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/warriors/BlastTargets.h"

namespace Engine {
class Rigidbody;
}
namespace Game {
class IGameSounds;
}
namespace Game::Levels {
struct WallRecord;
}
namespace Game::Warriors {
class WarriorBase;
}

namespace Game::Houses {

// A wall across a road, one element per hit point. Each warrior that runs into it dies and
// knocks out as many elements as its attack, from the top; blasts knock out elements too.
// When the last one falls the posts fall and WallDestroyed is raised, once.
class DestroyedWallItem : public Engine::Component, public Warriors::IBlastWall {
public:
    // --- authored
    int hp = 3;
    float addedPosByOneElement = 0.4f;
    float addedScaleByOneElement = 0.4f;
    float punchStrength = 5.0f;
    Engine::Ref<Engine::GameObject> tutorArrow;

    // Makes the trigger (tagged "Item", game-item layer) and the two posts.
    void ApplyRecord(const Levels::WallRecord& record);
    void Construct(IGameSounds* sounds) { sounds_ = sounds; }

    void GetDamage(int damage) override;
    void ShowTutorArrow();
    void HideTutorArrow();

    int Hp() const { return hp; }
    bool IsDestroyed() const { return collapsed_; }
    std::size_t ElementCount() const { return allElements_.size(); }
    Engine::Observable<Engine::Unit> WallDestroyed() const { return wallDestroyed_.AsObservable(); }

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Struck {
        Engine::Ref<Warriors::WarriorBase> warrior;
        SubscriptionSlot despawned;
    };

    void KnockOut(Engine::Rigidbody& element);
    void ScheduleRemoval(Engine::GameObject& piece);
    Engine::Rigidbody* Post(const char* name);

    IGameSounds* sounds_ = nullptr;
    std::vector<Engine::Ref<Engine::Rigidbody>> allElements_;
    std::vector<Struck> warriors_;
    Engine::Subject<Engine::Unit> wallDestroyed_;
    bool collapsed_ = false;
};

}  // namespace Game::Houses
