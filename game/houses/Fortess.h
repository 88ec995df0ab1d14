#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/houses/Building.h"
#include "game/houses/FortessBullet.h"
#include "game/houses/IFortessOutcome.h"
#include "game/levels/MapInjection.h"

namespace Game {
class IOwner;
}
namespace Game {
class IGameFlow;
class IGameSounds;
}  // namespace Game

namespace Game::Houses {

class FortessArt;
class FortessTower;

// The building that decides a level by itself: who holds it wins or loses, as its first
// owner fixed. It sends nothing; its turrets shoot hostile warriors near it.
class Fortess : public Building, public IFortessOutcome, public Levels::IConstructable {
public:
    // --- authored
    Engine::Ref<FortessArt> fortessArt;  // made on the object when empty
    std::vector<Engine::Ref<FortessTower>> fortessTowers;
    int maxLevel = 50;
    int startLevel = 0;
    glm::vec3 uiPositionStep{0.0f};
    float attackCooldown = 1.0f;
    float bulletSpeed = 10.0f;

    // Everything a map record says; makes a turret under each "FortessTower N" child.
    void ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner);
    // Takes the flow, sounds and bullet pool from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    // Before the object is first active. sounds and bulletPool may be null (no shots then).
    void Construct(IGameFlow& gameController, IGameSounds* soundsController,
                   FortessBullet::Pool* fortessBulletPool);

    bool IsForceWin() const override { return isForceWin_; }
    bool IsForceLose() const override { return isForceLose_; }
    bool GameStarted() const { return gameStarted_; }
    glm::vec2 UiPosition() const override;

protected:
    void Damage(Warriors::WarriorBase& warrior) override;
    void HandleContact(Engine::Collider& other) override;
    bool CaptureSoundAllowed() const override { return gameStarted_; }
    void PlaySound(const std::string& key) override;
    // The turrets drop the new owner's warriors at once, not a frame later.
    void AfterOwnerChange(IOwner& newOwner) override { OnOwnerChanged(newOwner); }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStateChanged(Enums::LevelState state);
    void OnOwnerChanged(IOwner& newOwner);

    IGameFlow* gameController_ = nullptr;
    IGameSounds* soundsController_ = nullptr;
    FortessBullet::Pool* bulletPool_ = nullptr;
    glm::vec4 debrisColor_{1.0f};
    bool isForceWin_ = false;
    bool isForceLose_ = false;
};

}  // namespace Game::Houses
