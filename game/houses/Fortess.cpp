/*
 * Runs a building that sends out no warriors of its own but carries shooting turrets. ApplyRecord
 * gathers the settings and turrets, Construct hands over the services, and Awake uses both, so it
 * has to come last. From then on the watches set up in Awake drive it: a level start sets the
 * turrets observing, and an owner change recolours the art and turrets. Contacts go through
 * TakeWarrior to Damage, which may hand the building to the attacker.
 */
#include "game/houses/Fortess.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/IOwner.h"
#include "game/houses/FortessArt.h"
#include "game/houses/FortessTower.h"
#include "game/houses/GameServices.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

void Fortess::ApplyRecord(const Levels::BuildingRecord& record, IOwner* owner) {
    ApplyBuildingRecord(record, owner);
    maxLevel = record.maxLevel;
    startLevel = record.startLevel;
    uiPositionStep = record.uiPositionStep;
    // A record whose details are of another kind leaves the default fields in place.
    Levels::FortessFields fields;
    if (const auto* f = std::get_if<Levels::FortessFields>(&record.details)) fields = *f;
    attackCooldown = fields.attackCooldown;
    bulletSpeed = fields.bulletSpeed;
    Engine::GameObject& go = GetGameObject();
    // Uses an art reference that is already set, then a component on the object, and adds a new
    // one only if both are missing.
    if (!fortessArt) {
        FortessArt* art = go.GetComponent<FortessArt>();
        fortessArt.Reset(art ? art : &go.AddComponent<FortessArt>());
    }
    fortessTowers.clear();
    // Turrets are matched by child name, "FortessTower 0", "FortessTower 1" and so on. An entry
    // without its node is skipped, so fortessTowers can be shorter than the record's list.
    for (std::size_t i = 0; i < fields.fortessTowers.size(); ++i) {
        Engine::Transform* node = go.GetTransform().Find("FortessTower " + std::to_string(i));
        if (!node) continue;
        Engine::GameObject& turretObject = node->GetGameObject();
        FortessTower* turret = turretObject.GetComponent<FortessTower>();
        if (!turret) turret = &turretObject.AddComponent<FortessTower>();
        turret->EnsureTrigger(fields.fortessTowers[i].triggerRadius);
        if (Engine::Transform* p = node->Find("BulletStartMovePoint"))
            turret->bulletStartMovePoint.Reset(&p->GetGameObject());
        if (Engine::Transform* p = node->Find("TowerLookObject"))
            turret->towerLookObject.Reset(&p->GetGameObject());
        fortessTowers.emplace_back(turret);
    }
}

// Without a game flow in the context nothing is set, not even the sounds or the pool.
void Fortess::Construct(const Levels::InjectionContext& context) {
    if (IGameFlow* flow = context.Get<IGameFlow>())
        Construct(*flow, context.Get<IGameSounds>(), context.Get<FortessBullet::Pool>());
}

void Fortess::Construct(IGameFlow& gameController, IGameSounds* soundsController,
                        FortessBullet::Pool* fortessBulletPool) {
    gameController_ = &gameController;
    soundsController_ = soundsController;
    bulletPool_ = fortessBulletPool;
}

void Fortess::PlaySound(const std::string& key) {
    if (soundsController_) soundsController_->PlayMusicInGame(key);
}

void Fortess::Awake() {
    Building::Awake();
    // Covers a building whose art was not set by ApplyRecord; it may still be empty afterwards,
    // which is why each use checks it.
    if (!fortessArt) fortessArt.Reset(GetGameObject().GetComponent<FortessArt>());
    IOwner* initial = initialOwner.Get();
    if (initial) {
        debrisColor_ = initial->AnotherColor();
        if (FortessArt* art = fortessArt.Get()) {
            art->Material(initial->FortessMaterial(), initial->AnotherColor());
            art->FlagMaterial(initial->FortessFlagMaterial());
        }
    }
    // Owner and level get their starting values before WatchLevel begins to follow them.
    owner_.SetValue(initialOwner);
    houseLevel_.SetValue(startLevel);
    WatchLevel(
        maxLevel, gameController_, [](int) {},
        [this](Enums::LevelState state) { OnLevelStateChanged(state); },
        [this](IOwner& o) { OnOwnerChanged(o); });
    if (initial) {
        JoinOwner(*initial);
        // Both flags come from the starting owner alone; OnOwnerChanged does not touch them. A
        // neutral start sets both, and a type outside these three throws.
        switch (initial->PlayerType()) {
            case Enums::PlayerType::Player:
                isForceWin_ = false;
                isForceLose_ = true;
                break;
            case Enums::PlayerType::AI:
                isForceWin_ = true;
                isForceLose_ = false;
                break;
            case Enums::PlayerType::Neutral:
                isForceWin_ = true;
                isForceLose_ = true;
                break;
            default:
                throw std::out_of_range("playerType");
        }
    }
    // Each turret gets its cooldown, speed and pool before its bullet owner. With no starting
    // owner the colour is white and the owner null.
    for (const auto& ref : fortessTowers)
        if (FortessTower* turret = ref.Get()) {
            turret->Init(attackCooldown, bulletSpeed, bulletPool_);
            turret->ChangeBulletOwner(initial ? initial->AnotherColor() : glm::vec4(1.0f), initial);
        }
}

// Any state but Started only clears gameStarted_; the turrets are not told here.
void Fortess::OnLevelStateChanged(Enums::LevelState state) {
    if (state != Enums::LevelState::Started) {
        gameStarted_ = false;
        return;
    }
    gameStarted_ = true;
    for (const auto& ref : fortessTowers)
        if (FortessTower* turret = ref.Get()) turret->StartObserve();
    // The start particle shows only if the player holds the building at that moment.
    if (OwnerIs(Enums::PlayerType::Player))
        if (Engine::GameObject* p = onGameStartParticle.Get()) p->SetActive(true);
}

// Comes for the current owner as each new level is taken up, as well as for real changes, so it
// must be harmless to repeat with the same owner.
void Fortess::OnOwnerChanged(IOwner& newOwner) {
    const glm::vec4& color = newOwner.AnotherColor();
    for (const auto& ref : fortessTowers)
        if (FortessTower* turret = ref.Get()) turret->ChangeBulletOwner(color, &newOwner);
    if (FortessArt* art = fortessArt.Get()) {
        art->Material(newOwner.FortessMaterial(), color);
        art->FlagMaterial(newOwner.FortessFlagMaterial());
    }
    debrisColor_ = color;
}

// The callback is the visible hit for a hostile warrior; the level change itself is made in
// Damage.
void Fortess::HandleContact(Engine::Collider& other) {
    TakeWarrior(other, maxLevel, [this] {
        if (FortessArt* art = fortessArt.Get()) art->NegativePunchAnimation();
    });
}

void Fortess::Damage(Warriors::WarriorBase& warrior) {
    // Capture needs more than the remaining level: at level 3 an attack of 3 leaves it at 0 with
    // the same owner, while an attack of 4 changes hands. A warrior without an owner lowers the
    // level but captures nothing.
    if (LowerLevel(warrior.Attack()))
        if (IOwner* capturer = warrior.Owner()) SetNewOwner(*capturer);
}

glm::vec2 Fortess::UiPosition() const {
    // The step is added to the world position before projection, so its size on screen depends on
    // the camera.
    return ProjectToCanvas(UiPositionNode().Position() + uiPositionStep);
}

void Fortess::OnDestroy() {
    // Makes IsExist false for whoever still holds the building. The level watches are cleared
    // because their callbacks capture this.
    destroyed_ = true;
    levelWatches_.Clear();
}

}  // namespace Game::Houses
