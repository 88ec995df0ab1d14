/*
 * Stores what the ad providers have in common, so that a subclass adds just the showing and the
 * availability checks. AdsManager installs the callbacks and flips the switches; the subclass
 * calls a Raise method when it is ready or an ad closes. The switches are plain flags, and
 * honouring them is left to the callers and subclasses.
 */
#pragma once

#include "engine/core/Component.h"
#include "services/ads/IAdsProvider.h"

namespace Tolvek {

// The callbacks and the three on/off switches every ad provider keeps; all switches start on.
class AdsProviderBase : public Engine::Component, public IAdsProvider {
public:
    const Callback& Initialized() const override { return initialized_; }
    // Replaces the previous callback, so there is one listener at a time; an empty one
    // unsubscribes, as AdsManager's destructor does.
    void SetInitialized(Callback callback) override { initialized_ = std::move(callback); }
    const Callback& InterstitialClose() const override { return interstitialClose_; }
    void SetInterstitialClose(Callback callback) override {
        interstitialClose_ = std::move(callback);
    }
    const RewardedCallback& RewardedStateClose() const override { return rewardedStateClose_; }
    void SetRewardedStateClose(RewardedCallback callback) override {
        rewardedStateClose_ = std::move(callback);
    }

    bool IsBannerEnable() const override { return isBannerEnable_; }
    // Changes the flag alone; taking a visible banner down needs a HideBanner call.
    void SetIsBannerEnable(bool enable) override { isBannerEnable_ = enable; }
    bool IsInterstitialEnable() const override { return isInterstitialEnable_; }
    void SetIsInterstitialEnable(bool enable) override { isInterstitialEnable_ = enable; }
    bool IsRewardedEnable() const override { return isRewardedEnable_; }
    void SetIsRewardedEnable(bool enable) override { isRewardedEnable_ = enable; }

protected:
    // Each is a no-op while nobody listens.
    void RaiseInitialized() const {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (initialized_) initialized_();
    }
    void RaiseInterstitialClose() const {
        if (interstitialClose_) interstitialClose_();
    }
    void RaiseRewardedStateClose(bool isComplete) const {
        if (rewardedStateClose_) rewardedStateClose_(isComplete);
    }

private:
    Callback initialized_;
    Callback interstitialClose_;
    RewardedCallback rewardedStateClose_;
    bool isBannerEnable_ = true;
    bool isInterstitialEnable_ = true;
    bool isRewardedEnable_ = true;
};

}  // namespace Tolvek
