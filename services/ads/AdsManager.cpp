/*
 * Puts the on/off switches and a liveness check in front of an ad provider, and turns the
 * provider's plain callbacks into observables. Initialize builds the provider and hooks up the
 * callbacks; a close then runs from the provider through InterstitialCLose or RewardedClose into a
 * subject. Show and ready calls go the other way and are dropped while the provider is missing or
 * the matching switch is off.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/ads/AdsProviderMock.h"
#include "services/ads/AdsProviderVornik.h"

namespace Tolvek {

AdsManager::~AdsManager() {
    // The provider's object may outlive this manager: it must not call back into it.
    if (auto* provider = Provider()) {
        provider->SetInitialized({});
        provider->SetInterstitialClose({});
        provider->SetRewardedStateClose({});
    }
}

void AdsManager::Initialize() {
    if (Provider()) return;
    auto& world = Engine::World::Current();
    auto& object = world.CreateGameObject("TolvekAds");
    world.DontDestroyOnLoad(object);
    AdsProviderBase* provider = nullptr;
    if (kind_ == ProviderKind::Mock)
        provider = &object.AddComponent<AdsProviderMock>();
    else
        provider = &object.AddComponent<AdsProviderVornik>();
    provider_ = provider;
    providerComponent_.Reset(provider);
    provider->SetInterstitialClose([this] { InterstitialCLose(); });
    provider->SetRewardedStateClose([this](bool isComplete) { RewardedClose(isComplete); });
    provider->SetInitialized([this] { OnInitialized(); });
    // Comes last because the mock raises Initialized inside InitModule, and the callback has to be
    // in place by then.
    provider->InitModule();
}

IAdsProvider* AdsManager::Provider() const {
    return providerComponent_ ? provider_ : nullptr;
}

bool AdsManager::IsBannerEnable() const {
    auto* p = Provider();
    return p && p->IsBannerEnable();
}

void AdsManager::SetIsBannerEnable(bool enable) {
    auto* p = Provider();
    if (!p) return;
    p->SetIsBannerEnable(enable);
    // Hidden even when enable is true, so the banner needs a new ShowBanner call to come back.
    p->HideBanner();
}

bool AdsManager::IsInterstitialEnable() const {
    auto* p = Provider();
    return p && p->IsInterstitialEnable();
}

void AdsManager::SetIsInterstitialEnable(bool enable) {
    if (auto* p = Provider()) p->SetIsInterstitialEnable(enable);
}

bool AdsManager::IsRewardedEnable() const {
    auto* p = Provider();
    return p && p->IsRewardedEnable();
}

void AdsManager::SetIsRewardedEnable(bool enable) {
    if (auto* p = Provider()) p->SetIsRewardedEnable(enable);
}

void AdsManager::ShowBanner() {
    if (IsBannerEnable()) Provider()->ShowBanner();
}

void AdsManager::HideBanner() {
    if (auto* p = Provider()) p->HideBanner();
}

bool AdsManager::ShowInterstitial(std::string_view placement) {
    // The switch is tested here because the Vornik provider asks the SDK without looking at it. A
    // true result also proves that Provider() is not null, which allows the direct call.
    return IsInterstitialEnable() && Provider()->ShowInterstitial(placement);
}

bool AdsManager::IsRewardedReady(std::string_view placement) {
    return IsRewardedEnable() && Provider()->IsRewardedReady(placement);
}

bool AdsManager::IsInterReady(std::string_view placement) {
    return IsInterstitialEnable() && Provider()->IsInterstitialAvailable(placement);
}

void AdsManager::ShowRewardedVideo(std::string_view placement) {
    if (IsRewardedEnable()) Provider()->ShowRewardedVideo(placement);
}

void AdsManager::OnInitialized() {
    // Set before the notification, so a subscriber that asks IsInitialized already gets true.
    isInitialized_ = true;
    initialized_.OnNext();
}

void AdsManager::InterstitialCLose() {
    interstitialClose_.OnNext();
}

void AdsManager::RewardedClose(bool isComplete) {
    rewardedStateClose_.OnNext(isComplete);
}

}  // namespace Tolvek
