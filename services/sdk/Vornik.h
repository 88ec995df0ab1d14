#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/config/VornikGameConfig.h"
#include "services/sdk/VornikConfig.h"

namespace VornikSdk {

// Our stand-in for the publisher SDK: answers the calls the game makes. Remote configuration is
// real (see VornikConfig::remoteConfigSource); ads, rating, consent, localisation, connectivity
// and analytics are placeholders until their own work lands: no ad is ever ready, analytics
// go to the debug log, texts are their keys. Main thread only.
class Vornik {
public:
    using CustomData = std::map<std::string, std::string>;

    // Starts the SDK; readiness comes later (see isInitialized). A second call restarts it.
    static void init(const VornikConfig& config);
    // Polled once a frame; also advances a remote fetch in flight.
    static bool isInitialized();
    // The current record; the defaults before readiness. Never null.
    static std::shared_ptr<Tolvek::VornikGameConfig> gameConfig();

    struct RuntimeInfo {
        std::string version;
    };
    static const RuntimeInfo& runtimeInfo();
    // remoteConfig.runtime.segment
    static int remoteConfigSegment();

    // --- ads
    static void showBanner();
    static void hideBanner();
    static bool isInterstitialAvailable(std::string_view placement);
    static bool isInterstitialAvailable(std::string_view placement, std::function<void()> onClose);
    static bool showInterstitial(std::string_view placement, std::function<void()> onClose);
    static bool isRewardedAvailable(std::string_view placement);
    static void showRewarded(std::string_view placement, std::function<void(bool)> onClose);

    // --- rating, consent, texts
    static bool showRateAppPopup();
    static std::optional<bool> isGdprApplicable();
    static void revokeGdprConsent();
    static std::string getLocalizedString(std::string_view key, std::string_view val1 = {},
                                          std::string_view val2 = {}, std::string_view val3 = {},
                                          std::string_view val4 = {}, std::string_view val5 = {});

    // Connectivity: CheckInternetConnection runs one probe; the results read what it found.
    class InternetReachabilityService {
    public:
        static void CheckInternetConnection();
        static bool isInternetStatusChecked();
        // 0 not reachable, 1 by mobile data, 2 by local network.
        static int internetReachability();
    };

    // --- analytics: fire and forget
    static void trackRewardedOffer(std::string_view place);
    static void trackInterstitialOffer(std::string_view place);
    static void trackLevelStarted(std::string_view tag, int level);
    static void trackLevelStarted(std::string_view tag, int level, int score,
                                  std::string_view extra);
    static void trackLevelStarted(std::string_view tag, int level, int score,
                                  std::string_view extra, int eventParam1,
                                  std::string_view eventParam2);
    static void trackLevelCompleted(std::string_view tag, int level, int score);
    static void trackLevelCompleted(std::string_view tag, int level, int score,
                                    std::string_view extra);
    static void trackLevelCompleted(std::string_view tag, int level, int score,
                                    std::string_view extra, int eventParam1,
                                    std::string_view eventParam2);
    static void trackLevelFailed(std::string_view tag, int level, int score);
    static void trackLevelFailed(std::string_view tag, int level, int score,
                                 std::string_view extra);
    static void trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra,
                                 int eventParam1, std::string_view eventParam2);
    static void trackLevelExtraStarted(std::string_view tag);
    static void trackLevelExtraCompleted(std::string_view tag, int score);
    static void trackLevelExtraFailed(std::string_view tag, int score);
    static void trackLevelStageStarted(std::string_view tag, int number);
    static void trackLevelStageCompleted(std::string_view tag, int number, int score);
    static void trackLevelStageFailed(std::string_view tag, int number, int score);
    static void trackChunkStarted(std::string_view name, int sequenceNumber,
                                  const CustomData& customData = {});
    static void trackChunkCompleted(const CustomData& customData = {});
    static void trackChunkFailed(const CustomData& customData = {});
    static void trackTutorialStep(std::string_view tutorialName, std::string_view stepName);
    static void trackEvent(std::string_view eventName);
    static void trackEvent(std::string_view eventName, int eventParam);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                           std::string_view eventParam);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                           int eventParam3, std::string_view eventParam);
    static void trackEvent(std::string_view eventName, std::string_view eventParam);
    static void trackEvent(std::string_view eventName, std::string_view eventParam,
                           std::string_view eventParam2);
    static void trackEvent(std::string_view eventName, int eventParam1,
                           std::string_view eventParam2, std::string_view eventParam3);
    static void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                           std::string_view eventParam3, std::string_view eventParam4);
    static void trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                              int eventParam2, std::string_view eventParam3,
                              std::string_view eventParam4);
    static void trackItem(std::string_view item);
    static void trackScreen(std::string_view screen);
    static void trackClick(std::string_view screen, std::string_view element);
    static void trackSoftIncome(int amount, int total, std::string_view place = {});
    static void trackSoftOutcome(int amount, int total, std::string_view place = {});
    static void trackHardIncome(int amount, int total, std::string_view place = {});
    static void trackHardOutcome(int amount, int total, std::string_view place = {});
    static void trackAplicationLoaded();
    static void trackEventWithoutInit(std::string_view eventName,
                                      std::string_view eventParamString);
    static void logFirebaseEvent(std::string_view eventName, std::string_view extraParam);
    static void logFirebaseEvent(std::string_view eventName, std::string_view paramName,
                                 std::string_view paramValue);
    static void logFirebaseEvent(std::string_view eventName, std::optional<double> valueToSum,
                                 const CustomData& parameters);
    static void setCrashlyticsParam(std::string_view paramName, std::string_view paramValue);

    // Forgets everything, including a fetch in flight; for test fixtures and shutdown.
    static void Reset();

    // The key under which the last good remote document is kept in the stored preferences.
    static constexpr const char* kLastGoodConfigKey = "VornikRemoteConfig";
};

}  // namespace VornikSdk
