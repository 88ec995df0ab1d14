/*
 * Moves the cutter a part of the way towards the finger each frame and cuts its owner's ways on
 * trigger contact. Contacts are resolved from the collider up to the way that owns it, with
 * ordinary ways tried before rocket paths. Each successful cut updates a counter, point and time
 * that a drawer can poll.
 */
#include "game/ways/WayEraser.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/util/Log.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"

namespace Game::Ways {

namespace {
// The engine's vector equality: equal when the squared distance is below 1e-10.
bool IsZero(const glm::vec3& v) {
    return glm::dot(v, v) < 1e-10f;
}
}  // namespace

void WayEraser::SetStartPosition(const glm::vec3& startPosition) {
    GetTransform().SetPosition(startPosition);
}

void WayEraser::Move(const glm::vec3& direction) {
    if (Engine::GameObject* visible = eraser.Get()) {
        bool zero = IsZero(direction);
        if (visible->ActiveSelf() && zero)
            visible->SetActive(false);
        else if (!visible->ActiveSelf() && !zero)
            visible->SetActive(true);
    }
    // At most the whole gap: past 1 / speed seconds a frame would carry it beyond the finger,
    // and each overshoot grows, until it flies off the map.
    const float fraction = std::clamp(speed * GetWorld().GetTime().DeltaTime(), 0.0f, 1.0f);
    // std::clamp lets NaN through, for example from zero speed times an infinite delta, and a NaN
    // position could not be recovered by later moves.
    if (!std::isfinite(fraction)) return;
    GetTransform().Translate(direction * fraction, true);
}

void WayEraser::TurnOff() {
    if (Engine::GameObject* visible = eraser.Get()) visible->SetActive(false);
}

glm::vec3 WayEraser::Position() const {
    return GetTransform().Position();
}

void WayEraser::Cut() {
    ++cutCount_;
    const Engine::GameObject* visible = eraser.Get();
    // The visible part carries the trigger, so its position is nearer to the contact than the
    // root's.
    lastCutPoint_ = visible ? visible->GetTransform().Position() : Position();
    lastCutTime_ = GetWorld().GetTime().GameTime();
}

void WayEraser::OnTriggerEnter(Engine::Collider& other) {
    IOwner* cutter = owner.Get();
    if (!cutter) return;
    try {
        // The ownership check comes first because DestroyWayByPlayer throws when the cutter has no
        // live half.
        if (auto* way = other.GetGameObject().GetComponentInParent<WayBase>();
            way && way->CheckWayPlayers(cutter)) {
            way->DestroyWayByPlayer(cutter);
            Cut();
            return;
        }
        if (auto* path = other.GetGameObject().GetComponentInParent<WayPath>();
            path && path->CheckWayPlayers(cutter)) {
            path->DestroyWay();
            Cut();
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

}  // namespace Game::Ways
