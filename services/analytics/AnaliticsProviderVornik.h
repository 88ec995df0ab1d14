/*
 * Implements the ITolvekAnalitics event set on top of the SDK and adds further calls of its own.
 * The overriding methods are reached by virtual dispatch through the interface pointer that
 * AnalyticsManager hands out; the added ones are not virtual and need the concrete type. With no
 * fields, an object needs no setup and holds nothing between calls. A signature changed in the
 * interface has to change here and in the .cpp as well, and override turns a mismatch into a
 * compile error.
 */
#pragma once

#include <optional>

#include "services/analytics/ITolvekAnalitics.h"

namespace Tolvek {

// Every event goes unchanged to the publisher SDK.
class AnaliticsProviderVornik final : public ITolvekAnalitics {
public:
    void trackInterstitialOffer(std::string_view place) override;
    void trackRewardedOffer(std::string_view place) override;
    void trackLevelStarted(std::string_view tag, int level) override;
    void trackLevelStarted(std::string_view tag, int level, int score,
                           std::string_view extra) override;
    void trackLevelStarted(std::string_view tag, int level, int score, std::string_view extra,
                           int eventParam1, std::string_view eventParam2) override;
    void trackLevelCompleted(std::string_view tag, int level, int score) override;
    void trackLevelCompleted(std::string_view tag, int level, int score,
                             std::string_view extra) override;
    void trackLevelCompleted(std::string_view tag, int level, int score, std::string_view extra,
                             int eventParam1, std::string_view eventParam2) override;
    void trackLevelFailed(std::string_view tag, int level, int score) override;
    void trackLevelFailed(std::string_view tag, int level, int score,
                          std::string_view extra) override;
    void trackLevelFailed(std::string_view tag, int level, int score, std::string_view extra,
                          int eventParam1, std::string_view eventParam2) override;
    void trackLevelExtraStarted(std::string_view tag) override;
    void trackLevelExtraCompleted(std::string_view tag, int score) override;
    void trackLevelExtraFailed(std::string_view tag, int score) override;
    void trackLevelStageStarted(std::string_view tag, int number) override;
    void trackLevelStageCompleted(std::string_view tag, int number, int score) override;
    void trackLevelStageFailed(std::string_view tag, int number, int score) override;
    void trackChunkStarted(std::string_view name, int sequenceNumber) override;
    // customData is borrowed for the call. A temporary map written in the argument list is fine,
    // since it lives until the full expression ends.
    void trackChunkStarted(std::string_view name, int sequenceNumber,
                           const CustomData& customData) override;
    // Declared beside the map version, not merged with it through a default argument, so
    // trackChunkCompleted() and trackChunkCompleted({}) stay two different calls: the second hands
    // on an empty map.
    void trackChunkCompleted() override;
    void trackChunkCompleted(const CustomData& customData) override;
    void trackChunkFailed() override;
    void trackChunkFailed(const CustomData& customData) override;
    void trackTutorialStep(std::string_view tutorialName, std::string_view stepName) override;
    // The overloads differ in the number and types of what follows the name. No form takes one int
    // and one text, so trackEvent("e", 1, "x") does not compile; a text after a single int needs a
    // second text behind it.
    void trackEvent(std::string_view eventName) override;
    void trackEvent(std::string_view eventName, int eventParam) override;
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2) override;
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                    std::string_view eventParam) override;
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2, int eventParam3,
                    std::string_view eventParam) override;
    void trackEvent(std::string_view eventName, std::string_view eventParam) override;
    void trackEvent(std::string_view eventName, std::string_view eventParam,
                    std::string_view eventParam2) override;
    void trackEvent(std::string_view eventName, int eventParam1, std::string_view eventParam2,
                    std::string_view eventParam3) override;
    void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                    std::string_view eventParam3, std::string_view eventParam4) override;
    void trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                       int eventParam2, std::string_view eventParam3,
                       std::string_view eventParam4) override;
    void trackItem(std::string_view item) override;
    void trackScreen(std::string_view screen) override;
    void trackClick(std::string_view screen, std::string_view element) override;
    void trackSoftIncome(int amount, int total, std::string_view place) override;
    void trackSoftOutcome(int amount, int total, std::string_view place) override;
    void trackHardIncome(int amount, int total, std::string_view place) override;
    void trackHardOutcome(int amount, int total, std::string_view place) override;
    void trackEventWithoutInit(std::string_view eventName,
                               std::string_view eventParamString) override;

    // Beyond the game's catalogue: what the SDK offers besides.
    void trackSoftIncome(int amount, int total);
    // Shares its name with the form that takes a place. Both are declared in this class, so
    // neither hides the other on the concrete type, but code holding the pointer from Events()
    // sees just the form with place.
    void trackSoftOutcome(int amount, int total);
    void trackHardIncome(int amount, int total);
    void trackHardOutcome(int amount, int total);
    // Not guarded against repeats: two calls reach the SDK twice.
    void trackAplicationLoaded();
    void logFBAppEvent(std::string_view logEvent, std::optional<double> valueToSum,
                       const CustomData& parameters);
    void logFirebaseEvent(std::string_view eventName, std::string_view extraParam);
    // The third argument tells the two three-argument forms apart: a text selects this name and
    // value pair, a map selects valueToSum with parameters.
    void logFirebaseEvent(std::string_view eventName, std::string_view paramName,
                          std::string_view paramValue);
    // A plain number converts to the optional by itself, so 5 arrives as 5.0.
    void logFirebaseEvent(std::string_view eventName, std::optional<double> valueToSum,
                          const CustomData& parameters);
    void setCrashlyticsParam(std::string_view paramName, std::string_view paramValue);
};

}  // namespace Tolvek
