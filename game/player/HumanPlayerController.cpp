/*
 * Turns pointer input into ways, rocket paths and eraser swipes. Each world update runs OnFrame,
 * which first advances or finishes the gesture under way and then, while presses are accepted,
 * lets SelectInput start a new one from what the pointer ray hits. Later frames redraw the line,
 * and the release either hands it to the base class to be joined or drops it. These steps share
 * the refs to the chosen buildings and the line, which ResetCreatingWayAction clears when a
 * drawing is abandoned. WatchServices adds the subscriptions that open and close presses or cancel
 * a drawing from outside.
 */
#include "game/player/HumanPlayerController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/FrameWatch.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/LayerMaskContainer.h"
#include "game/houses/GameServices.h"
#include "game/houses/SelectableBuilding.h"
#include "game/items/SheepControllerAnotherVersion.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/ILevelInfo.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayEraser.h"
#include "game/ways/WayPath.h"
#include "support/MonoEventsBroadcaster.h"

namespace Game::Player {

void HumanPlayerController::Construct(const Levels::InjectionContext& context) {
    PlayerController::Construct(context);
    // With no feedback bound in the context, whatever SetFeedback stored earlier stays in place.
    if (const Feedback* feedback = context.Get<Feedback>()) SetFeedback(*feedback);
}

namespace {
constexpr float kRayLength = 100.0f;
// Height of the drawn line above the start building's way position, for ways and rocket paths
// alike.
constexpr float kLineLift = 0.1f;
// While the pointer is nearer to the tower than this, the rocket path is not redrawn.
constexpr float kMinPathLength = 1.0f;

bool IsRocketTower(const Houses::Building& b) {
    return b.BuildingType() == Enums::BuildingsType::RocketTower;
}
}  // namespace

void HumanPlayerController::Awake() {
    PlayerController::Awake();
    updateObservable_.Set(GetWorld().EveryUpdate().Subscribe([this] { OnFrame(); }));
    WatchServices();
}

// Construct may come after Awake when the object was active already (tests); the first frame
// catches up on what Awake could not reach.
void HumanPlayerController::Start() {
    WatchServices();
}

// Runs from both Awake and Start, so each part guards itself: WatchLevel by its flag, the
// broadcaster part by the slot already being set. A service that is still null is passed over and
// picked up by the later call.
void HumanPlayerController::WatchServices() {
    WatchLevel();
    if (eventsBroadcaster_ && !focusChanged_.IsSet()) {
        // Only losing focus matters. It drops a half-drawn way or path but leaves an eraser swipe
        // running, because ResetCreatingWayAction does not end that gesture.
        focusChanged_.Set(eventsBroadcaster_->ApplicationFocusChanged.Subscribe([this](bool focus) {
            if (!focus) ResetCreatingWayAction();
        }));
        interEndShow_.Set(
            eventsBroadcaster_->interEndShow.Subscribe([this](bool) { ResetCreatingWayAction(); }));
    }
}

// The callbacks capture this, so their subscriptions end before the base class is torn down.
void HumanPlayerController::OnDestroy() {
    stateDisposable_.Dispose();
    levelDisposable_.Dispose();
    updateObservable_.Dispose();
    focusChanged_.Dispose();
    interEndShow_.Dispose();
    acceptPresses_ = false;
    PlayerController::OnDestroy();
}

void HumanPlayerController::WatchLevel() {
    if (levelWatched_ || !gameController_) return;
    // Set only once the flow is known; setting it earlier would stop the call from Start from
    // making the watch.
    levelWatched_ = true;
    IGameFlow* flow = gameController_;
    levelDisposable_.Set(Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [flow] { return flow->Level().Value(); },
        [this](Ways::ILevelInfo* level) {
            if (level) OnLevelChanged(*level);
        },
        this));
}

void HumanPlayerController::OnLevelChanged(Ways::ILevelInfo& level) {
    // Ended before the new watch is made, so the previous level can no longer change
    // acceptPresses_.
    stateDisposable_.Dispose();
    Ways::ILevelInfo* info = &level;
    stateDisposable_.Set(Engine::ObserveEveryValueChanged(
        GetWorld().Watches(), [info] { return info->State().Value(); },
        [this](Enums::LevelState state) { OnLevelStateChanged(state); }, this));
}

void HumanPlayerController::OnLevelStateChanged(Enums::LevelState state) {
    // A gesture already under way finishes on its own. A pause keeps the flag: it is read
    // directly each frame, so presses count again on the first frame after the resume.
    if (state == Enums::LevelState::Paused) return;
    // Started, Paused, Started keeps the flag true throughout, while a level paused before it
    // started keeps it false. Other states turn presses off.
    acceptPresses_ = state == Enums::LevelState::Started;
}

// Reads the state itself instead of waiting for the watch callback, so OnFrame sees a pause at
// once. Having no level counts as not paused.
bool HumanPlayerController::LevelPaused() const {
    Ways::ILevelInfo* level = gameController_ ? gameController_->Level().Value() : nullptr;
    return level && level->State().Value() == Enums::LevelState::Paused;
}

void HumanPlayerController::CancelGesture() {
    if (gesture_ == Gesture::Eraser)
        if (auto* eraser = wayEraser.Get()) eraser->TurnOff();
    ResetCreatingWayAction();
    // Needed for the eraser, whose gesture ResetCreatingWayAction leaves as it is.
    gesture_ = Gesture::None;
}

void HumanPlayerController::OnFrame() {
    const Engine::Input& input = GetWorld().GetInput();
    // No way is drawn behind the pause popup.
    if (LevelPaused()) {
        if (gesture_ != Gesture::None) CancelGesture();
        return;
    }
    // Comes before the press check, so a release and a new press in the same frame finish the old
    // gesture before the new one overwrites the shared refs.
    if (gesture_ != Gesture::None) {
        Gesture running = gesture_;
        if (input.GetPointerUp()) {
            // Cleared before the finishing step, so the gesture is over whichever way that step
            // returns; the copy in running still tells the switch what to finish.
            gesture_ = Gesture::None;
            switch (running) {
                case Gesture::Way:
                    TryCreateLine();
                    break;
                case Gesture::Path:
                    TryCreateWayPath();
                    break;
                case Gesture::Eraser:
                    if (auto* eraser = wayEraser.Get()) eraser->TurnOff();
                    break;
                case Gesture::None:
                    break;
            }
        } else {
            switch (running) {
                case Gesture::Way:
                    UpdateWayLine();
                    break;
                case Gesture::Path:
                    UpdateWayPath();
                    break;
                case Gesture::Eraser:
                    MoveEraser();
                    break;
                case Gesture::None:
                    break;
            }
        }
    }
    // A press on a button belongs to the button, not to the map.
    if (acceptPresses_ && input.GetPointerDown() && !Engine::Canvas::IsPointerOverUi(GetWorld()))
        SelectInput();
}

// Casts through the pointer from the main camera against the given layers only. Callers read hit
// only after a true result, and a world without a main camera gives false.
bool HumanPlayerController::CastFromPointer(int layerMask, Engine::RaycastHit& hit) const {
    Engine::World& world = GetWorld();
    Engine::Camera* camera = Engine::Camera::Main(world);
    if (!camera) return false;
    Engine::Ray ray = camera->ScreenPointToRay(world.GetInput().PointerPosition());
    return world.GetPhysics().Raycast(ray.origin, ray.direction, hit, kRayLength, layerMask);
}

// The update steps repeat this test each time they run, so a drawing is cancelled once its start
// building is gone or has changed owner.
bool HumanPlayerController::OwnedByMe(const Houses::Building* building) const {
    return building && building->IsExist() && building->OwnerPtr() == this;
}

void HumanPlayerController::PlayClick() const {
    if (feedback_.playFirst) feedback_.playFirst("ButtonClick");
}

void HumanPlayerController::Vibrate() const {
    if (feedback_.connectLine) feedback_.connectLine();
}

void HumanPlayerController::SelectInput() {
    // Stops new presses only; OnFrame makes no such test, so a gesture already begun still runs to
    // its release.
    if (!Enabled()) return;
    Engine::RaycastHit hit;
    if (!CastFromPointer(LayerMaskContainer::Instance().SelectLayer(), hit)) return;
    Engine::Collider& collider = *hit.collider;
    // Anything not tagged House, a Tower included, starts the eraser at the touched point; a Tower
    // merely adds the click sound.
    if (collider.CompareTag("House")) {
        PlayClick();
        StartCreateWay(collider.GetGameObject().GetComponentInParent<Houses::SelectableBuilding>());
    } else {
        StartMovingWayEraser(hit.point);
    }
    if (collider.CompareTag("Tower")) PlayClick();
}

void HumanPlayerController::StartCreateWay(Houses::SelectableBuilding* tapBuilding) {
    if (!tapBuilding) return;
    // Tested before the free slots, because StartCreateWayPath can free a slot itself. A rocket
    // tower of another side falls through and is refused by the ownership test below.
    if (IsRocketTower(*tapBuilding) && OwnedByMe(tapBuilding)) {
        StartCreateWayPath(*tapBuilding);
        return;
    }
    if (!OwnedByMe(tapBuilding) || tapBuilding->FreeWaysCount().Value() <= 0) return;
    Other::ChangedConstants::SetIsTouch(true);
    Vibrate();
    tapBuilding->Select();
    selectedHouse_.Reset(tapBuilding);
    // Without a factory the ref stays empty, and the next OnFrame ends the gesture for want of a
    // line.
    creatingWay_.Reset(waysFactory_ ? waysFactory_->Spawn(anotherColor) : nullptr);
    gesture_ = Gesture::Way;
}

// Finds where the line ends, at the pointed building or the touched point, then sweeps a box
// towards it to set hasObstacle_, which TryCreateLine relies on at the release.
void HumanPlayerController::UpdateWayLine() {
    Ways::WayBase* way = creatingWay_.Get();
    Houses::SelectableBuilding* selected = selectedHouse_.Get();
    if (!way || !way->IsExist() || !OwnedByMe(selected)) {
        ResetCreatingWayAction();
        return;
    }
    const LayerMaskContainer& layers = LayerMaskContainer::Instance();
    Engine::RaycastHit hit;
    // When the ray hits nothing, the line, the destination and hasObstacle_ keep their last
    // values, and a release acts on those.
    if (!CastFromPointer(layers.SelectLayer(), hit)) return;

    const glm::vec3 origin = selected->WayPosition();
    const glm::vec3 start = origin + glm::vec3(0.0f, kLineLift, 0.0f);
    hasObstacle_ = false;
    glm::vec3 end;
    Engine::Collider& collider = *hit.collider;
    // The start building's own select collider is left out, so pointing back at it counts as open
    // ground and clears the destination.
    if ((collider.CompareTag("House") || collider.CompareTag("Tower")) &&
        &collider != selected->SelectCollider()) {
        HandleHouseSelection(collider);
        Houses::Building* destination = destinationHouse_.Get();
        end = destination ? destination->WayPosition() : hit.point;
    } else {
        end = hit.point;
        if (Houses::Building* old = destinationHouse_.Get()) old->Deselect();
        destinationHouse_.Reset();
    }
    // Keeps the line level, whatever the height of the point that was hit.
    end.y = start.y;

    // The sweep is measured on the ground plane: from (0, 0, 0) to (3, 2, 4) gives flat (3, 0, 4),
    // distance 5 and direction (0.6, 0, 0.8). A zero distance skips the sweep, since there is no
    // direction to divide out.
    glm::vec3 flat(end.x - origin.x, 0.0f, end.z - origin.z);
    float distance = glm::length(flat);
    Engine::RaycastHit obstacle;
    bool hitSomething = false;
    bool blockedBySheep = false;
    if (distance > 0.0f) {
        glm::vec3 direction = flat / distance;
        // The loop stops at the first hit it does not skip, so it needs the hits ordered nearest
        // first.
        for (const Engine::RaycastHit& h : GetWorld().GetPhysics().BoxCastAll(
                 origin, layers.BoxHalfSize(), direction,
                 glm::quatLookAtLH(direction, glm::vec3(0.0f, 1.0f, 0.0f)), distance,
                 layers.ObstacleLayer())) {
            // A herd that lets this house through is looked past: what lies behind it counts.
            if (h.collider->CompareTag("Sheep")) {
                auto* herd = h.collider->GetGameObject()
                                 .GetComponentInParent<Items::SheepControllerAnotherVersion>();
                if (herd && herd->CheckHousesFromSheepToReverseWay(*selected)) continue;
                blockedBySheep = true;
            }
            obstacle = h;
            hitSomething = true;
            break;
        }
    }
    Houses::Building* destination = destinationHouse_.Get();
    if (blockedBySheep) {
        hasObstacle_ = true;
    } else if (destination) {
        // The line is clear only if the sweep stops at the destination's own HitCollider and the
        // two have no way yet. Another house in between is hit first and blocks it, and a sweep
        // that hits nothing counts as blocked too.
        hasObstacle_ = !hitSomething || obstacle.collider != destination->HitCollider() ||
                       selected->HasWayWith(*destination);
    } else {
        // Affects only how the line is drawn, because TryCreateLine refuses a line without a
        // destination anyway.
        hasObstacle_ = hitSomething;
    }
    way->UpdatePath(start, end, hasObstacle_);
}

// Keeps at most one destination selected: the old one is deselected before the new one is taken. A
// collider with no building above it leaves the destination empty.
void HumanPlayerController::HandleHouseSelection(Engine::Collider& collider) {
    Houses::Building* current = destinationHouse_.Get();
    Houses::Building* building =
        current && &collider == current->SelectCollider()
            ? current
            : collider.GetGameObject().GetComponentInParent<Houses::Building>();
    if (building == current) return;
    if (current) current->Deselect();
    destinationHouse_.Reset(building);
    if (building) building->Select();
}

// Works from the destination and hasObstacle_ left by the last UpdateWayLine; the release frame
// does not compute them again. A tap that never reached another building has no destination and is
// dropped.
void HumanPlayerController::TryCreateLine() {
    Other::ChangedConstants::SetIsTouch(false);
    Ways::WayBase* way = creatingWay_.Get();
    Houses::SelectableBuilding* selected = selectedHouse_.Get();
    Houses::Building* destination = destinationHouse_.Get();
    if (!way || !selected || !destination || hasObstacle_) {
        ResetCreatingWayAction();
        return;
    }
    Vibrate();
    // If the destination already has a way with the start house, the drawn line is given up and
    // that existing way goes to CreateWay in its place.
    if (Ways::WayBase* existing = destination->GetWayWith(*selected); existing && existing != way) {
        way->DestroyWay();
        way = existing;
    }
    CreateWay(*way, selected, destination);
    ResetSelectedBuildings();
    // Forgets the way without destroying it; were the ref kept, the next ResetCreatingWayAction
    // would destroy the joined way.
    creatingWay_.Reset();
}

void HumanPlayerController::StartCreateWayPath(Houses::SelectableBuilding& rocketTower) {
    selectedRocketTower_.Reset(&rocketTower);
    // A tower with no free slot has its path in use: drawing anew replaces it.
    if (rocketTower.FreeWaysCount().Value() <= 0) rocketTower.CleanPoolObjects();
    Other::ChangedConstants::SetIsTouch(true);
    Vibrate();
    rocketTower.Select();
    creatingWayPath_.Reset(
        waysPathFactory_ ? waysPathFactory_->Spawn(anotherColor, &rocketTower, RocketMaterial())
                         : nullptr);
    gesture_ = Gesture::Path;
}

void HumanPlayerController::UpdateWayPath() {
    Ways::WayPath* path = creatingWayPath_.Get();
    Houses::SelectableBuilding* tower = selectedRocketTower_.Get();
    if (!path || !path->IsExist() || !OwnedByMe(tower)) {
        ResetCreatingWayAction();
        return;
    }
    Engine::RaycastHit hit;
    // Uses the ground layer, not the select layer, because a rocket path ends at a point:
    // TryCreateWayPath passes no end building.
    if (!CastFromPointer(LayerMaskContainer::Instance().GroundLayer(), hit)) return;
    endWayPathPos_ = glm::vec3(hit.point.x, tower->WayPosition().y + kLineLift, hit.point.z);
    if (glm::distance(endWayPathPos_, tower->GetTransform().Position()) < kMinPathLength) return;
    // A tower that is a rocket launcher supplies its own starting point; another building falls
    // back to its way position.
    auto* launcher = dynamic_cast<Ways::IRocketLauncher*>(tower);
    path->UpdatePath(endWayPathPos_, launcher ? launcher->WayCreatingPos() : tower->WayPosition());
}

void HumanPlayerController::TryCreateWayPath() {
    Other::ChangedConstants::SetIsTouch(false);
    Ways::WayPath* path = creatingWayPath_.Get();
    Houses::SelectableBuilding* tower = selectedRocketTower_.Get();
    if (!path || !tower || !tower->IsExist()) {
        ResetCreatingWayAction();
        return;
    }
    Vibrate();
    CreateWayPath(*path, nullptr, endWayPathPos_);
    ResetSelectedBuildings();
    creatingWayPath_.Reset();
}

void HumanPlayerController::StartMovingWayEraser(const glm::vec3& point) {
    Ways::WayEraser* eraser = wayEraser.Get();
    // Without an eraser the gesture stays None and the press has no further effect.
    if (!eraser) return;
    eraser->SetStartPosition(point);
    gesture_ = Gesture::Eraser;
}

void HumanPlayerController::MoveEraser() {
    Ways::WayEraser* eraser = wayEraser.Get();
    if (!eraser) return;
    Engine::RaycastHit hit;
    // Move is given an offset, not a target: an eraser at (1, 0, 2) with a hit at (4, 0, 2) gets
    // (3, 0, 0).
    if (CastFromPointer(LayerMaskContainer::Instance().GroundLayer(), hit))
        eraser->Move(hit.point - eraser->Position());
}

// Leaves the lines alone, so the finishing steps can call it after a way is joined. Deselecting
// comes first because the refs are the only hold on the buildings.
void HumanPlayerController::ResetSelectedBuildings() {
    if (Houses::Building* b = destinationHouse_.Get()) b->Deselect();
    if (Houses::Building* b = selectedHouse_.Get()) b->Deselect();
    if (Houses::Building* b = selectedRocketTower_.Get()) b->Deselect();
    destinationHouse_.Reset();
    selectedHouse_.Reset();
    selectedRocketTower_.Reset();
}

// The common way out of an abandoned drawing. It can be called with no gesture running, as each
// ref is tested before use.
void HumanPlayerController::ResetCreatingWayAction() {
    // The eraser is not a drawing gesture: it keeps following until its release.
    if (gesture_ == Gesture::Way || gesture_ == Gesture::Path) gesture_ = Gesture::None;
    if (Ways::WayBase* way = creatingWay_.Get(); way && way->IsExist()) way->DestroyWay();
    if (Ways::WayPath* path = creatingWayPath_.Get(); path && path->IsExist()) path->DestroyWay();
    ResetSelectedBuildings();
    creatingWay_.Reset();
    creatingWayPath_.Reset();
    hasObstacle_ = false;
    Other::ChangedConstants::SetIsTouch(false);
}

}  // namespace Game::Player
