/*
 * Runs a stock of gold that warriors carry away. ApplyRecord builds the pieces and the contact
 * trigger, and Awake then publishes the stock as the house level. Each contact passes through
 * HandleContact, which lets Damage load the warrior, lists it as a carrier and turns it back until
 * its Despawned event removes it. When the stock runs out, SwitchOff cuts the ways and marks the
 * pile destroyed after a delay. Stock and gold pieces are lowered together in Damage.
 */
#include "game/houses/Resource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/IOwner.h"
#include "game/houses/GameServices.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/TriggerRelay.h"
#include "game/ways/WayBase.h"

namespace Game::Houses {

void Resource::Construct(const Levels::InjectionContext& context) {
    Construct(context.Get<IGameSounds>());
}

namespace {

constexpr float kSwitchOffDelay = 4.0f;
constexpr float kGoldShrinkTime = 0.25f;

// Where a piece the map does not place goes: rings of six around the centre, one above another.
glm::vec3 PilePosition(std::size_t index) {
    // Sixty degrees per piece, and 0.3 higher after every six. Index 7 gives 7 % 6 = 1 and 7 / 6 =
    // 1, so it sits at 60 degrees and height 0.5, straight above index 1.
    const float angle = static_cast<float>(index % 6) * 1.0471976f;
    const float height = 0.2f + 0.3f * static_cast<float>(index / 6);
    return glm::vec3(0.3f * std::cos(angle), height, 0.3f * std::sin(angle));
}

}  // namespace

void Resource::ApplyRecord(const Levels::BuildingRecord& record) {
    ApplyBuildingRecord(record, nullptr);
    Engine::GameObject& go = GetGameObject();
    Engine::World& world = GetWorld();
    const auto* fields = std::get_if<Levels::ResourceFields>(&record.details);
    // A record without resource fields uses its start level as the stock.
    amountOfResources = fields ? fields->amountOfResources : record.startLevel;
    maskToChange = fields ? fields->maskToChange : 0;

    goldElements.clear();
    const std::size_t wanted = static_cast<std::size_t>(std::max(amountOfResources, 0));
    const std::size_t authored = fields ? fields->goldElements.size() : 0;
    // Covers the longer of the two counts: with a stock of 5 and 3 authored positions, pieces 3
    // and 4 go to PilePosition. A child that already exists keeps its place.
    for (std::size_t i = 0; i < std::max(wanted, authored); ++i) {
        const std::string name = "Gold " + std::to_string(i);
        Engine::Transform* t = go.GetTransform().Find(name);
        if (!t) {
            t = &world.CreateGameObject(name, &go).GetTransform();
            t->SetLocalPosition(i < authored ? fields->goldElements[i] : PilePosition(i));
        }
        goldElements.emplace_back(&t->GetGameObject());
    }
    // Copied while the list is whole, because RemoveGold shortens goldElements later.
    allGoldPieces_ = goldElements;

    if (fields && fields->loopParticle) {
        Engine::Transform* t = go.GetTransform().Find("LoopParticle");
        Engine::GameObject& p =
            t ? t->GetGameObject() : world.CreateGameObject("LoopParticle", &go);
        p.SetActive(false);
        loopParticle.Reset(&p);
    } else {
        loopParticle.Reset();
    }

    Engine::Transform& hit = NodeNamed("HitCollider");
    if (!contactTrigger_) {
        Engine::GameObject& node = world.CreateGameObject("ContactTrigger", &hit.GetGameObject());
        contactTrigger_.Reset(&AddShapeTrigger(node, record.hitCollider));
        node.AddComponent<Ways::TriggerRelay>(*this);
    }
}

void Resource::Awake() {
    Building::Awake();
    houseLevel_.Subscribe([this](int level) { houseLevelText_.SetValue(std::to_string(level)); })
        .AddTo(*this);
    // The stock is read from the field here, so ApplyRecord has to run before Awake.
    houseLevel_.SetValue(amountOfResources);
    houseLevelText_.SetValue(std::to_string(amountOfResources));
    addedWays_.ObserveCountChanged()
        .Subscribe([this](int count) { OnWayCountChanged(count); })
        .AddTo(*this);
    if (auto* p = loopParticle.Get()) p->SetActive(true);
}

glm::vec2 Resource::UiPosition() const {
    return ProjectToCanvas(UiPositionNode().Position());
}

void Resource::HandleContact(Engine::Collider& other) {
    if (!other.CompareTag("Warrior")) return;
    auto* warrior = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
    // Only warriors bound for this pile load here, and each only once on its trip.
    if (!warrior || !warrior->IsResourceMove() || warrior->EndHouse() != this) return;
    // A warrior already on the list has loaded on this trip; a repeated contact must not load it
    // twice.
    for (const Carrier& c : spawnedWarriors_)
        if (c.warrior.Get() == warrior) return;
    // Loading runs code outside this class, so the warrior is checked again before it is listed
    // and turned back.
    Engine::Ref<Warriors::WarriorBase> keep(warrior);
    Damage(*warrior);
    if (!keep) return;
    // A warrior that arrives after the pile emptied walks home too, rather than stand here.
    spawnedWarriors_.push_back(Carrier{keep, {}});
    warrior->ChangeMoveToReverse();
    // Subscribed after turning back: turning back raises Despawned for the home house.
    Carrier* entry = nullptr;
    // Looked up afresh instead of keeping a pointer from push_back, since turning back may change
    // the vector and move its entries.
    for (Carrier& c : spawnedWarriors_)
        if (c.warrior.Get() == warrior) entry = &c;
    if (!entry) return;
    entry->despawned.Set(warrior->Despawned().Subscribe([this](Warriors::WarriorBase* w) {
        std::erase_if(spawnedWarriors_, [w](const Carrier& c) { return c.warrior.Get() == w; });
    }));
}

// At least one unit must remain for the plain case: stock 10 and carry 3 leave 7. Stock 3 with
// carry 3, or stock 2 with carry 5, hands over all that is left, sets the level to 0 and switches
// off. At stock 0 the warrior gets nothing. A negative carry counts as 0.
void Resource::Damage(Warriors::WarriorBase& warrior) {
    const int stock = houseLevel_.Value();
    const int carry = std::max(warrior.CurResourcesAmount(), 0);
    if (stock - carry >= 1) {
        houseLevel_.SetValue(stock - carry);
        RemoveGold(carry);
        warrior.AddResources(carry);
        PlayGetResources(warrior);
        return;
    }
    if (stock > 0) {
        RemoveGold(stock);
        warrior.AddResources(stock);
        houseLevel_.SetValue(0);
        PlayGetResources(warrior);
    }
    SwitchOff();
}

void Resource::PlayGetResources(const Warriors::WarriorBase& warrior) {
    const IOwner* owner = warrior.Owner();
    if (sounds_ && owner && owner->PlayerType() == Enums::PlayerType::Player)
        sounds_->PlayMusicInGame("GetResources");
}

// Pieces leave the list at once and shrink afterwards, so a second call in the meantime takes
// different ones. It stops early when the pieces run out, and a piece that no longer exists still
// uses up one count.
void Resource::RemoveGold(int count) {
    for (int i = 0; i < count && !goldElements.empty(); ++i) {
        Engine::Ref<Engine::GameObject> piece = goldElements.back();
        goldElements.pop_back();
        Engine::GameObject* p = piece.Get();
        if (!p) continue;
        Engine::DoScale(p->GetTransform(), 0.0f, kGoldShrinkTime).OnComplete([piece] {
            if (Engine::GameObject* g = piece.Get()) g->SetActive(false);
        });
    }
}

void Resource::SwitchOff() {
    // A second warrior at an empty pile must not push the final switch-off further out.
    if (switchedOff_) return;
    switchedOff_ = true;
    if (auto* p = loopParticle.Get()) p->SetActive(false);
    if (Engine::Collider* hit = HitCollider()) hit->GetGameObject().SetLayer(maskToChange);
    if (Engine::Collider* select = SelectCollider()) select->GetGameObject().SetActive(false);
    CutAllWays();
    // The pile is marked destroyed only after the delay; the ways are already cut by then.
    disableTween_ = GetWorld().Tweens().DelayedCall(
        kSwitchOffDelay, [this] { destroyed_ = true; }, true, this);
}

void Resource::OnWayCountChanged(int count) {
    // A way attached after the stock ran out is cut straight away.
    if (houseLevel_.Value() <= 0 && count > 0) CutAllWays();
}

void Resource::CutAllWays() {
    // Each cut changes the count again; the outer loop does the rest.
    if (cuttingWays_) return;
    cuttingWays_ = true;
    while (addedWays_.Count() > 0) {
        const std::size_t before = addedWays_.Count();
        // Copied, because destroying the way can remove its entry from the list.
        const WayRef last = addedWays_[before - 1];
        if (Ways::WayBase* way = last.Get()) way->DestroyWay();
        // When the way is gone or did not unregister itself, its entry is dropped by hand;
        // otherwise the loop would never end.
        if (addedWays_.Count() == before) addedWays_.RemoveAt(before - 1);
    }
    cuttingWays_ = false;
}

void Resource::OnDestroy() {
    // The delayed call and the carriers' Despawned callbacks capture this, so both are let go
    // before the object disappears.
    disableTween_.Kill();
    destroyed_ = true;
    spawnedWarriors_.clear();
}

}  // namespace Game::Houses
