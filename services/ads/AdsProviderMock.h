#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/ads/AdsProviderBase.h"

namespace Tolvek {

// Which fake ads the mock has ready.
enum class MockAds : int { Banner = 1, Interstitial = 2, Rewarded = 4 };

// What the next fake ad does: shows, is not there (no fill), or fails to go on screen.
enum class MockFill { Fill, NoFill, Fail };

// One fake ad: a grey full-screen picture named after the ad, with an optional close button.
// Only its state is kept here; drawing it is the overlay's business.
struct MockGuiItem {
    std::string name;
    bool hasCloseButton = false;
    bool isActive = false;
    std::string placement;
};

// Fake ads for running without the SDK. A fake ad stays on screen until its close button is
// pressed (CloseInterstitial / CloseRewarded); a rewarded one pays only when it was watched for
// _RewardedSeconds of real time.
class AdsProviderMock final : public AdsProviderBase {
public:
    static constexpr int _RewardedSeconds = 2;

    // "fill", "no_fill", "fail", or a comma list of them taken one per show (the last one
    // repeats). Empty on an unknown word, which the caller reports.
    static std::vector<MockFill> ParseFill(std::string_view text);
    void SetFill(std::vector<MockFill> fill);
    MockFill NextFill() const;

    // A set of MockAds flags; all three by default.
    int MockAdsReady() const { return mockAdsReady_; }
    void SetMockAdsReady(int flags) { mockAdsReady_ = flags; }

    void InitModule() override;
    bool ShowInterstitial(std::string_view placement) override;
    bool IsInterstitialAvailable(std::string_view placement) override;
    // The SDK's overload with a close callback; the mock answers yes to it.
    bool IsInterstitialAvailable(std::string_view placement, const Callback& onClose);
    bool IsRewardedReady(std::string_view placement) override;
    void ShowRewardedVideo(std::string_view placement) override;
    void ShowBanner() override;
    void HideBanner() override;

    // The close buttons. Nothing happens when the ad is not on screen.
    void CloseInterstitial();
    void CloseRewarded();

    const MockGuiItem& Banner() const { return mockBanner_; }
    const MockGuiItem& Interstitial() const { return mockInterstitial_; }
    const MockGuiItem& Rewarded() const { return mockRewarded_; }
    // The rewarded countdown: "2", then "1", then empty once the reward is earned.
    const std::string& Timer() const { return timer_; }
    bool IsRewardedShown() const { return isRewardedShown_; }

protected:
    void Update() override;

private:
    bool Has(MockAds kind) const { return (mockAdsReady_ & static_cast<int>(kind)) != 0; }

    // The show consumes the fill it was offered.
    MockFill TakeFill();

    int mockAdsReady_ = 7;
    std::vector<MockFill> fill_{MockFill::Fill};
    std::size_t fillIndex_ = 0;
    MockGuiItem mockBanner_{"Banner", false};
    MockGuiItem mockInterstitial_{"Interstitial", true};
    MockGuiItem mockRewarded_{"Rewarded", true};
    std::string timer_;
    double rewardedElapsed_ = 0.0;
    bool isRewardedShown_ = false;
};

}  // namespace Tolvek
