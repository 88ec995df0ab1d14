#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tasks/Cancellation.h"
#include "game/levels/ILevelInfo.h"

namespace Engine {
class GameObject;
class World;
}  // namespace Engine
namespace Game {
class PoolContainer;
}

namespace Game::Levels {

class LevelView;

// The logic of one level on the map: its players and buildings, its state, and the rule that
// turns the owners of its buildings into victory or defeat. Owns its map object.
class LevelController : public Ways::ILevelInfo {
public:
    LevelController(LevelView& levelView, int index, int dailyIndex, PoolContainer* pool);
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;
    ~LevelController() override;

    void Initialize();
    void StartLevel();
    // Started -> Paused; false (and no change) from any other state.
    bool PauseLevel();
    // Paused -> the state before the pause; false from any other state.
    bool ResumeLevel();
    // The authored level's name: the view's name without its instantiation suffix.
    std::string GetLevelName() const;
    void ChangeEnvironment(const Engine::GameObject* newEnvironment, const std::string& bigMesh,
                           const std::string& smallMesh, const std::string& newMat);
    // Cleans the map up and destroys it; later calls do nothing.
    void Dispose();

    const Engine::ReadOnlyReactiveProperty<Enums::LevelState>& State() const override {
        return levelState_;
    }
    int LevelIndex() const override { return levelIndex_; }
    int DailyLevelIndex() const override { return dailyLevelIndex_; }
    const std::vector<Houses::Building*>& Buildings() const override { return buildings_; }
    const std::vector<Player::PlayerController*>& Players() const override { return players_; }

    LevelView* View() const { return levelView_.Get(); }
    bool IsLevelWithFortess() const { return isLevelWithFortess_; }
    bool BannerIsShowed() const { return bannerIsShowed_; }

    // The suffix a map copy's name carries after the authored name.
    static constexpr const char* kInstanceSuffix = "(Clone)";

private:
    void SortPlayers();
    void CheckLevelCompleteCondition();
    void OnLevelWin();
    void OnLevelLose();
    void SetStateAfterOutcomeWait(Enums::LevelState state);
    void IsSpeedUpActivated(bool canActivate);
    void CleanObjects();

    Engine::Ref<LevelView> levelView_;
    Engine::World& world_;
    PoolContainer* pool_;
    Engine::ReactiveProperty<Enums::LevelState> levelState_{Enums::LevelState::Loaded};
    Enums::LevelState previousState_ = Enums::LevelState::Loaded;
    Engine::Ref<Houses::Building> levelFortess_;
    bool disposed_ = false;
    bool bannerIsShowed_ = false;
    bool isLevelWithFortess_ = false;
    int levelIndex_;
    int dailyLevelIndex_;
    std::vector<Houses::Building*> buildings_;
    std::vector<Player::PlayerController*> players_;
    Engine::CompositeDisposable subscriptions_;
    // Ends the pending outcome waits when the level goes away.
    Engine::CancellationTokenSource lifetime_;
};

}  // namespace Game::Levels
