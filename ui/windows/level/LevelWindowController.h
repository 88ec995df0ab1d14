/*
 * Holds the state the level screen needs between taps, building changes and ad flows. The level
 * pointer, player tables and bomb flags belong to one level and are set up again when a level
 * loads or the screen opens, while the control hooks and busy_ are not tied to a level. The view
 * and the overlay layer are held by reference, so both must outlive the controller.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/tween/Tween.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"
#include "ui/windows/level/PlayersShare.h"

namespace Game::Ways {
class ILevelInfo;
}
namespace Game::Player {
class PlayerController;
}
namespace Game::Houses {
class Building;
}

namespace UI::Windows::Level {
class GameSpeedControl;
}

namespace UI {

class HouseUiLayer;
class LevelWindowView;

// The level screen: building overlays, the strength bar, the in-level interstitial band, and
// the back (restart), boost and bomb buttons.
class LevelWindowController : public WindowBaseController {
public:
    LevelWindowController(LevelWindowView& view, const ScreenContext& context,
                          HouseUiLayer& houseUiLayer);
    ~LevelWindowController() override;

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    // The pause popup's entry and the player's speed switch; the composition sets both.
    void SetPlayerControls(std::function<void()> pauseRequest,
                           Windows::Level::GameSpeedControl* gameSpeed);
    void OnPauseButtonClick();
    void OnGameSpeedButtonClick();

    void OnBackClick();
    void OnSpeedUpButtonClick();
    void OnPlayBombButtonClicked();

    // For tests and the UI driver.
    float CurPlayerAdventage() const { return curPlayerAdventage_; }
    const std::vector<int>& PlayersSumValue() const { return playersSumValue_; }
    bool CanCheckToShowArmagedonButton() const { return canCheckToShowArmagedonButton_; }
    // An owned bomb, or the coins for one.
    bool CanAffordBomb() const;
    // The building the bomb would strike now, or null.
    Game::Houses::Building* FindHouseToArmagedonAttack() const;

private:
    void OnLevelLoaded(Game::Ways::ILevelInfo& level);
    void SubscribePlayers();
    void OnHouseLevelChanged();
    // playerIndex is a position in the level's player list. It is also 0 when no human was found,
    // with a playerCount of 0.
    void SetParamsToInterShowOnLevel(int playerCount, int playerIndex);
    void UpdateProgressBarSize();
    void SwitchBoostButtons();
    bool CheckArmagedonButtonState();
    bool CheckPlayerAdventage() const;
    void ActivateArmagedonButton();
    void KillBombTweens();
    void SendLevelEndEvent();
    Engine::Flow SpeedUpFlow();
    Engine::Flow BackFlow();

    LevelWindowView& view_;
    ScreenContext context_;
    HouseUiLayer& houseUiLayer_;
    // Not owned, and null from a level change until the new level is loaded.
    Game::Ways::ILevelInfo* level_ = nullptr;
    std::map<const Game::Player::PlayerController*, PlayersShare> playerHousesAmount_;
    // In player order: raw level sums right after a change, then overwritten with the PlayersShare
    // results.
    std::vector<int> playersSumValue_;
    // The human's part of all levels as a fraction, so 0.25 is a quarter; 0 when the total is not
    // positive.
    float curPlayerAdventage_ = 0.0f;
    float minValue_ = 0.0f;
    float maxValue_ = 0.0f;
    bool canShowArmagedonButton_ = false;
    bool canCheckToShowArmagedonButton_ = false;
    // Lets the next showing skip the cooldown.
    bool isFirstArmagedonBombButtonShow_ = true;
    // True while an ad flow runs; back and speed-up taps are ignored then.
    bool busy_ = false;
    std::function<void()> pauseRequest_;
    Windows::Level::GameSpeedControl* gameSpeed_ = nullptr;
    Engine::Tween startDelayBombTween_;
    Engine::Tween cooldownBombTween_;
    Engine::CompositeDisposable progressBarDisposable_;
    Engine::CompositeDisposable houseOwnerChangedDisposable_;
    Engine::CompositeDisposable subscriptions_;
    // Shared with the running flows, whose copies stay readable if the controller is destroyed
    // during an ad.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace UI
