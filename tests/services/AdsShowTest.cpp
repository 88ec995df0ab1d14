/*
 * Checks what a caller gets back from an awaited ad show. The result ends false within the call
 * when nothing can be shown, ends with the outcome when the ad is closed, and is cancelled when
 * the application quits. Tests bring up the mock services first, then step frames by hand, read
 * the mock's screen state and close the ad themselves, so the moment each result completes can be
 * pinned down exactly.
 */
#include "ServicesFixture.h"
#include "engine/input/Input.h"
#include "engine/tasks/Cancellation.h"
#include "services/InitProviderBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"
#include "services/ads/TolvekApp.h"

using Tolvek::ProviderKind;
using Tolvek::TolvekApp;
using Tolvek::TolvekWrapper;

namespace {

// Claims an interstitial is ready and then fails to show it, as a network may.
class FlakyAds : public Tolvek::AdsManager {
public:
    using AdsManager::AdsManager;
    bool IsInterReady(std::string_view) override { return true; }
    bool ShowInterstitial(std::string_view) override { return false; }
};

}  // namespace

class AdsShowTest : public ServicesTest {
protected:
    // Must run before a test touches ads_ or mock_. The mock is a plain pointer borrowed from the
    // manager's provider, so it is fetched again after each start.
    void StartMock() {
        Start(std::string(), 2000, ProviderKind::Mock);
        ASSERT_TRUE(TolvekWrapper::IsInited());
        ads_ = TolvekWrapper::AdsManager();
        mock_ = dynamic_cast<Tolvek::AdsProviderMock*>(ads_->Provider());
        ASSERT_TRUE(mock_);
    }
    void StepSeconds(double seconds) {
        // The added 0.5 rounds to the nearest frame: 2.1 s gives 126 frames even if the product
        // lands just under 126, where plain truncation would give 125.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) world_.Step(1.0 / 60.0);
    }

    std::shared_ptr<Tolvek::AdsManager> ads_;
    Tolvek::AdsProviderMock* mock_ = nullptr;
};

TEST_F(AdsShowTest, NothingReadyCompletesFalseAtOnce) {
    // Before the services start, with the SDK stand-in (never ready), and with the mock's
    // interstitial not ready: each show ends in the call, and nothing goes on screen.
    EXPECT_FALSE(TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT).Result());
    EXPECT_FALSE(TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_GET_COINS).Result());

    Start(std::string(), 2000, ProviderKind::Vornik);
    EXPECT_FALSE(TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_BEFORE_WIN).Result());
    EXPECT_FALSE(TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_BOOST_ON_FAIL).Result());
    EXPECT_FALSE(TolvekApp::IsRewardedShowing());

    // Clears the running services first, since a start on top of them would keep the earlier
    // providers.
    ResetStatics();
    StartMock();
    mock_->SetMockAdsReady(5);
    auto shown = TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_HOUSE_DESTRUCTION);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_FALSE(mock_->Interstitial().isActive);
}

TEST_F(AdsShowTest, InterstitialCompletesTrueWhenClosed) {
    StartMock();
    int closes = 0;
    auto counting = ads_->OnInterstitialClose().Subscribe([&](Engine::Unit) { ++closes; });
    auto shown = TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_LEVEL_RELOAD);
    EXPECT_TRUE(mock_->Interstitial().isActive);
    // A second on screen changes nothing: only the close may complete the result.
    StepSeconds(1.0);
    EXPECT_FALSE(shown.IsCompleted());
    mock_->CloseInterstitial();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(closes, 1);
    // A later close belongs to nobody.
    mock_->CloseInterstitial();
    EXPECT_EQ(closes, 1);
}

TEST_F(AdsShowTest, ReadyButNotShownIsFalseNotAHang) {
    StartMock();
    // Replaces the manager after start-up, so the show passes the readiness check and fails at the
    // next step. No ad opens, so no close would ever arrive to end a result that waited for one.
    TolvekWrapper::Providers()->SetAdsManager(std::make_shared<FlakyAds>(ProviderKind::Mock));
    auto shown = TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
}

TEST_F(AdsShowTest, RewardedPaysOnlyAfterTwoSecondsOfRealTime) {
    StartMock();
    struct Case {
        double watched;
        bool earned;
    };
    // Closing after 1.0 s finds the timer at "1" and pays nothing; after 2.1 s the timer text is
    // empty and the reward is earned. At time scale 0.2 those 2.1 s are only 0.42 s of game time,
    // so a countdown on scaled time would fail the second case.
    for (const auto c : {Case{1.0, false}, Case{2.1, true}}) {
        SCOPED_TRACE(c.watched);
        // A slowed game must not stretch the countdown.
        world_.GetTime().SetTimeScale(0.2f);
        auto reward = TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_FREE_BONUS);
        EXPECT_TRUE(TolvekApp::IsRewardedShowing());
        EXPECT_EQ(mock_->Timer(), "2");
        StepSeconds(c.watched);
        EXPECT_EQ(mock_->Timer(), c.earned ? "" : "1");
        EXPECT_FALSE(reward.IsCompleted());
        mock_->CloseRewarded();
        ASSERT_TRUE(reward.IsCompleted());
        EXPECT_EQ(reward.Result(), c.earned);
        EXPECT_FALSE(TolvekApp::IsRewardedShowing());
    }
}

TEST_F(AdsShowTest, SecondRewardedWhileOneShowsIsRefused) {
    StartMock();
    auto first = TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_GET_COINS);
    auto second = TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_CHALLENGE_NEXT);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    // Runs past the two seconds so that the first show earns its reward, proving the refused call
    // neither replaced it nor reset its countdown.
    StepSeconds(2.5);
    mock_->CloseRewarded();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
}

TEST_F(AdsShowTest, QuittingCancelsTheAwaitedShow) {
    StartMock();
    auto shown = TolvekApp::ShowInterstitial(TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT);
    auto reward = TolvekApp::ShowRewarded(TolvekApp::AD_REWARDED_PLAY_NO_ADS);
    // Both results are still pending here, one for each kind of ad, and the single quit signal has
    // to end both.
    world_.GetInput().RaiseApplicationQuit();
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_TRUE(reward.IsCanceled());
    // The rewarded slot is free again.
    EXPECT_FALSE(TolvekApp::IsRewardedShowing());
}
