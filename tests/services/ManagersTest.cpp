/*
 * Starts the service facade with the mock or the SDK-backed providers and checks what its managers
 * answer. One test walks both kinds through every manager it fetches, another uses managers built
 * directly that have no provider yet, and the rest look closer at ad switches and analytics. The
 * facade keeps its managers in static state, so a test that starts it twice calls ResetStatics in
 * between. Casts to the concrete provider types show which kind was built and give access to the
 * mocks' records.
 */
#include "ServicesFixture.h"
#include "engine/util/Log.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"
#include "services/ads/AdsProviderVornik.h"
#include "services/ads/TolvekApp.h"
#include "services/analytics/AnaliticsProviderMock.h"
#include "services/analytics/AnaliticsProviderVornik.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/connectivity/InternetAccessibility.h"
#include "services/connectivity/InternetAccessibilityMock.h"
#include "services/gdpr/DGPRProviderMock.h"
#include "services/gdpr/GDPRManager.h"
#include "services/localization/LocalizationControllerMock.h"
#include "services/localization/LocalizationManager.h"
#include "services/rating/RateUs.h"

using Tolvek::NetworkReachability;
using Tolvek::ProviderKind;
using Tolvek::TolvekWrapper;

namespace {

struct KindCase {
    ProviderKind kind;
    bool adsReady;  // the mock has every fake ad ready; the SDK stand-in none
    // Has three states: applicable, not applicable, and no answer. The SDK-backed row expects no
    // answer, which is not the same as false.
    std::optional<bool> gdprApplicable;
};

}  // namespace

TEST_F(ServicesTest, EveryManagerAnswersForItsKind) {
    const KindCase cases[] = {
        {ProviderKind::Mock, true, true},
        {ProviderKind::Vornik, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind == ProviderKind::Mock ? "mock" : "vornik");
        // Clears what the previous round left in the facade, so this round's managers are built
        // for its own kind.
        ResetStatics();
        Start(std::string(), 2000, c.kind);
        // Holds right after Start, with no frame stepped.
        ASSERT_TRUE(TolvekWrapper::IsInited());
        const bool mock = c.kind == ProviderKind::Mock;

        auto ads = TolvekWrapper::AdsManager();
        ASSERT_TRUE(ads);
        // A pointer cast gives null on the wrong type, so this line and the next prove one
        // provider type and rule out the other.
        EXPECT_EQ(dynamic_cast<Tolvek::AdsProviderMock*>(ads->Provider()) != nullptr, mock);
        EXPECT_EQ(dynamic_cast<Tolvek::AdsProviderVornik*>(ads->Provider()) != nullptr, !mock);
        // Only the fake ads report initialisation; the SDK's provider never does.
        EXPECT_EQ(ads->IsInitialized(), mock);
        EXPECT_EQ(ads->IsInterReady(Tolvek::TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT), c.adsReady);
        EXPECT_EQ(ads->IsRewardedReady(Tolvek::TolvekApp::AD_REWARDED_GET_COINS), c.adsReady);
        // Nothing is compared here: the two calls just have to return for either kind. The
        // banner's state is checked in the ad switches test.
        ads->ShowBanner();
        ads->HideBanner();

        auto analytics = TolvekWrapper::AnalyticsManager();
        // The manager is tested before its events are asked for, so a missing manager fails the
        // assertion instead of being dereferenced.
        ASSERT_TRUE(analytics && analytics->Events());
        EXPECT_EQ(
            dynamic_cast<Tolvek::AnaliticsProviderMock*>(analytics->Events().get()) != nullptr,
            mock);
        analytics->Events()->trackLevelStarted("LevelView 1", 1, 0, R"({"boost": false})");

        auto localization = TolvekWrapper::LocalizationManager();
        ASSERT_TRUE(localization);
        EXPECT_EQ(
            dynamic_cast<Tolvek::LocalizationControllerMock*>(localization->Provider()) != nullptr,
            mock);
        // Neither controller has texts of its own here: the English table answers.
        EXPECT_EQ(localization->GetText("button_play"), "Play");
        // The mines key carries a Cyrillic letter; the table must match it byte for byte.
        EXPECT_EQ(localization->GetLocalizedString("game_tutor_min\xD0\xB5s_descr").substr(0, 5),
                  "Mines");

        auto gdpr = TolvekWrapper::GdprManager();
        ASSERT_TRUE(gdpr);
        // Both sides are optionals, so an empty one equals only another empty one; an SDK-backed
        // answer of false would fail.
        EXPECT_EQ(gdpr->IsGdprApplicable(), c.gdprApplicable);
        gdpr->RevokeGdprConsent();

        auto rateUs = TolvekWrapper::RateUs();
        ASSERT_TRUE(rateUs);
        EXPECT_FALSE(rateUs->ShowRateUs());

        auto internet = TolvekWrapper::InternetAccessibility();
        ASSERT_TRUE(internet);
        // The provider comes as a reference, so its address is cast: a wrong type then gives null,
        // where a reference cast would throw.
        EXPECT_EQ(
            dynamic_cast<Tolvek::InternetAccessibilityMock*>(&internet->Provider()) != nullptr,
            mock);
        // The answer is the same before and after the check; what the check changes is the flag
        // that it was done.
        EXPECT_EQ(internet->InternetReachability(), NetworkReachability::NotReachable);
        auto check = internet->CheckInternetConnection();
        // The check is already complete when the call returns, so this test needs no frames,
        // unlike one that waits on a real request.
        EXPECT_TRUE(check.IsCompletedSuccessfully());
        EXPECT_TRUE(internet->IsInternetStatusChecked());
        // The stand-in SDK checks and finds no connection.
        EXPECT_EQ(internet->InternetReachability(), NetworkReachability::NotReachable);
    }
}

TEST_F(ServicesTest, ManagersAreSafeBeforeTheirProviders) {
    // Built directly and not through the facade, and Initialize is never called, so the manager
    // has no provider to ask. Queries then answer false and commands return quietly.
    Tolvek::AdsManager ads(ProviderKind::Mock);
    EXPECT_FALSE(ads.IsInterReady(Tolvek::TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT));
    EXPECT_FALSE(ads.ShowInterstitial(Tolvek::TolvekApp::AD_INTERSTITIAL_LEVEL_NEXT));
    EXPECT_FALSE(ads.IsRewardedReady(Tolvek::TolvekApp::AD_REWARDED_GET_COINS));
    ads.ShowRewardedVideo(Tolvek::TolvekApp::AD_REWARDED_GET_COINS);
    ads.ShowBanner();
    ads.SetIsBannerEnable(false);

    Tolvek::AnalyticsManager analytics(ProviderKind::Mock);
    // Empty, so code that may run this early has to test the pointer before tracking anything.
    EXPECT_FALSE(analytics.Events());
    Tolvek::LocalizationManager localization(ProviderKind::Mock);
    // The English text needs no provider, and no table is set here: the manager finds it by
    // itself.
    EXPECT_EQ(localization.GetText("header_victory"), "Victory");
    Tolvek::GDPRManager gdpr(ProviderKind::Mock);
    // The mock kind answers true once the facade has started; before that there is no provider, so
    // the answer stays open.
    EXPECT_EQ(gdpr.IsGdprApplicable(), std::nullopt);
    gdpr.RevokeGdprConsent();
}

TEST_F(ServicesTest, AdsSwitchesAndMockReadiness) {
    Start(std::string(), 2000, ProviderKind::Mock);
    auto ads = TolvekWrapper::AdsManager();
    // Cast as a reference, so a wrong provider type throws and fails the test at this line.
    auto& mock = dynamic_cast<Tolvek::AdsProviderMock&>(*ads->Provider());
    const auto* inter = Tolvek::TolvekApp::AD_INTERSTITIAL_LEVEL_RESTART;
    const auto* rewarded = Tolvek::TolvekApp::AD_REWARDED_FREE_BONUS;

    ads->ShowBanner();
    EXPECT_TRUE(mock.Banner().isActive);
    // Switching the banner off takes it down and keeps it down.
    ads->SetIsBannerEnable(false);
    EXPECT_FALSE(mock.Banner().isActive);
    // A request made while the banner is off is dropped.
    ads->ShowBanner();
    EXPECT_FALSE(mock.Banner().isActive);

    ads->SetIsInterstitialEnable(false);
    EXPECT_FALSE(ads->IsInterReady(inter));
    EXPECT_FALSE(ads->ShowInterstitial(inter));
    EXPECT_FALSE(mock.Interstitial().isActive);
    // Turned on again before the readiness mask is tried below; otherwise the switch alone would
    // explain why no interstitial is ready.
    ads->SetIsInterstitialEnable(true);
    ads->SetIsRewardedEnable(false);
    EXPECT_FALSE(ads->IsRewardedReady(rewarded));
    ads->SetIsRewardedEnable(true);

    // The mask is the full set of ready ads, not an addition: interstitials are left out and so
    // stop being ready, while rewarded ads stay ready.
    mock.SetMockAdsReady(static_cast<int>(Tolvek::MockAds::Banner) |
                         static_cast<int>(Tolvek::MockAds::Rewarded));
    EXPECT_FALSE(ads->IsInterReady(inter));
    EXPECT_TRUE(ads->IsRewardedReady(rewarded));
}

TEST_F(ServicesTest, MockAnalyticsRecordsEveryCallInOrder) {
    Start(std::string(), 2000, ProviderKind::Mock);
    auto events = TolvekWrapper::AnalyticsManager()->Events();
    auto& mock = dynamic_cast<Tolvek::AnaliticsProviderMock&>(*events);
    using Event = Tolvek::AnaliticsProviderMock::TrackedEvent;

    // Four arguments are given, so four are recorded; optional ones left out at the call leave no
    // trace in the event.
    events->trackLevelStarted("LevelView 5", 5, 0, R"({"boost": true})");
    events->trackSoftOutcome(30, 100, "bst_bomb");
    events->trackLevelExtraFailed("3_LevelViewDaily 33_NB", 1);
    events->trackRewardedOffer(Tolvek::TolvekApp::AD_REWARDED_GET_COINS);
    events->trackEvent("custom", 1, 2, "text");
    // The pairs are folded into a single argument, "a=1,b=2", while the call without pairs below
    // records an empty argument list.
    events->trackChunkCompleted({{"a", "1"}, {"b", "2"}});
    events->trackChunkFailed();

    const std::vector<Event> expected = {
        {"trackLevelStarted", {"LevelView 5", "5", "0", R"({"boost": true})"}},
        {"trackSoftOutcome", {"30", "100", "bst_bomb"}},
        {"trackLevelExtraFailed", {"3_LevelViewDaily 33_NB", "1"}},
        {"trackRewardedOffer", {"ad_rewarded_get_coins"}},
        {"trackEvent", {"custom", "1", "2", "text"}},
        {"trackChunkCompleted", {"a=1,b=2"}},
        {"trackChunkFailed", {}},
    };
    // Compares names, arguments and order in one go; numbers are recorded as their decimal text.
    EXPECT_EQ(mock.Tracked(), expected);
    EXPECT_EQ(mock.Tracked()[1].Text(), "trackSoftOutcome(30, 100, bst_bomb)");

    mock.Clear();
    EXPECT_TRUE(mock.Tracked().empty());

    // A reset facade starts over with a fresh, empty record.
    events->trackItem("kept by the old provider");
    ResetStatics();
    Start(std::string(), 2000, ProviderKind::Mock);
    auto fresh = TolvekWrapper::AnalyticsManager()->Events();
    // The old provider is still held by events, so the new one cannot have been placed at the same
    // address and the comparison is meaningful.
    EXPECT_NE(fresh, events);
    EXPECT_TRUE(dynamic_cast<Tolvek::AnaliticsProviderMock&>(*fresh).Tracked().empty());
}

TEST_F(ServicesTest, VornikAnalyticsReachTheSdk) {
    // Opened before Start, so that lines from the start-up are captured as well.
    Engine::LogCapture log;
    Start(std::string(), 2000, ProviderKind::Vornik);
    TolvekWrapper::AnalyticsManager()->Events()->trackSoftIncome(60, 40, "level_completed");
    EXPECT_TRUE(log.Contains("analytics: trackSoftIncome(60, 40, level_completed)"));
}
