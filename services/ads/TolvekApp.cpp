#include "services/ads/TolvekApp.h"

#include <fmt/format.h>

#include <optional>

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/util/Log.h"
#include "services/TolvekWrapper.h"
#include "services/VornikApp.h"
#include "services/ads/AdsManager.h"

namespace Tolvek {
namespace {

struct State {
    std::optional<Engine::TaskCompletionSource<bool>> rewardedShowTask;
    int rewardedShowId = 0;
};

State& S() {
    static State state;
    return state;
}

// Frees the one rewarded slot however the show ends (result, cancellation, world going away),
// unless a reset has handed the slot to someone else meanwhile.
struct RewardedSlot {
    int id;
    ~RewardedSlot() {
        if (S().rewardedShowId == id) S().rewardedShowTask.reset();
    }
};

}  // namespace

void TolvekApp::Init() {
    TolvekWrapper::Init();
}

std::shared_ptr<Tolvek::AdsManager> TolvekApp::AdsManager() {
    // Looked up on every use: the facade can be reset under a test, and a kept copy would
    // outlive it.
    return TolvekWrapper::AdsManager();
}

Engine::Task<bool> TolvekApp::ShowInterstitial(std::string place) {
    auto ads = AdsManager();
    if (!ads || !ads->IsInterReady(place)) co_return false;
    Engine::TaskCompletionSource<bool> closed;
    auto onClose = ads->OnInterstitialClose().Subscribe(
        [closed](Engine::Unit) mutable { closed.TrySetResult(true); });
    // Waiting for the close of an ad that never went on screen would wait forever.
    if (!ads->ShowInterstitial(place)) {
        Engine::Log::Warning(fmt::format("Interstitial {} was ready but did not show", place));
        co_return false;
    }
    VornikApp::AddShowTask(closed);
    co_await closed.GetTask();
    co_return true;
}

Engine::Task<bool> TolvekApp::ShowRewarded(std::string placement) {
    auto ads = AdsManager();
    if (!ads || !ads->IsRewardedReady(placement)) co_return false;
    if (S().rewardedShowTask) {
        // One slot: a second show would leave the first waiting for ever.
        Engine::Log::Warning(
            fmt::format("Rewarded video {} refused: another one is still showing", placement));
        co_return false;
    }
    Engine::TaskCompletionSource<bool> source;
    S().rewardedShowTask = source;
    const RewardedSlot slot{++S().rewardedShowId};
    auto onClose = ads->OnRewardedStateClose().Subscribe(
        [source](bool isComplete) mutable { source.TrySetResult(isComplete); });
    VornikApp::AddShowTask(source);
    ads->ShowRewardedVideo(placement);
    const bool earned = co_await source.GetTask();
    co_return earned;
}

bool TolvekApp::IsRewardedShowing() {
    return S().rewardedShowTask.has_value();
}

void TolvekApp::Reset() {
    S().rewardedShowTask.reset();
    ++S().rewardedShowId;
}

}  // namespace Tolvek
