/*
 * Puts typed entry points in front of one virtual call, so a provider overrides Track and inherits
 * the track functions. Those are not virtual: a provider cannot change one, and declaring a
 * function of the same name hides all of that name's overloads from callers using the provider's
 * own type. The class has no data members, so it cannot notice a completed level that was never
 * started; the order of calls is up to the game.
 */
#pragma once

#include <string_view>

#include "services/analytics/AnalyticsEvent.h"

namespace Tolvek {

// The analytics events the game sends; every call is fire and forget. The overloads are the
// game's catalogue; each becomes one AnalyticsEvent for the provider's Track.
class ITolvekAnalitics {
public:
    using CustomData = AnalyticsEvent::CustomData;

    virtual ~ITolvekAnalitics() = default;

    // Public, so a caller may also pass an event it built itself. That event can be a temporary:
    // an implementation that queues or sends later has to copy what it needs before returning.
    virtual void Track(const AnalyticsEvent& event) = 0;

    void trackInterstitialOffer(std::string_view place);
    void trackRewardedOffer(std::string_view place);
    void trackLevelStarted(std::string_view tag, int level);
    // A score comes only together with extra here, unlike the completed and failed calls: ("a", 3,
    // 100) does not compile, ("a", 3, 100, "") does.
    void trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra);
    void trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra,
                           int eventParam1, std::string_view eventParam2);
    void trackLevelCompleted(std::string_view tag, int level, int score);
    void trackLevelCompleted(std::string_view tag, int level, int score, std::string_view extra);
    void trackLevelCompleted(std::string_view tag, int level, int score, std::string_view extra,
                             int eventParam1, std::string_view eventParam2);
    void trackLevelFailed(std::string_view tag, int level, int score);
    void trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra);
    void trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra,
                          int eventParam1, std::string_view eventParam2);
    void trackLevelExtraStarted(std::string_view tag);
    void trackLevelExtraCompleted(std::string_view tag, int score);
    void trackLevelExtraFailed(std::string_view tag, int score);
    void trackLevelStageStarted(std::string_view tag, int number);
    void trackLevelStageCompleted(std::string_view tag, int number, int score);
    void trackLevelStageFailed(std::string_view tag, int number, int score);
    void trackChunkStarted(std::string_view name, int sequenceNumber);
    void trackChunkStarted(std::string_view name, int sequenceNumber, const CustomData& customData);
    // Takes neither name nor sequence number, so the arguments do not tell which chunk ended.
    void trackChunkCompleted();
    void trackChunkCompleted(const CustomData& customData);
    void trackChunkFailed();
    void trackChunkFailed(const CustomData& customData);
    void trackTutorialStep(std::string_view tutorialName, std::string_view stepName);
    void trackEvent(std::string_view eventName);
    void trackEvent(std::string_view eventName, int eventParam);
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2);
    // Argument types alone pick the overload: ("e", 1, 2, "x") lands here, ("e", 1, "x", "y") in
    // the one with two texts. A float converts silently to int, so 2.9 arrives as 2.
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                    std::string_view eventParam);
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2, int eventParam3,
                    std::string_view eventParam);
    void trackEvent(std::string_view eventName, std::string_view eventParam);
    void trackEvent(std::string_view eventName, std::string_view eventParam,
                    std::string_view eventParam2);
    void trackEvent(std::string_view eventName, int eventParam1, std::string_view eventParam2,
                    std::string_view eventParam3);
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                    std::string_view eventParam3, std::string_view eventParam4);
    // The tag comes second here but first in the level calls; both are string views, so a swap
    // still compiles.
    void trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                       int eventParam2, std::string_view eventParam3, std::string_view eventParam4);
    void trackItem(std::string_view item);
    void trackScreen(std::string_view screen);
    void trackClick(std::string_view screen, std::string_view element);
    // amount and total are both int, so the compiler cannot catch them in the wrong order.
    void trackSoftIncome(int amount, int total, std::string_view place);
    void trackSoftOutcome(int amount, int total, std::string_view place);
    void trackHardIncome(int amount, int total, std::string_view place);
    void trackHardOutcome(int amount, int total, std::string_view place);
    void trackEventWithoutInit(std::string_view eventName, std::string_view eventParamString);

private:
    // Deduces one type per argument, so a single template serves every mix of numbers and texts.
    // Being private, it is out of reach for providers.
    template <class... Args>
    void Send(AnalyticsEventKind kind, const Args&... args);
};

}  // namespace Tolvek
