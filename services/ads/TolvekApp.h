#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "services/ads/AdsPlacements.h"

namespace Tolvek {

class AdsManager;

// What the screens call for ads: the placement names (TolvekApp::AD_REWARDED_GET_COINS …),
// and each show as a task that finishes when the ad is over.
class TolvekApp : public AdsPlacements {
public:
    // Starts the services once, at application start.
    static void Init();
    // TolvekWrapper's ads manager; empty before the services are ready.
    static std::shared_ptr<Tolvek::AdsManager> AdsManager();

    // True once an interstitial was shown and closed; false at once when none is ready or it
    // could not go on screen. Canceled when the application quits during the show.
    static Engine::Task<bool> ShowInterstitial(std::string place);
    // True when the reward was earned; false at once when no video is ready or another
    // rewarded show is still running. Canceled when the application quits during the show.
    static Engine::Task<bool> ShowRewarded(std::string placement);
    static bool IsRewardedShowing();

    // Forgets a rewarded show in progress; for test fixtures.
    static void Reset();
};

}  // namespace Tolvek
