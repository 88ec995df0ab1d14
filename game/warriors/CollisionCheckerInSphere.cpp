/*
 * Applies one blast to whatever stands inside a sphere. CheckCollisionsInSphere stores the owner,
 * then runs up to four passes, each with its own physics query and layer mask. The warrior,
 * building and item passes first collect refs and only then act, so the effects of a hit cannot
 * disturb the query loop. The sheep pass joins two queries: it scatters the sheep it finds, then
 * tells each herd which of its own were among them.
 */
#include "game/warriors/CollisionCheckerInSphere.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/IOwner.h"
#include "game/LayerMaskContainer.h"
#include "game/houses/Building.h"
#include "game/warriors/BlastTargets.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Warriors {

void CollisionCheckerInSphere::CheckCollisionsInSphere(const glm::vec3& posForExplosion,
                                                       IOwner* owner) {
    // Stored before any pass because Hits compares against it; it stays set after the blast, until
    // the next call replaces it.
    curOwner_.Reset(owner);
    if (isCollisionWithWarriors) CheckWarriors(posForExplosion);
    if (isCollisionWithHouse || isCollisionWithTower || isCollisionWithRocketTower ||
        isCollisionWithResources)
        CheckBuildings(posForExplosion);
    if (isCollisionWithMine || isCollisionWithWall) CheckItems(posForExplosion);
    if (canAttackSheeps) CheckSheep(posForExplosion);
}

// Compares owners by pointer. Two null owners count as equal, so a blast without an owner spares
// unowned targets unless canAttackAllPlayers is set.
bool CollisionCheckerInSphere::Hits(const IOwner* owner) const {
    return canAttackAllPlayers || owner != curOwner_.Get();
}

void CollisionCheckerInSphere::CheckWarriors(const glm::vec3& center) {
    const int mask = LayerMaskContainer::Instance().WarriorLayer();
    // Refs: a kill may hand a warrior back to its pool while the list is walked.
    std::vector<Engine::Ref<WarriorBase>> hit;
    for (Engine::Collider* c : GetWorld().GetPhysics().OverlapSphere(center, sphereRadius, mask)) {
        // A warrior's aim child carries the tag "BulletAim", so this test keeps it from counting
        // as a second hit on the same warrior.
        if (!c->CompareTag("Warrior")) continue;
        auto* warrior = c->GetGameObject().GetComponentInParent<WarriorBase>();
        if (warrior && Hits(warrior->Owner())) hit.emplace_back(warrior);
    }
    // Kill ignores a warrior that is already dying, so one listed twice still dies once.
    for (auto& ref : hit)
        if (WarriorBase* w = ref.Get()) w->Kill();
}

void CollisionCheckerInSphere::CheckBuildings(const glm::vec3& center) {
    const int mask = LayerMaskContainer::Instance().SelectLayer();
    std::vector<Engine::Ref<Houses::Building>> hit;
    for (Engine::Collider* c : GetWorld().GetPhysics().OverlapSphere(center, sphereRadius, mask)) {
        if (!c->CompareTag("House") && !c->CompareTag("Tower")) continue;
        auto* building = c->GetGameObject().GetComponentInParent<Houses::Building>();
        if (!building || building->BuildingType() == Enums::BuildingsType::Resource) continue;
        if (Hits(building->OwnerPtr())) hit.emplace_back(building);
    }
    // Unlike warriors, repeats add up here: with attack 1, a building with two tagged colliders in
    // range takes 1 twice.
    for (auto& ref : hit)
        if (Houses::Building* b = ref.Get()) b->GetDamage(attack);
}

void CollisionCheckerInSphere::CheckItems(const glm::vec3& center) {
    const int mask = LayerMaskContainer::Instance().GameItemLayer();
    std::vector<Engine::Ref<Engine::GameObject>> items;
    for (Engine::Collider* c : GetWorld().GetPhysics().OverlapSphere(center, sphereRadius, mask))
        if (c->CompareTag("Item")) items.emplace_back(&c->GetGameObject());
    // There is no owner test for items. The ref is read again for each one, because an earlier
    // mine may have removed a later item. An object that offers both interfaces is treated as a
    // mine only.
    for (auto& ref : items) {
        Engine::GameObject* item = ref.Get();
        if (!item) continue;
        if (auto* mine = item->GetComponentInParent<IBlastMine>())
            mine->DestroyMine();
        else if (auto* wall = item->GetComponentInParent<IBlastWall>())
            wall->GetDamage(attack);
    }
}

void CollisionCheckerInSphere::CheckSheep(const glm::vec3& center) {
    Engine::Physics& physics = GetWorld().GetPhysics();
    const LayerMaskContainer& layers = LayerMaskContainer::Instance();
    std::vector<Engine::Collider*> found =
        physics.OverlapSphere(center, sphereRadius, layers.WayImpactLayer());
    // Without a collider on the way-impact layer there can be no sheep, so the herd query is
    // spared.
    if (found.empty()) return;

    // The node kept beside each herd is the object its component was found on; sheep are matched
    // to herds by ancestry from that object.
    std::vector<std::pair<IBlastHerd*, Engine::GameObject*>> herds;
    for (Engine::Collider* c : physics.OverlapSphere(center, sphereRadius, layers.EraserLayer())) {
        Engine::GameObject* node = &c->GetGameObject();
        // The herd component sits on the collider's object or one above it.
        // A herd with several colliders in the sphere is told once.
        for (; node; node = node->Parent())
            if (auto* herd = node->GetComponent<IBlastHerd>()) {
                if (std::none_of(herds.begin(), herds.end(),
                                 [herd](const auto& h) { return h.first == herd; }))
                    herds.emplace_back(herd, node);
                // The nearest herd up the parent chain wins; those further up are not looked for
                // from this collider.
                break;
            }
    }
    std::vector<std::pair<IBlastSheep*, Engine::GameObject*>> sheep;
    for (Engine::Collider* c : found) {
        Engine::GameObject& holder = c->GetGameObject();
        if (holder.ChildCount() == 0) continue;
        Engine::GameObject& first = holder.Child(0);
        auto* s = first.GetComponent<IBlastSheep>();
        // A sheep reached through two colliders is kept once, so it scatters once and appears once
        // in its herd's list.
        if (s && std::none_of(sheep.begin(), sheep.end(),
                              [s](const auto& found) { return found.first == s; }))
            sheep.emplace_back(s, &first);
    }
    // Sheep scatter even when no herd is in range. The same raw pointers go to the herds
    // afterwards, so a sheep must outlive its DestroySheep call.
    for (auto& [s, node] : sheep) s->DestroySheep(center);
    if (herds.empty() || sheep.empty()) return;
    for (auto& [herd, herdNode] : herds) {
        // With five sheep found, three under one herd and two under another, the herds get lists
        // of three and two; a herd with none is not called.
        std::vector<IBlastSheep*> own;
        for (auto& [s, node] : sheep)
            if (node->GetTransform().IsChildOf(herdNode->GetTransform())) own.push_back(s);
        if (!own.empty()) herd->DeleteSheepsFromPoints(own);
    }
}

}  // namespace Game::Warriors
