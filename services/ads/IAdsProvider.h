#pragma once

#include <functional>
#include <string_view>

namespace Tolvek {

// An ad network behind AdsManager. The manager hands it three callbacks: the provider calls
// them when it is ready, when an interstitial closes and when a rewarded video closes (true
// when the reward was earned).
class IAdsProvider {
public:
    using Callback = std::function<void()>;
    using RewardedCallback = std::function<void(bool)>;

    virtual ~IAdsProvider() = default;

    virtual const Callback& Initialized() const = 0;
    virtual void SetInitialized(Callback callback) = 0;
    virtual const Callback& InterstitialClose() const = 0;
    virtual void SetInterstitialClose(Callback callback) = 0;
    virtual const RewardedCallback& RewardedStateClose() const = 0;
    virtual void SetRewardedStateClose(RewardedCallback callback) = 0;

    virtual void InitModule() = 0;

    virtual bool IsBannerEnable() const = 0;
    virtual void SetIsBannerEnable(bool enable) = 0;
    virtual bool IsInterstitialEnable() const = 0;
    virtual void SetIsInterstitialEnable(bool enable) = 0;
    virtual bool IsRewardedEnable() const = 0;
    virtual void SetIsRewardedEnable(bool enable) = 0;

    // True when the ad is on screen; InterstitialClose follows when it closes.
    virtual bool ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsInterstitialAvailable(std::string_view placement) = 0;
    virtual bool IsRewardedReady(std::string_view placement) = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace Tolvek
