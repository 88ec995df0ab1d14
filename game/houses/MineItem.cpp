/*
 * Runs a one-shot ground mine. ApplyRecord fills in whichever parts are missing, then either a
 * warrior's contact or DestroyMine sets the mine off. Both paths check the armed flag, go through
 * GoOff and end in PlayDestroyAnimation, which shrinks the art, shows the blast effect and at last
 * deactivates the object. Only the contact path kills a warrior and can play a sound.
 */
#include "game/houses/MineItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/MeshNames.h"
#include "game/houses/GameServices.h"
#include "game/levels/MapRecords.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Houses {

namespace {

// Returns the existing child of that name when there is one, so a part already under the mine is
// reused, not doubled.
Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
    if (Engine::Transform* t = parent.GetTransform().Find(name)) return t->GetGameObject();
    return parent.GetWorld().CreateGameObject(name, &parent);
}

}  // namespace

void MineItem::ApplyRecord(const Levels::MineRecord& record) {
    delayToPlayBoom = record.delayToPlayBoom;
    timeToDisableMine = record.timeToDisableMine;
    Engine::GameObject& go = GetGameObject();
    go.SetTag("Item");
    go.SetLayer(Layers::GameItem);
    if (!triggerCollider) {
        auto& sphere = go.AddComponent<Engine::SphereCollider>();
        sphere.SetTrigger(true);
        // The mask is every layer except the warriors' one, so nothing else can touch the trigger.
        sphere.SetExcludeLayers(~(1 << Layers::Warrior));
        triggerCollider.Reset(&sphere);
    }
    // Applies to a trigger that was already assigned too; one that is not a sphere keeps its own
    // size.
    if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(triggerCollider.Get()))
        sphere->SetRadius(record.triggerRadius);
    if (!mineArt) {
        Engine::GameObject& art = Child(go, "MineArt");
        if (!art.GetComponent<Engine::MeshRenderer>())
            art.AddComponent<Engine::MeshRenderer>(MeshNames::kMineMesh).shadowRadius = 0.5f;
        mineArt.Reset(&art);
    }
    if (!destroyedParticle) {
        Engine::GameObject& boom = Child(go, "DestroyedParticle");
        boom.SetActive(false);
        destroyedParticle.Reset(&boom);
    }
}

void MineItem::OnTriggerEnter(Engine::Collider& other) {
    // Contacts of the step the mine went off in still arrive: only the first one counts.
    if (!armed_ || !other.CompareTag("Warrior")) return;
    auto* warrior = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
    if (!warrior || !warrior->CanDetectDetectItems()) return;
    GoOff();
    const IOwner* owner = warrior->Owner();
    if (sounds_ && owner && owner->PlayerType() == Enums::PlayerType::Player)
        sounds_->PlayMusicInGame("PlayerMineBoom");
    warrior->StopDetectWithItems();
    // The warrior may be gone before the delay ends, so the call holds a Ref and checks it instead
    // of keeping a raw pointer.
    Engine::Ref<Warriors::WarriorBase> victim(warrior);
    GetWorld().Tweens().DelayedCall(
        kKillDelay,
        [victim] {
            if (Warriors::WarriorBase* w = victim.Get()) w->Kill();
        },
        false, this);
    PlayDestroyAnimation();
}

void MineItem::DestroyMine() {
    if (!armed_) return;
    GoOff();
    PlayDestroyAnimation();
}

// Disarms before anything else happens, so a second contact or blast finds the mine already spent.
void MineItem::GoOff() {
    armed_ = false;
    if (Engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(false);
}

// MineDestroyed is raised when the 0.2 s shrink completes, or immediately when there is no art.
// The two delayed calls both count from now, not from each other: with the default values the
// effect appears at 0.2 s and the object goes inactive at 1 s. timeToDisableMine therefore has to
// leave room for the effect after delayToPlayBoom.
void MineItem::PlayDestroyAnimation() {
    Engine::TweenManager& tweens = GetWorld().Tweens();
    if (Engine::GameObject* art = mineArt.Get())
        Engine::DoScale(art->GetTransform(), 0.0f, 0.2f).SetLink(*this).OnComplete([this] {
            if (mineDestroyed_.HasObservers()) mineDestroyed_.OnNext();
        });
    else if (mineDestroyed_.HasObservers())
        mineDestroyed_.OnNext();
    tweens.DelayedCall(
        delayToPlayBoom,
        [this] {
            if (Engine::GameObject* boom = destroyedParticle.Get()) boom->SetActive(true);
        },
        true, this);
    tweens.DelayedCall(
        timeToDisableMine, [this] { GetGameObject().SetActive(false); }, true, this);
}

void MineItem::ShowTutorArrow() {
    if (Engine::GameObject* arrow = thisArrow.Get()) arrow->SetActive(true);
}

void MineItem::HideTutorArrow() {
    if (Engine::GameObject* arrow = thisArrow.Get()) arrow->SetActive(false);
}

}  // namespace Game::Houses
