/*
 * Imitates an ad network with three in-memory items whose isActive flag says what is on screen. A
 * show sets the flag, Update counts the rewarded video down, and a Close call clears the flag and
 * raises the callback. The switch and the ready flags are consulted before a show.
 */
#include "services/ads/AdsProviderMock.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Tolvek {

void AdsProviderMock::InitModule() {
    mockBanner_.isActive = false;
    mockInterstitial_.isActive = false;
    mockRewarded_.isActive = false;
    RaiseInitialized();
}

bool AdsProviderMock::IsInterstitialAvailable(std::string_view) {
    // With flags 5 (Banner and Rewarded), 5 & 2 is 0 and no interstitial is available.
    return IsInterstitialEnable() && Has(MockAds::Interstitial);
}

bool AdsProviderMock::IsInterstitialAvailable(std::string_view, const Callback&) {
    return true;
}

bool AdsProviderMock::ShowInterstitial(std::string_view placement) {
    if (!IsInterstitialAvailable(placement)) return false;
    Engine::Log::Debug(fmt::format("Mock interstitial shown at {}", placement));
    mockInterstitial_.isActive = true;
    return true;
}

void AdsProviderMock::CloseInterstitial() {
    if (!mockInterstitial_.isActive) return;
    // Cleared before the callback, so a listener that shows the next ad at once does not have it
    // wiped afterwards.
    mockInterstitial_.isActive = false;
    RaiseInterstitialClose();
}

bool AdsProviderMock::IsRewardedReady(std::string_view) {
    return IsRewardedEnable() && Has(MockAds::Rewarded);
}

void AdsProviderMock::ShowRewardedVideo(std::string_view placement) {
    if (!IsRewardedReady(placement)) return;
    Engine::Log::Debug(fmt::format("Mock rewarded video shown at {}", placement));
    isRewardedShown_ = false;
    rewardedElapsed_ = 0.0;
    timer_ = std::to_string(_RewardedSeconds);
    mockRewarded_.isActive = true;
}

void AdsProviderMock::CloseRewarded() {
    if (!mockRewarded_.isActive) return;
    mockRewarded_.isActive = false;
    // Closing before the countdown ends reports false.
    RaiseRewardedStateClose(isRewardedShown_);
}

void AdsProviderMock::Update() {
    if (!mockRewarded_.isActive || isRewardedShown_) return;
    // Real time: a paused or slowed game must not stretch the countdown.
    rewardedElapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
    // The cast drops the fraction: 0.9 s elapsed leaves 2, 1.2 s leaves 1, and 2.0 s leaves 0,
    // which earns the reward.
    const int left = _RewardedSeconds - static_cast<int>(rewardedElapsed_);
    if (left <= 0) {
        isRewardedShown_ = true;
        timer_.clear();
    } else {
        timer_ = std::to_string(left);
    }
}

void AdsProviderMock::ShowBanner() {
    if (!IsBannerEnable() || !Has(MockAds::Banner)) return;
    mockBanner_.isActive = true;
}

void AdsProviderMock::HideBanner() {
    mockBanner_.isActive = false;
}

}  // namespace Tolvek
