/*
 * Builds a wall as a stack of kinematic pieces between two posts and takes it apart as it is hit.
 * ApplyRecord sets the numbers, the trigger and the posts, and must come before Start, which
 * stacks hp elements and raises the posts to match. A warrior's contact leads through GetDamage to
 * KnockOut and then ScheduleRemoval. hp and allElements_ shrink together, and collapsed_ makes the
 * final fall happen once.
 */
#include "game/houses/DestroyedWallItem.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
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

// Seconds between the fall of the last element and the push that topples the posts.
constexpr float kPostDelay = 0.2f;
constexpr float kPieceRemovalDelay = 2.0f;

// The piece is kinematic, so it stays in place until KnockOut or the collapse releases it.
Engine::Rigidbody& MakePiece(Engine::GameObject& parent, const std::string& name,
                             const glm::vec3& localPos, const glm::vec3& scale) {
    Engine::GameObject& piece = parent.GetWorld().CreateGameObject(name, &parent);
    piece.GetTransform().SetLocalPosition(localPos);
    piece.GetTransform().SetLocalScale(scale);
    piece.AddComponent<Engine::MeshRenderer>(MeshNames::kWallElementMesh);
    auto& body = piece.AddComponent<Engine::Rigidbody>();
    body.SetKinematic(true);
    return body;
}

}  // namespace

void DestroyedWallItem::ApplyRecord(const Levels::WallRecord& record) {
    hp = record.hp;
    addedPosByOneElement = record.addedPosByOneElement;
    addedScaleByOneElement = record.addedScaleByOneElement;
    punchStrength = record.punchStrength;
    Engine::GameObject& go = GetGameObject();
    go.SetTag("Item");
    go.SetLayer(Layers::GameItem);
    // Only a missing box is made; one that is already there keeps its own size, centre and layers.
    if (!go.GetComponent<Engine::BoxCollider>()) {
        auto& box = go.AddComponent<Engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(glm::vec3(2.6f, 2.0f, 0.8f));
        box.SetCenter(glm::vec3(0.0f, 1.0f, 0.0f));
        // The inverted mask excludes every layer except Warrior.
        box.SetExcludeLayers(~(1 << Layers::Warrior));
    }
    // Posts start with no height, since Start adds addedScaleByOneElement to them for each
    // element. An existing post is left as it is.
    for (const char* name : {"LeftPost", "RightPost"})
        if (!go.GetTransform().Find(name))
            MakePiece(go, name, glm::vec3(name[0] == 'L' ? -1.3f : 1.3f, 0.0f, 0.0f),
                      glm::vec3(0.25f, 0.0f, 0.25f));
}

// Null when the post is missing or has no body, so callers must check.
Engine::Rigidbody* DestroyedWallItem::Post(const char* name) {
    Engine::Transform* t = GetGameObject().GetTransform().Find(name);
    return t ? t->GetGameObject().GetComponent<Engine::Rigidbody>() : nullptr;
}

void DestroyedWallItem::Start() {
    Engine::GameObject& go = GetGameObject();
    // Elements of an earlier stack are destroyed first, so that allElements_ holds the new stack
    // alone.
    for (const auto& ref : allElements_)
        if (Engine::Rigidbody* b = ref.Get()) Engine::GameObject::Destroy(b->GetGameObject());
    allElements_.clear();
    // Elements go in from the bottom up, so the back of allElements_ is the top of the wall. With
    // hp 3 and a step of 0.4 they sit at heights 0, 0.4 and 0.8, and each post grows by 1.2.
    for (int i = 1; i <= hp; ++i) {
        Engine::Rigidbody& body =
            MakePiece(go, "Element " + std::to_string(i),
                      glm::vec3(0.0f, addedPosByOneElement * static_cast<float>(i - 1), 0.0f),
                      glm::vec3(1.0f));
        allElements_.emplace_back(&body);
        for (const char* name : {"LeftPost", "RightPost"})
            if (Engine::Rigidbody* post = Post(name)) {
                Engine::Transform& t = post->GetTransform();
                glm::vec3 s = t.LocalScale();
                t.SetLocalScale(glm::vec3(s.x, s.y + addedScaleByOneElement, s.z));
            }
    }
}

void DestroyedWallItem::OnTriggerEnter(Engine::Collider& other) {
    if (collapsed_ || !other.CompareTag("Warrior")) return;
    auto* warrior = other.GetGameObject().GetComponentInParent<Warriors::WarriorBase>();
    if (!warrior) return;
    // A warrior counts once per life, even if several of its contacts reach the trigger.
    for (const Struck& s : warriors_)
        if (s.warrior.Get() == warrior) return;
    Struck entry;
    entry.warrior.Reset(warrior);
    // Forgetting the warrior when it despawns lets the same object, if it is used again, strike
    // the wall anew.
    entry.despawned.Set(warrior->Despawned().Subscribe([this](Warriors::WarriorBase* w) {
        std::erase_if(warriors_, [w](const Struck& s) { return s.warrior.Get() == w; });
    }));
    // The entry must be in the list before Kill below, so that a despawn raised by it finds
    // something to erase.
    warriors_.push_back(std::move(entry));
    const IOwner* owner = warrior->Owner();
    if (sounds_ && owner && owner->PlayerType() == Enums::PlayerType::Player)
        sounds_->PlayMusicInGame("PlayerDestroyWall");
    // GetDamage can raise WallDestroyed, and its listeners may do anything to the warrior, so the
    // pointer is checked again before the kill.
    Engine::Ref<Warriors::WarriorBase> keep(warrior);
    GetDamage(warrior->Attack());
    if (Warriors::WarriorBase* w = keep.Get()) w->Kill();
}

void DestroyedWallItem::GetDamage(int damage) {
    // Limits the hit to what is left: with hp 3, damage 5 removes 3 and damage -2 removes none.
    const int d = std::min(std::max(damage, 0), hp);
    hp -= d;
    for (int i = 0; i < d && !allElements_.empty(); ++i) {
        Engine::Ref<Engine::Rigidbody> top = allElements_.back();
        allElements_.pop_back();
        if (Engine::Rigidbody* body = top.Get()) KnockOut(*body);
    }
    if (hp > 0 || collapsed_) return;
    // Set before WallDestroyed is raised, so a further GetDamage from a listener returns above.
    // The box goes off at once and the road is open while the posts still stand.
    collapsed_ = true;
    if (auto* box = GetGameObject().GetComponent<Engine::BoxCollider>()) box->SetEnabled(false);
    GetWorld().Tweens().DelayedCall(
        kPostDelay,
        [this] {
            for (const char* name : {"LeftPost", "RightPost"})
                if (Engine::Rigidbody* post = Post(name)) {
                    post->SetKinematic(false);
                    post->AddForce(post->GetTransform().Forward() * 3.0f,
                                   Engine::ForceMode::Impulse);
                    ScheduleRemoval(post->GetGameObject());
                }
        },
        true, this);
    // Raised right away, ahead of the delayed fall of the posts.
    if (wallDestroyed_.HasObservers()) wallDestroyed_.OnNext();
}

void DestroyedWallItem::KnockOut(Engine::Rigidbody& element) {
    // Forces do not move a kinematic body, so it has to be released before the blast.
    element.SetKinematic(false);
    Engine::Random& random = GetWorld().GetRandom();
    // Picks 30 to 60 degrees to either side at random. The blast point is the backward direction
    // turned by that angle about the vertical axis, so the element flies forwards and sideways.
    const float angle =
        random.Range(30.0f, 60.0f) * (random.Range(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f);
    const glm::vec3 back = -element.GetTransform().Forward();
    const glm::vec3 from = element.GetTransform().Position() +
                           glm::rotate(back, glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
    element.AddExplosionForce(punchStrength, from, 1.0f, 1.0f, Engine::ForceMode::Impulse);
    ScheduleRemoval(element.GetGameObject());
}

// The piece rests for 2 s, shrinks for 0.25 s and is then destroyed. It may vanish at any point in
// between, so both callbacks hold a Ref and look it up again rather than keep a pointer.
void DestroyedWallItem::ScheduleRemoval(Engine::GameObject& piece) {
    Engine::Ref<Engine::GameObject> ref(&piece);
    GetWorld().Tweens().DelayedCall(
        kPieceRemovalDelay,
        [ref] {
            Engine::GameObject* p = ref.Get();
            if (!p) return;
            Engine::DoScale(p->GetTransform(), 0.0f, 0.25f)
                .SetEase(Engine::Ease::InBack)
                .SetLink(*p)
                .OnComplete([ref] {
                    if (Engine::GameObject* q = ref.Get(); q && !q->IsDestroying())
                        Engine::GameObject::Destroy(*q);
                });
        },
        true, this);
}

void DestroyedWallItem::ShowTutorArrow() {
    if (Engine::GameObject* arrow = tutorArrow.Get()) arrow->SetActive(true);
}

void DestroyedWallItem::HideTutorArrow() {
    if (Engine::GameObject* arrow = tutorArrow.Get()) arrow->SetActive(false);
}

void DestroyedWallItem::OnDestroy() {
    // The despawn callbacks of these entries capture this, so the entries are dropped with the
    // wall.
    warriors_.clear();
}

}  // namespace Game::Houses
