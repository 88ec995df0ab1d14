/*
 * Records analytics calls in memory and in the debug log instead of sending them. Each track
 * method hands its own name and its arguments, in declaration order, to Record, which turns them
 * into text through the ToText overloads and appends a TrackedEvent to tracked_. Overloads share
 * one event name, so the number and text of the arguments are what tell their records apart.
 */
#include "services/analytics/AnaliticsProviderMock.h"

#include <fmt/format.h>

#include "engine/util/Log.h"

namespace Tolvek {
namespace {

// Makes an owned copy, so the record stays valid after the caller's buffer is gone.
std::string ToText(std::string_view text) {
    return std::string(text);
}
// The number's type is lost here: 5 and the text "5" are recorded alike.
std::string ToText(int number) {
    return std::to_string(number);
}
// Flattens the pairs into a single argument, in the container's iteration order: key a with x and
// key b with y give "a=x,b=y". The empty test works as a first-pair check because each pair adds
// at least its equals sign. No pairs give an empty string.
std::string ToText(const ITolvekAnalitics::CustomData& data) {
    std::string out;
    for (const auto& [key, value] : data)
        out += fmt::format("{}{}={}", out.empty() ? "" : ",", key, value);
    return out;
}

}  // namespace

// Builds the readable form for the log: name trackLevelStarted with arguments main and 3 gives
// "trackLevelStarted(main, 3)".
std::string AnaliticsProviderMock::TrackedEvent::Text() const {
    std::string joined;
    for (const auto& arg : args) joined += (joined.empty() ? "" : ", ") + arg;
    return fmt::format("{}({})", name, joined);
}

// Compares the converted text, and the order of the arguments counts.
bool AnaliticsProviderMock::TrackedEvent::operator==(const TrackedEvent& other) const {
    return name == other.name && args == other.args;
}

// Being a template defined here, it can be instantiated only from the methods below. Overload
// resolution picks the ToText for each argument, and the braced list keeps them in call order. A
// call without arguments records an empty list.
template <class... Args>
void AnaliticsProviderMock::Record(const char* name, const Args&... args) {
    TrackedEvent event{name, {ToText(args)...}};
    // Logged first, because the event is moved from on the next line.
    Engine::Log::Debug(fmt::format("analytics (mock): {}", event.Text()));
    tracked_.push_back(std::move(event));
}

// The place becomes the first argument; the event name stays that of the method.
void AnaliticsProviderMock::trackInterstitialOffer(std::string_view place) {
    Record("trackInterstitialOffer", place);
}

void AnaliticsProviderMock::trackRewardedOffer(std::string_view place) {
    Record("trackRewardedOffer", place);
}

void AnaliticsProviderMock::trackLevelStarted(std::string_view tag, int level) {
    Record("trackLevelStarted", tag, level);
}

// Recorded under the same name as the two-argument form, but with four arguments.
void AnaliticsProviderMock::trackLevelStarted(std::string_view tag, int level, int score,
                                              std::string_view extra) {
    Record("trackLevelStarted", tag, level, score, extra);
}

// The two event parameters go after extra, which makes six arguments.
void AnaliticsProviderMock::trackLevelStarted(std::string_view tag, int level, int score,
                                              std::string_view extra, int eventParam1,
                                              std::string_view eventParam2) {
    Record("trackLevelStarted", tag, level, score, extra, eventParam1, eventParam2);
}

// The score is the third argument here, whereas the short form of trackLevelStarted has none.
void AnaliticsProviderMock::trackLevelCompleted(std::string_view tag, int level, int score) {
    Record("trackLevelCompleted", tag, level, score);
}

void AnaliticsProviderMock::trackLevelCompleted(std::string_view tag, int level, int score,
                                                std::string_view extra) {
    Record("trackLevelCompleted", tag, level, score, extra);
}

void AnaliticsProviderMock::trackLevelCompleted(std::string_view tag, int level, int score,
                                                std::string_view extra, int eventParam1,
                                                std::string_view eventParam2) {
    Record("trackLevelCompleted", tag, level, score, extra, eventParam1, eventParam2);
}

// Keeps the argument order of trackLevelCompleted, so for equal input the two records differ in
// the name alone.
void AnaliticsProviderMock::trackLevelFailed(std::string_view tag, int level, int score) {
    Record("trackLevelFailed", tag, level, score);
}

void AnaliticsProviderMock::trackLevelFailed(std::string_view tag, int level, int score,
                                             std::string_view extra) {
    Record("trackLevelFailed", tag, level, score, extra);
}

void AnaliticsProviderMock::trackLevelFailed(std::string_view tag, int level, int score,
                                             std::string_view extra, int eventParam1,
                                             std::string_view eventParam2) {
    Record("trackLevelFailed", tag, level, score, extra, eventParam1, eventParam2);
}

// Carries the tag without a level number.
void AnaliticsProviderMock::trackLevelExtraStarted(std::string_view tag) {
    Record("trackLevelExtraStarted", tag);
}

// The score sits second, where trackLevelStarted has the level: bonus and 50 give
// "trackLevelExtraCompleted(bonus, 50)".
void AnaliticsProviderMock::trackLevelExtraCompleted(std::string_view tag, int score) {
    Record("trackLevelExtraCompleted", tag, score);
}

void AnaliticsProviderMock::trackLevelExtraFailed(std::string_view tag, int score) {
    Record("trackLevelExtraFailed", tag, score);
}

void AnaliticsProviderMock::trackLevelStageStarted(std::string_view tag, int number) {
    Record("trackLevelStageStarted", tag, number);
}

// The stage number precedes the score; both are ints, so swapping them would still compile.
void AnaliticsProviderMock::trackLevelStageCompleted(std::string_view tag, int number, int score) {
    Record("trackLevelStageCompleted", tag, number, score);
}

void AnaliticsProviderMock::trackLevelStageFailed(std::string_view tag, int number, int score) {
    Record("trackLevelStageFailed", tag, number, score);
}

void AnaliticsProviderMock::trackChunkStarted(std::string_view name, int sequenceNumber) {
    Record("trackChunkStarted", name, sequenceNumber);
}

// The custom data takes one argument however many pairs it holds: intro, 1 and a=x give
// "trackChunkStarted(intro, 1, a=x)".
void AnaliticsProviderMock::trackChunkStarted(std::string_view name, int sequenceNumber,
                                              const CustomData& customData) {
    Record("trackChunkStarted", name, sequenceNumber, customData);
}

// Takes no chunk name and does not check that a chunk was started.
void AnaliticsProviderMock::trackChunkCompleted() {
    Record("trackChunkCompleted");
}

// Empty custom data still adds one empty argument, so the record is not equal to that of the
// overload without parameters, although both print as "trackChunkCompleted()".
void AnaliticsProviderMock::trackChunkCompleted(const CustomData& customData) {
    Record("trackChunkCompleted", customData);
}

void AnaliticsProviderMock::trackChunkFailed() {
    Record("trackChunkFailed");
}

// As with completion, the data is one argument even when it is empty.
void AnaliticsProviderMock::trackChunkFailed(const CustomData& customData) {
    Record("trackChunkFailed", customData);
}

void AnaliticsProviderMock::trackTutorialStep(std::string_view tutorialName,
                                              std::string_view stepName) {
    Record("trackTutorialStep", tutorialName, stepName);
}

// The recorded name is trackEvent; look for the event's own name in the first argument.
void AnaliticsProviderMock::trackEvent(std::string_view eventName) {
    Record("trackEvent", eventName);
}

// An event jump with the int 5 compares equal to jump with the text "5" from the string overload.
void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam) {
    Record("trackEvent", eventName, eventParam);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam1,
                                       int eventParam2) {
    Record("trackEvent", eventName, eventParam1, eventParam2);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                       std::string_view eventParam) {
    Record("trackEvent", eventName, eventParam1, eventParam2, eventParam);
}

// The text parameter is recorded last, after the three numbers, as in the signature.
void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                       int eventParam3, std::string_view eventParam) {
    Record("trackEvent", eventName, eventParam1, eventParam2, eventParam3, eventParam);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, std::string_view eventParam) {
    Record("trackEvent", eventName, eventParam);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, std::string_view eventParam,
                                       std::string_view eventParam2) {
    Record("trackEvent", eventName, eventParam, eventParam2);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam1,
                                       std::string_view eventParam2, std::string_view eventParam3) {
    Record("trackEvent", eventName, eventParam1, eventParam2, eventParam3);
}

void AnaliticsProviderMock::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                       std::string_view eventParam3, std::string_view eventParam4) {
    Record("trackEvent", eventName, eventParam1, eventParam2, eventParam3, eventParam4);
}

// The tag is recorded second, so the parameters sit one place later than in the matching
// trackEvent overload.
void AnaliticsProviderMock::trackTagEvent(std::string_view eventName, std::string_view tag,
                                          int eventParam1, int eventParam2,
                                          std::string_view eventParam3,
                                          std::string_view eventParam4) {
    Record("trackTagEvent", eventName, tag, eventParam1, eventParam2, eventParam3, eventParam4);
}

void AnaliticsProviderMock::trackItem(std::string_view item) {
    Record("trackItem", item);
}

void AnaliticsProviderMock::trackScreen(std::string_view screen) {
    Record("trackScreen", screen);
}

void AnaliticsProviderMock::trackClick(std::string_view screen, std::string_view element) {
    Record("trackClick", screen, element);
}

// Both numbers are stored as given, and total is not checked against amount: 10, 110 and shop give
// "trackSoftIncome(10, 110, shop)".
void AnaliticsProviderMock::trackSoftIncome(int amount, int total, std::string_view place) {
    Record("trackSoftIncome", amount, total, place);
}

// The amount keeps the caller's sign; the direction shows in the event name.
void AnaliticsProviderMock::trackSoftOutcome(int amount, int total, std::string_view place) {
    Record("trackSoftOutcome", amount, total, place);
}

void AnaliticsProviderMock::trackHardIncome(int amount, int total, std::string_view place) {
    Record("trackHardIncome", amount, total, place);
}

void AnaliticsProviderMock::trackHardOutcome(int amount, int total, std::string_view place) {
    Record("trackHardOutcome", amount, total, place);
}

// Goes through Record like the others, with no readiness test on either path.
void AnaliticsProviderMock::trackEventWithoutInit(std::string_view eventName,
                                                  std::string_view eventParamString) {
    Record("trackEventWithoutInit", eventName, eventParamString);
}

// The level is the first and sole argument here, while the other overloads begin with the tag: 7
// gives "trackLevelStarted(7)".
void AnaliticsProviderMock::trackLevelStarted(int level) {
    Record("trackLevelStarted", level);
}

}  // namespace Tolvek
