/*
 * Handles a rocket tower's path: it samples an arc to the target, fixes it as the flight route,
 * and flies pooled rockets along it until each lands with an explosion and a blast check.
 * UpdatePath fills line_, WayPathCreated turns that into endWayPath_, and Attack can launch only
 * after that. A rocket's active flag doubles as its busy state, and flights_ holds the tween for
 * the rocket at the same index. DestroyWay tells the launcher, stops everything in the air and
 * returns the path to its pool.
 */
#include "game/ways/WayPath.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/IOwner.h"
#include "game/Layers.h"
#include "game/houses/Building.h"
#include "game/warriors/CollisionCheckerInSphere.h"

namespace Game::Ways {

namespace {

void Play(Engine::GameObject& effect) {
    effect.SetActive(true);
    if (auto* particles = effect.GetComponent<Engine::ParticleSystem>()) particles->Play();
}

}  // namespace

Engine::GameObject& WayPath::BuildTemplate(Engine::World& world, const std::string& name,
                                           int rockets) {
    Engine::GameObject& root = world.CreateTemplate(name);
    WayPath& path = root.AddComponent<WayPath>();
    for (int i = 0; i < rockets; ++i) {
        Engine::GameObject& r = world.CreateGameObject("Rocket " + std::to_string(i), &root);
        // Inactive means idle, which is how Attack finds a free rocket.
        r.SetActive(false);
        // Smoke behind the rocket.
        auto& trail = r.AddComponent<Engine::TrailRenderer>();
        trail.time = 0.35f;
        trail.startWidth = 0.22f;
        trail.color = glm::vec4(1.0f, 0.9f, 0.75f, 0.7f);
        path.rocket.emplace_back(&r);
    }
    // Two effects let a second landing show its explosion while the first is still playing.
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& e = world.CreateGameObject("Explosion " + std::to_string(i), &root);
        auto& particles = e.AddComponent<Engine::ParticleSystem>();
        particles.duration = 0.7f;
        particles.burstCount = 16;
        particles.startSize = 0.32f;
        particles.startSpeed = 3.0f;
        particles.startColor = glm::vec4(1.0f, 0.62f, 0.2f, 1.0f);
        particles.playOnEnable = true;
        // Switching itself off at the end marks the effect as free again, which Land reads through
        // ActiveSelf.
        particles.disableOnStop = true;
        e.SetActive(false);
        path.destroyRocketParticle.emplace_back(&e);
    }
    Engine::GameObject& blast = world.CreateGameObject("Blast", &root);
    path.destroyObjectsCollider.Reset(&blast.AddComponent<Warriors::CollisionCheckerInSphere>());

    // Only the eraser looks for it.
    Engine::GameObject& colliderNode = world.CreateGameObject("WayCollider", &root);
    colliderNode.SetLayer(Layers::WayImpact);
    auto& box = colliderNode.AddComponent<Engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(glm::vec3(1.0f));
    // Each excluded layer is one bit in the mask, so the shifts are combined with OR.
    box.SetExcludeLayers((1 << Layers::WayImpact) | (1 << Layers::Ground) | (1 << Layers::Select) |
                         (1 << Layers::Warrior));
    box.SetEnabled(false);
    path.wayCollider.Reset(&box);
    return root;
}

// Null when the tower is gone, the path is despawned, or the component is no IRocketLauncher, so
// callers test the result each time.
IRocketLauncher* WayPath::Launcher() const {
    return dynamic_cast<IRocketLauncher*>(curRocketTower_.Get());
}

// Creates the helper on first use and then keeps it, so that repeated previews move one object
// instead of adding more.
Engine::GameObject& WayPath::EmptyObject() {
    if (Engine::GameObject* o = emptyObject_.Get()) return *o;
    Engine::GameObject& o = GetWorld().CreateGameObject("EmptyObject", &GetGameObject());
    emptyObject_.Reset(&o);
    return o;
}

void WayPath::OnSpawned(const glm::vec4& ownerColor, Engine::Component* launcher,
                        const std::string& rocketMaterial, WayPathPool* pool) {
    curRocketTower_.Reset(launcher);
    if (IRocketLauncher* l = Launcher()) GetTransform().SetPosition(l->WayCreatingPos());
    rocketMaterial_ = rocketMaterial;
    pool_ = pool;
    launches_ = 0;
    line_.clear();
    endWayPath_.clear();
    color = ownerColor;
    if (auto* c = wayCollider.Get()) c->SetEnabled(false);
    EmptyObject();
}

void WayPath::OnDespawned() {
    endWayCircleShown_ = false;
    createPathTween_.Kill();
    // Must happen before the path is reused, because the completion callbacks hold this object and
    // would land rockets in its next life.
    EndFlights();
    pool_ = nullptr;
    curRocketTower_.Reset();
    endWayPathHouse_.Reset();
}

// Rebuilds the arc from tower to target. The flag turns away a nested call, which would otherwise
// clear the line while it is being filled.
void WayPath::UpdatePath(const glm::vec3& endPos, const glm::vec3& startPos) {
    if (isPathCreating_) return;
    isPathCreating_ = true;
    line_.clear();
    createPathTween_.Kill();
    endWayCircle_ = endPos;
    std::vector<glm::vec3> samples;
    if (rocketMoveTime > 0.0f) {
        // The arc is the path of a jump from the target back to the tower, sampled 20 times.
        Engine::Transform& probe = EmptyObject().GetTransform();
        probe.SetPosition(endPos);
        createPathTween_ = Engine::DoJump(probe, startPos, height, 1, rocketMoveTime)
                               .SetEase(Engine::Ease::Linear);
        // Samples are taken at 0/20 to 19/20 of the move time, so the last one stops short of the
        // tower. The even count of 20 then makes the check below append startPos, giving 21 points
        // that end exactly there.
        const int count = 20;
        for (int i = 0; i < count; ++i) {
            createPathTween_.Goto(rocketMoveTime * static_cast<float>(i) / count);
            samples.push_back(i == 0 ? endPos : probe.Position());
        }
        createPathTween_.Kill();
    }
    if (samples.size() % 2 == 0) samples.push_back(startPos);
    const std::size_t a = samples.size() - 1;
    // The samples run from target to tower, so they are reversed: line_.front() is the tower and
    // line_.back() the target.
    line_.assign(samples.rbegin(), samples.rend());
    // Aims just past the middle of the arc: with 21 points a is 20 and the index is 11. With no
    // move time the line is startPos alone, a is 0, and the minimum keeps the index at 0.
    if (IRocketLauncher* l = Launcher()) l->WatchToAim(line_[std::min(a / 2 + 1, a)]);
    endWayCircleShown_ = true;
    isPathCreating_ = false;
}

// Fixes the path once the target is chosen. A target of type House gets a fresh arc to a random
// point on its line, while other targets keep the previewed arc and build one only if there is
// none.
void WayPath::WayPathCreated(Houses::Building* endHouse, const glm::vec3& endPos) {
    endWayPathHouse_.Reset(endHouse);
    IRocketLauncher* l = Launcher();
    glm::vec3 from = l ? l->WayCreatingPos() : GetTransform().Position();
    if (endHouse && endHouse->BuildingType() == Enums::BuildingsType::House)
        UpdatePath(endHouse->GetRandomPosOnLine(), from);
    if (line_.empty()) UpdatePath(endPos, from);
    // The first point is left out because the rockets are placed on it just below. A line of one
    // point leaves the route empty, and Attack then does nothing.
    endWayPath_.assign(line_.begin() + 1, line_.end());
    EndFlights();
    for (const auto& ref : rocket)
        if (Engine::GameObject* r = ref.Get()) {
            r->SetActive(false);
            r->GetTransform().SetPosition(line_.front());
        }
    if (l) l->WayPathCreated(*this);
    PlaceCollider();
}

// Lays the trigger flat along the path by dropping the height of both ends. The template's box has
// size 1, so the scale gives its real extent: a tower at (0, 3, 0) and a target at (0, 0, 12) give
// a centre at z = 6 and a length of 12.
void WayPath::PlaceCollider() {
    Engine::BoxCollider* box = wayCollider.Get();
    if (!box || line_.empty()) return;
    const glm::vec3 a(line_.front().x, 0.0f, line_.front().z);
    const glm::vec3 b(line_.back().x, 0.0f, line_.back().z);
    Engine::Transform& t = box->GetTransform();
    t.SetPosition((a + b) * 0.5f);
    const float distance = glm::distance(a, b);
    if (distance > 0.0f) t.LookAt(b);
    t.SetLocalScale(glm::vec3(0.5f, 1.0f, distance));
    box->SetEnabled(true);
}

void WayPath::Attack() {
    if (rocket.empty() || endWayPath_.empty()) return;
    // The last idle rocket; when every one is in the air, the first.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < rocket.size(); ++i)
        if (Engine::GameObject* r = rocket[i].Get(); r && !r->ActiveSelf()) chosen = i;
    Engine::GameObject* r = rocket[chosen].Get();
    if (!r) return;
    // Keeps one tween slot per rocket, so that chosen indexes both lists. Flights already running
    // keep their slots.
    flights_.resize(rocket.size());
    // A rocket still in the air lands now, so that it starts again from the tower and not
    // from the middle of its flight.
    if (r->ActiveSelf() && flights_[chosen].IsActive()) flights_[chosen].Complete(true);
    // Read after the forced landing, which has put the rocket back at its launch point. Land later
    // returns it to this same position.
    const glm::vec3 start = r->GetTransform().Position();
    r->SetActive(true);
    Engine::PathOptions options;
    options.type = Engine::PathType::CatmullRom;
    options.mode = Engine::PathMode::Full3D;
    options.resolution = 10;
    options.lookAhead = 0.1f;
    // The callback carries an index rather than a pointer, so Land can look the rocket up again
    // and give up if it no longer exists.
    flights_[chosen] = Engine::DoPath(r->GetTransform(), endWayPath_, rocketMoveTime, options)
                           .SetEase(Engine::Ease::Linear)
                           .OnComplete([this, chosen, start] { Land(chosen, start); });
    ++launches_;
}

// Ends a flight: explosion, blast check, then the rocket goes back to its start, idle.
void WayPath::Land(std::size_t index, const glm::vec3& startPosition) {
    Engine::GameObject* r = index < rocket.size() ? rocket[index].Get() : nullptr;
    if (!r) return;
    // Copied before the rocket is moved back, since the effect and the blast both need the place
    // of impact.
    const glm::vec3 at = r->GetTransform().Position();
    Engine::GameObject* effect = nullptr;
    if (!destroyRocketParticle.empty()) {
        effect = destroyRocketParticle[0].Get();
        // The second effect is used when the first is missing or still playing. If both are busy,
        // the second is moved here and played again.
        if ((!effect || effect->ActiveSelf()) && destroyRocketParticle.size() > 1)
            effect = destroyRocketParticle[1].Get();
    }
    if (effect) {
        effect->GetTransform().SetPosition(at);
        Play(*effect);
    }
    // The tower may be gone by now, in which case the blast is still checked, with a null owner.
    IRocketLauncher* l = Launcher();
    IOwner* owner = l ? l->LauncherOwner() : nullptr;
    if (auto* blast = destroyObjectsCollider.Get()) blast->CheckCollisionsInSphere(at, owner);
    r->SetActive(false);
    r->GetTransform().SetPosition(startPosition);
    if (owner && owner->PlayerType() == Enums::PlayerType::Player && playFirst_)
        playFirst_("PlayerMineBoom");
}

void WayPath::EndFlights() {
    for (Engine::Tween& f : flights_) f.Kill();
}

void WayPath::DestroyWay() {
    // The launcher hears of it first, because Despawn clears the reference that Launcher()
    // resolves.
    if (IRocketLauncher* l = Launcher()) l->WayPathDestroyed(*this);
    // Rockets in the air go with the path: nothing lands for a tower that no longer fires.
    EndFlights();
    for (const auto& ref : rocket)
        if (Engine::GameObject* r = ref.Get()) r->SetActive(false);
    for (const auto& ref : destroyRocketParticle)
        if (Engine::GameObject* e = ref.Get()) e->SetActive(false);
    if (auto* c = wayCollider.Get()) c->SetEnabled(false);
    if (pool_) pool_->Despawn(*this);
}

bool WayPath::CheckWayPlayers(const IOwner* owner) const {
    IRocketLauncher* l = Launcher();
    return l && l->LauncherOwner() == owner;
}

// True when the target house has the same owner as the tower, and false when either is missing.
bool WayPath::CheckOwnerOfEnemyHouse() const {
    IRocketLauncher* l = Launcher();
    return endWayPathHouse_ && l && endWayPathHouse_->OwnerPtr() == l->LauncherOwner();
}

// Without a target house the answer is false, the same as for a house of level 3 or above.
bool WayPath::CheckHouseLevelOfEnemyHouse() const {
    return endWayPathHouse_ && endWayPathHouse_->HouseLevel().Value() < 3;
}

WayPathPool::WayPathPool(Engine::World& world, const Engine::GameObject& model,
                         const std::string& groupName)
    : model_(model), pool_(world, {}, groupName) {}

WayPath* WayPathPool::Spawn(const glm::vec4& ownerColor, Engine::Component* launcher,
                            const std::string& rocketMaterial) {
    WayPath* path = pool_.Spawn(model_);
    if (!path) return nullptr;
    // Set on every spawn, so a reused path gets the pool's current callback before it can land a
    // rocket.
    path->SetPlayFirst(playFirst_);
    path->OnSpawned(ownerColor, launcher, rocketMaterial, this);
    return path;
}

void WayPathPool::Despawn(WayPath& path) {
    // The path stops its tweens and lets go of tower and target before the pool can hand it out
    // again.
    path.OnDespawned();
    pool_.Despawn(path);
}

}  // namespace Game::Ways
