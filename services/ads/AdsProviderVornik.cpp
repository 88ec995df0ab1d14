#include "services/ads/AdsProviderVornik.h"

#include "engine/core/Ref.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {

using VornikSdk::Vornik;

// The SDK keeps the close callbacks past the call: they hold the provider by handle and read
// its current callbacks, so a provider destroyed meanwhile is simply not told.
bool AdsProviderVornik::ShowInterstitial(std::string_view placement) {
    return Vornik::showInterstitial(placement, [self = Engine::Ref<AdsProviderVornik>(this)] {
        if (self) self->RaiseInterstitialClose();
    });
}

bool AdsProviderVornik::IsInterstitialAvailable(std::string_view placement) {
    return Vornik::isInterstitialAvailable(placement);
}

bool AdsProviderVornik::IsRewardedReady(std::string_view placement) {
    return Vornik::isRewardedAvailable(placement);
}

void AdsProviderVornik::ShowRewardedVideo(std::string_view placement) {
    Vornik::showRewarded(placement, [self = Engine::Ref<AdsProviderVornik>(this)](bool earned) {
        if (self) self->RaiseRewardedStateClose(earned);
    });
}

void AdsProviderVornik::ShowBanner() {
    Vornik::showBanner();
}

void AdsProviderVornik::HideBanner() {
    Vornik::hideBanner();
}

}  // namespace Tolvek
