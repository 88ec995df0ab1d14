#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/houses/Building.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/levels/MapInjection.h"

namespace Game {
class IGameSounds;
}

namespace Game::Houses {

// A pile of gold that nobody owns: its level is the stock. Warriors sent to it load what they
// can carry and walk home; an empty pile cuts every way to it and stops being a target. Its
// contacts come through "ContactTrigger", a child of the hit collider that stays where warriors
// touch it when the hit collider's object changes layer.
class Resource : public Building, public Levels::IConstructable {
public:
    // --- authored
    int amountOfResources = 0;
    int maskToChange = 0;  // layer of the hit collider's object once the stock is gone
    std::vector<Engine::Ref<Engine::GameObject>> goldElements;  // taken from the end
    Engine::Ref<Engine::GameObject> loopParticle;               // may be empty

    // Reads a map record: the stock, the layer, the effect and the gold pieces ("Gold i"
    // children); pieces the map lacks are made so that there is one per unit of stock.
    void ApplyRecord(const Levels::BuildingRecord& record);
    // sounds may be null.
    // Takes the sounds from the map's injection.
    void Construct(const Levels::InjectionContext& context) override;
    void Construct(IGameSounds* sounds) { sounds_ = sounds; }

    glm::vec2 UiPosition() const override;
    bool IsSwitchedOff() const { return switchedOff_; }
    Engine::Collider* ContactTrigger() const { return contactTrigger_.Get(); }
    // Every piece the pile was made with, taken ones too (they shrink, then go inactive).
    const std::vector<Engine::Ref<Engine::GameObject>>& AllGoldPieces() const {
        return allGoldPieces_;
    }
    // Warriors that loaded here and are not home yet.
    std::size_t CarryingWarriorCount() const { return spawnedWarriors_.size(); }

protected:
    void HandleContact(Engine::Collider& other) override;
    // Loads the warrior with up to its carrying amount; an emptied pile switches off.
    void Damage(Warriors::WarriorBase& warrior) override;
    void Awake() override;
    void OnDestroy() override;

private:
    struct Carrier {
        Engine::Ref<Warriors::WarriorBase> warrior;
        SubscriptionSlot despawned;
    };

    void RemoveGold(int count);
    void SwitchOff();
    void CutAllWays();
    void OnWayCountChanged(int count);
    void PlayGetResources(const Warriors::WarriorBase& warrior);

    IGameSounds* sounds_ = nullptr;
    Engine::Ref<Engine::Collider> contactTrigger_;
    std::vector<Engine::Ref<Engine::GameObject>> allGoldPieces_;
    std::vector<Carrier> spawnedWarriors_;
    Engine::Tween disableTween_;
    bool switchedOff_ = false;
    bool cuttingWays_ = false;
};

}  // namespace Game::Houses
