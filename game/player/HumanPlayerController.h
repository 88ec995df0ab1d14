#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/houses/SubscriptionSlot.h"
#include "game/player/PlayerController.h"

namespace Engine {
class Collider;
struct RaycastHit;
}  // namespace Engine
namespace Game::Ways {
class ILevelInfo;
class WayEraser;
}  // namespace Game::Ways

namespace Game::Player {

// The person playing: touches on the map become ways, rocket paths or eraser swipes. Presses
// count only while the level is Started; a gesture runs from its press to the next release.
class HumanPlayerController : public PlayerController {
public:
    // --- authored
    Engine::Ref<Ways::WayEraser> wayEraser;

    // Sound and haptics of a gesture; both optional (tests count them).
    struct Feedback {
        std::function<void(const std::string&)> playFirst;  // the sound library's PlayFirst
        std::function<void()> connectLine;                  // VibrationManager.ConnectLine
    };
    void SetFeedback(Feedback feedback) { feedback_ = std::move(feedback); }
    // The player's services and, when bound, the feedback.
    void Construct(const Levels::InjectionContext& context) override;
    using PlayerController::Construct;

    Enums::PlayerType PlayerType() const override { return Enums::PlayerType::Player; }

    // --- the gesture under way, for the tutorials and tests
    Houses::SelectableBuilding* SelectedHouse() const { return selectedHouse_.Get(); }
    Houses::SelectableBuilding* SelectedRocketTower() const { return selectedRocketTower_.Get(); }
    Houses::Building* DestinationHouse() const { return destinationHouse_.Get(); }
    Ways::WayBase* CreatingWay() const { return creatingWay_.Get(); }
    Ways::WayPath* CreatingWayPath() const { return creatingWayPath_.Get(); }
    bool HasObstacle() const { return hasObstacle_; }
    const glm::vec3& EndWayPathPos() const { return endWayPathPos_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    enum class Gesture { None, Way, Path, Eraser };

    void WatchServices();
    void WatchLevel();
    void OnLevelChanged(Ways::ILevelInfo& level);
    void OnLevelStateChanged(Enums::LevelState state);
    void CancelGesture();
    bool LevelPaused() const;
    void OnFrame();
    void SelectInput();
    void StartCreateWay(Houses::SelectableBuilding* tapBuilding);
    void UpdateWayLine();
    void HandleHouseSelection(Engine::Collider& collider);
    void TryCreateLine();
    void StartCreateWayPath(Houses::SelectableBuilding& rocketTower);
    void UpdateWayPath();
    void TryCreateWayPath();
    void StartMovingWayEraser(const glm::vec3& point);
    void MoveEraser();
    void ResetSelectedBuildings();
    void ResetCreatingWayAction();
    bool CastFromPointer(int layerMask, Engine::RaycastHit& hit) const;
    bool OwnedByMe(const Houses::Building* building) const;
    void PlayClick() const;
    void Vibrate() const;

    Feedback feedback_;
    bool levelWatched_ = false;
    SubscriptionSlot levelDisposable_;
    SubscriptionSlot stateDisposable_;
    SubscriptionSlot updateObservable_;
    bool acceptPresses_ = false;  // the press watch, on while the level is Started
    SubscriptionSlot focusChanged_;
    SubscriptionSlot interEndShow_;
    Gesture gesture_ = Gesture::None;
    Engine::Ref<Houses::SelectableBuilding> selectedHouse_;
    Engine::Ref<Houses::SelectableBuilding> selectedRocketTower_;
    Engine::Ref<Houses::Building> destinationHouse_;
    Engine::Ref<Ways::WayBase> creatingWay_;
    Engine::Ref<Ways::WayPath> creatingWayPath_;
    bool hasObstacle_ = false;
    glm::vec3 endWayPathPos_{0.0f};
};

}  // namespace Game::Player
