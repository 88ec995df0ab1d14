#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "services/ServicesSettings.h"

namespace Engine {
class Component;
}

namespace Tolvek {

class IAdsProvider;

// The ads service behind TolvekWrapper: three on/off switches in front of a provider. Every
// call is safe before Initialize (nothing is ready, nothing shows).
class AdsManager {
public:
    // kind picks the provider Initialize builds.
    explicit AdsManager(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}
    virtual ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Builds the provider on a "TolvekAds" object that survives scene loads; nothing when it
    // exists already.
    void Initialize();
    bool IsInitialized() const { return isInitialized_; }

    Engine::Observable<Engine::Unit> Initialized() const { return initialized_.AsObservable(); }
    Engine::Observable<Engine::Unit> OnInterstitialClose() const {
        return interstitialClose_.AsObservable();
    }
    // true when the reward was earned.
    Engine::Observable<bool> OnRewardedStateClose() const {
        return rewardedStateClose_.AsObservable();
    }

    bool IsBannerEnable() const;
    // Also hides the banner.
    void SetIsBannerEnable(bool enable);
    bool IsInterstitialEnable() const;
    void SetIsInterstitialEnable(bool enable);
    bool IsRewardedEnable() const;
    void SetIsRewardedEnable(bool enable);

    virtual void ShowBanner();
    virtual void HideBanner();
    // True when the ad went on screen; OnInterstitialClose follows.
    virtual bool ShowInterstitial(std::string_view placement);
    virtual bool IsRewardedReady(std::string_view placement);
    virtual bool IsInterReady(std::string_view placement);
    // OnRewardedStateClose follows when the video went on screen.
    virtual void ShowRewardedVideo(std::string_view placement);

    ProviderKind Kind() const { return kind_; }
    // Null before Initialize or once the provider's object is gone.
    IAdsProvider* Provider() const;

protected:
    virtual void OnInitialized();
    virtual void InterstitialCLose();
    virtual void RewardedClose(bool isComplete);

private:
    ProviderKind kind_;
    Engine::Ref<Engine::Component> providerComponent_;
    IAdsProvider* provider_ = nullptr;
    bool isInitialized_ = false;
    Engine::Subject<Engine::Unit> initialized_;
    Engine::Subject<Engine::Unit> interstitialClose_;
    Engine::Subject<bool> rewardedStateClose_;
};

}  // namespace Tolvek
