/*
 * Passes analytics calls straight to the static functions of the Vornik SDK class, one SDK call
 * for each method, with the arguments in the order received. Nothing is checked, stored or queued
 * on the way, so a negative score or a repeated event reaches the SDK as the caller gave it. The
 * provider has no fields, so no call here depends on an earlier one through this object. Text
 * travels as std::string_view and custom data by const reference, so the caller's buffers must
 * stay alive until the call returns.
 */
#include "services/analytics/AnaliticsProviderVornik.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

using VornikSdk::Vornik;

void AnaliticsProviderVornik::trackInterstitialOffer(std::string_view place) {
    Vornik::trackInterstitialOffer(place);
}

void AnaliticsProviderVornik::trackRewardedOffer(std::string_view place) {
    Vornik::trackRewardedOffer(place);
}

// Sends no score at all, which is a different call from sending a score of 0 through the
// four-argument form. There is no three-argument form, so a score cannot be given here without
// extra.
void AnaliticsProviderVornik::trackLevelStarted(std::string_view tag, int level) {
    Vornik::trackLevelStarted(tag, level);
}

void AnaliticsProviderVornik::trackLevelStarted(std::string_view tag, int level, int score,
                                                std::string_view extra) {
    Vornik::trackLevelStarted(tag, level, score, extra);
}

// The caller fills all six positions; no shorter form is chosen when extra is empty.
void AnaliticsProviderVornik::trackLevelStarted(std::string_view tag, int level, int score,
                                                std::string_view extra, int eventParam1,
                                                std::string_view eventParam2) {
    Vornik::trackLevelStarted(tag, level, score, extra, eventParam1, eventParam2);
}

// level and score are neighbouring ints, so swapped arguments still compile:
// trackLevelCompleted("a", 120, 3) reports level 120 with score 3.
void AnaliticsProviderVornik::trackLevelCompleted(std::string_view tag, int level, int score) {
    Vornik::trackLevelCompleted(tag, level, score);
}

void AnaliticsProviderVornik::trackLevelCompleted(std::string_view tag, int level, int score,
                                                  std::string_view extra) {
    Vornik::trackLevelCompleted(tag, level, score, extra);
}

void AnaliticsProviderVornik::trackLevelCompleted(std::string_view tag, int level, int score,
                                                  std::string_view extra, int eventParam1,
                                                  std::string_view eventParam2) {
    Vornik::trackLevelCompleted(tag, level, score, extra, eventParam1, eventParam2);
}

void AnaliticsProviderVornik::trackLevelFailed(std::string_view tag, int level, int score) {
    Vornik::trackLevelFailed(tag, level, score);
}

void AnaliticsProviderVornik::trackLevelFailed(std::string_view tag, int level, int score,
                                               std::string_view extra) {
    Vornik::trackLevelFailed(tag, level, score, extra);
}

void AnaliticsProviderVornik::trackLevelFailed(std::string_view tag, int level, int score,
                                               std::string_view extra, int eventParam1,
                                               std::string_view eventParam2) {
    Vornik::trackLevelFailed(tag, level, score, extra, eventParam1, eventParam2);
}

// Takes no level number, unlike trackLevelStarted, so the tag is all this call has to tell one
// extra level from another.
void AnaliticsProviderVornik::trackLevelExtraStarted(std::string_view tag) {
    Vornik::trackLevelExtraStarted(tag);
}

void AnaliticsProviderVornik::trackLevelExtraCompleted(std::string_view tag, int score) {
    Vornik::trackLevelExtraCompleted(tag, score);
}

void AnaliticsProviderVornik::trackLevelExtraFailed(std::string_view tag, int score) {
    Vornik::trackLevelExtraFailed(tag, score);
}

void AnaliticsProviderVornik::trackLevelStageStarted(std::string_view tag, int number) {
    Vornik::trackLevelStageStarted(tag, number);
}

// number must be the one given to trackLevelStageStarted if both events are to name the same
// stage, because nothing here remembers it.
void AnaliticsProviderVornik::trackLevelStageCompleted(std::string_view tag, int number,
                                                       int score) {
    Vornik::trackLevelStageCompleted(tag, number, score);
}

void AnaliticsProviderVornik::trackLevelStageFailed(std::string_view tag, int number, int score) {
    Vornik::trackLevelStageFailed(tag, number, score);
}

void AnaliticsProviderVornik::trackChunkStarted(std::string_view name, int sequenceNumber) {
    Vornik::trackChunkStarted(name, sequenceNumber);
}

// CustomData needs no qualifier in the parameter list: names after AnaliticsProviderVornik:: are
// looked up in the class, which inherits the alias from ITolvekAnalitics. As a leading return type
// it would need one.
void AnaliticsProviderVornik::trackChunkStarted(std::string_view name, int sequenceNumber,
                                                const CustomData& customData) {
    Vornik::trackChunkStarted(name, sequenceNumber, customData);
}

// Ending a chunk sends neither name nor sequence number, and no record of the last
// trackChunkStarted is kept here, so the call itself does not say which chunk ended.
void AnaliticsProviderVornik::trackChunkCompleted() {
    Vornik::trackChunkCompleted();
}

void AnaliticsProviderVornik::trackChunkCompleted(const CustomData& customData) {
    Vornik::trackChunkCompleted(customData);
}

void AnaliticsProviderVornik::trackChunkFailed() {
    Vornik::trackChunkFailed();
}

void AnaliticsProviderVornik::trackChunkFailed(const CustomData& customData) {
    Vornik::trackChunkFailed(customData);
}

// Both parameters are text, so the compiler cannot catch a swap; the tutorial comes first, then
// the step.
void AnaliticsProviderVornik::trackTutorialStep(std::string_view tutorialName,
                                                std::string_view stepName) {
    Vornik::trackTutorialStep(tutorialName, stepName);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName) {
    Vornik::trackEvent(eventName);
}

// Picked when the second argument is a number. A double is cut to int before it gets here:
// trackEvent("speed", 2.7) sends 2.
void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam) {
    Vornik::trackEvent(eventName, eventParam);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam1,
                                         int eventParam2) {
    Vornik::trackEvent(eventName, eventParam1, eventParam2);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam1,
                                         int eventParam2, std::string_view eventParam) {
    Vornik::trackEvent(eventName, eventParam1, eventParam2, eventParam);
}

// Two overloads take five arguments, and the fourth one decides: a number there leads here, a text
// leads to the form with two texts. For example, ("hit", 1, 2, 3, "x") sends three ints and one
// text.
void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam1,
                                         int eventParam2, int eventParam3,
                                         std::string_view eventParam) {
    Vornik::trackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName, std::string_view eventParam) {
    Vornik::trackEvent(eventName, eventParam);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName, std::string_view eventParam,
                                         std::string_view eventParam2) {
    Vornik::trackEvent(eventName, eventParam, eventParam2);
}

// The third argument separates this from the other four-argument form: ("hit", 1, "a", "b") comes
// here, while ("hit", 1, 2, "b") goes to the one with two ints.
void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam1,
                                         std::string_view eventParam2,
                                         std::string_view eventParam3) {
    Vornik::trackEvent(eventName, eventParam1, eventParam2, eventParam3);
}

void AnaliticsProviderVornik::trackEvent(std::string_view eventName, int eventParam1,
                                         int eventParam2, std::string_view eventParam3,
                                         std::string_view eventParam4) {
    Vornik::trackEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam4);
}

// Has its own name instead of being a trackEvent overload, so a call that leaves out the tag fails
// to compile and cannot slide into a five-argument event.
void AnaliticsProviderVornik::trackTagEvent(std::string_view eventName, std::string_view tag,
                                            int eventParam1, int eventParam2,
                                            std::string_view eventParam3,
                                            std::string_view eventParam4) {
    Vornik::trackTagEvent(eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
}

void AnaliticsProviderVornik::trackItem(std::string_view item) {
    Vornik::trackItem(item);
}

void AnaliticsProviderVornik::trackScreen(std::string_view screen) {
    Vornik::trackScreen(screen);
}

void AnaliticsProviderVornik::trackClick(std::string_view screen, std::string_view element) {
    Vornik::trackClick(screen, element);
}

// Both figures are forwarded as given: trackSoftIncome(50, 150, "shop") sends 50 and 150, with no
// check that one fits the other.
void AnaliticsProviderVornik::trackSoftIncome(int amount, int total, std::string_view place) {
    Vornik::trackSoftIncome(amount, total, place);
}

// The method tells the direction, not a sign; a negative amount is passed on as negative.
void AnaliticsProviderVornik::trackSoftOutcome(int amount, int total, std::string_view place) {
    Vornik::trackSoftOutcome(amount, total, place);
}

void AnaliticsProviderVornik::trackHardIncome(int amount, int total, std::string_view place) {
    Vornik::trackHardIncome(amount, total, place);
}

void AnaliticsProviderVornik::trackHardOutcome(int amount, int total, std::string_view place) {
    Vornik::trackHardOutcome(amount, total, place);
}

// No started flag is kept here to choose between this call and trackEvent, so that choice stays
// with the caller.
void AnaliticsProviderVornik::trackEventWithoutInit(std::string_view eventName,
                                                    std::string_view eventParamString) {
    Vornik::trackEventWithoutInit(eventName, eventParamString);
}

// Sends no place at all; it does not fill in a default and use the three-argument form.
void AnaliticsProviderVornik::trackSoftIncome(int amount, int total) {
    Vornik::trackSoftIncome(amount, total);
}

void AnaliticsProviderVornik::trackSoftOutcome(int amount, int total) {
    Vornik::trackSoftOutcome(amount, total);
}

void AnaliticsProviderVornik::trackHardIncome(int amount, int total) {
    Vornik::trackHardIncome(amount, total);
}

void AnaliticsProviderVornik::trackHardOutcome(int amount, int total) {
    Vornik::trackHardOutcome(amount, total);
}

void AnaliticsProviderVornik::trackAplicationLoaded() {
    Vornik::trackAplicationLoaded();
}

void AnaliticsProviderVornik::logFBAppEvent(std::string_view logEvent,
                                            std::optional<double> valueToSum,
                                            const CustomData& parameters) {
    Vornik::logFirebaseEvent(logEvent, valueToSum, parameters);
}

void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::string_view extraParam) {
    Vornik::logFirebaseEvent(eventName, extraParam);
}

void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::string_view paramName,
                                               std::string_view paramValue) {
    Vornik::logFirebaseEvent(eventName, paramName, paramValue);
}

// An empty optional and 0.0 are different inputs: std::nullopt travels on as no value, 0.0 as a
// value of zero.
void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::optional<double> valueToSum,
                                               const CustomData& parameters) {
    Vornik::logFirebaseEvent(eventName, valueToSum, parameters);
}

// Values go over as text, so the caller has to format a number first, for example 12 as "12".
void AnaliticsProviderVornik::setCrashlyticsParam(std::string_view paramName,
                                                  std::string_view paramValue) {
    Vornik::setCrashlyticsParam(paramName, paramValue);
}

}  // namespace Tolvek
