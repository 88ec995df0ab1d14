#pragma once

#include <memory>

#include "engine/reactive/Disposable.h"
#include "engine/tasks/Task.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace UI {

class VictoryWindowView;

// The won level: coins credited once per opening, the x-gold offer, and the way on.
class VictoryWindowController : public WindowBaseController {
public:
    VictoryWindowController(VictoryWindowView& view, const ScreenContext& context);
    ~VictoryWindowController() override;

    void Initialize() override;
    void Open() override;
    void Dispose() override;

    void OnNextButtonClick();
    void OnAdsButtonClick();
    void OnSkipButtonClick();
    void OnLoadPreviousLevelButtonClick();

    // A flow of this screen is running (the next step, the x-gold video).
    bool IsBusy() const { return busy_; }

private:
    Engine::Flow OpenFlow();
    Engine::Flow NextFlow();
    Engine::Flow AdsFlow();
    void SendEventsOnLevelComplete(int income);
    void CheckRewardFreeGoldButtonAvailable();
    void CheckVictoryImageVariant();
    void ResetSpeedUp();
    Engine::Task<> AnimateCoins();

    VictoryWindowView& view_;
    ScreenContext context_;
    bool busy_ = false;
    Engine::CompositeDisposable subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace UI
