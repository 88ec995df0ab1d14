/*
 * Sets the contract between the game and whichever analytics provider is in use. Game code takes a
 * shared pointer from AnalyticsManager::Events(), and the virtual call lands in the provider that
 * Initialize built. The tracking methods are pure virtual and return void, so a provider must
 * implement each one and a caller gets no result to test. A method added here makes any provider
 * lacking it abstract, which shows up as a compile error where AnalyticsManager creates it.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Tolvek {

// The analytics events the game sends; every call is fire and forget.
class ITolvekAnalitics {
public:
    using CustomData = std::map<std::string, std::string>;

    // Lets a provider be deleted through a pointer to this interface with its own destructor run.
    virtual ~ITolvekAnalitics() = default;

    // Text parameters are views: they may lack a terminating zero and are valid only as long as
    // the caller's text, so a provider that defers its work must copy them first.
    virtual void trackInterstitialOffer(std::string_view place) = 0;
    virtual void trackRewardedOffer(std::string_view place) = 0;
    virtual void trackLevelStarted(std::string_view tag, int level) = 0;
    // A derived class that declares just one overload of a name hides the others for calls made
    // through that class, so providers should list them together.
    virtual void trackLevelStarted(std::string_view tag, int level, int score,
                                   std::string_view extra) = 0;
    virtual void trackLevelStarted(std::string_view tag, int level, int score,
                                   std::string_view extra, int eventParam1,
                                   std::string_view eventParam2) = 0;
    // Both ways of ending a level take a score in all their forms, while the short form of
    // trackLevelStarted has none.
    virtual void trackLevelCompleted(std::string_view tag, int level, int score) = 0;
    virtual void trackLevelCompleted(std::string_view tag, int level, int score,
                                     std::string_view extra) = 0;
    virtual void trackLevelCompleted(std::string_view tag, int level, int score,
                                     std::string_view extra, int eventParam1,
                                     std::string_view eventParam2) = 0;
    virtual void trackLevelFailed(std::string_view tag, int level, int score) = 0;
    virtual void trackLevelFailed(std::string_view tag, int level, int score,
                                  std::string_view extra) = 0;
    virtual void trackLevelFailed(std::string_view tag, int level, int score,
                                  std::string_view extra, int eventParam1,
                                  std::string_view eventParam2) = 0;
    virtual void trackLevelExtraStarted(std::string_view tag) = 0;
    virtual void trackLevelExtraCompleted(std::string_view tag, int score) = 0;
    virtual void trackLevelExtraFailed(std::string_view tag, int score) = 0;
    virtual void trackLevelStageStarted(std::string_view tag, int number) = 0;
    virtual void trackLevelStageCompleted(std::string_view tag, int number, int score) = 0;
    virtual void trackLevelStageFailed(std::string_view tag, int number, int score) = 0;
    virtual void trackChunkStarted(std::string_view name, int sequenceNumber) = 0;
    // std::map holds one value per key and sorts by key, so a provider walks the pairs in key
    // order, not in the order they were added.
    virtual void trackChunkStarted(std::string_view name, int sequenceNumber,
                                   const CustomData& customData) = 0;
    // Names no chunk. A provider that wants to pair it with a start has to remember the last
    // trackChunkStarted itself, and overlapping chunks cannot be told apart by this call.
    virtual void trackChunkCompleted() = 0;
    virtual void trackChunkCompleted(const CustomData& customData) = 0;
    virtual void trackChunkFailed() = 0;
    virtual void trackChunkFailed(const CustomData& customData) = 0;
    virtual void trackTutorialStep(std::string_view tutorialName, std::string_view stepName) = 0;
    // The overload is fixed at compile time from the argument types, before virtual dispatch, so
    // the provider in use has no influence on which form runs.
    virtual void trackEvent(std::string_view eventName) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam1, int eventParam2) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                            std::string_view eventParam) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                            int eventParam3, std::string_view eventParam) = 0;
    virtual void trackEvent(std::string_view eventName, std::string_view eventParam) = 0;
    virtual void trackEvent(std::string_view eventName, std::string_view eventParam,
                            std::string_view eventParam2) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam1,
                            std::string_view eventParam2, std::string_view eventParam3) = 0;
    virtual void trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                            std::string_view eventParam3, std::string_view eventParam4) = 0;
    // The first two and the last two parameters are neighbouring texts, so a swap within either
    // pair compiles unnoticed.
    virtual void trackTagEvent(std::string_view eventName, std::string_view tag, int eventParam1,
                               int eventParam2, std::string_view eventParam3,
                               std::string_view eventParam4) = 0;
    virtual void trackItem(std::string_view item) = 0;
    virtual void trackScreen(std::string_view screen) = 0;
    virtual void trackClick(std::string_view screen, std::string_view element) = 0;
    // Amounts are plain int, so where int has 32 bits nothing above 2147483647 fits; a larger
    // figure must be limited before the call.
    virtual void trackSoftIncome(int amount, int total, std::string_view place) = 0;
    virtual void trackSoftOutcome(int amount, int total, std::string_view place) = 0;
    virtual void trackHardIncome(int amount, int total, std::string_view place) = 0;
    virtual void trackHardOutcome(int amount, int total, std::string_view place) = 0;
    virtual void trackEventWithoutInit(std::string_view eventName,
                                       std::string_view eventParamString) = 0;
};

}  // namespace Tolvek
