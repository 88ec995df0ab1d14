#pragma once

#include "services/ads/AdsProviderBase.h"

namespace Tolvek {

// Ads from the publisher SDK. InitModule does nothing, so Initialized is never raised here.
class AdsProviderVornik final : public AdsProviderBase {
public:
    void InitModule() override {}
    bool ShowInterstitial(std::string_view placement) override;
    bool IsInterstitialAvailable(std::string_view placement) override;
    bool IsRewardedReady(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;
};

}  // namespace Tolvek
