/*
 * Turns the typed track calls into AnalyticsEvent values, so that a provider has a single method,
 * Track, to implement for all of them. Each call passes its kind and its arguments to Send, which
 * converts them with ToArg and hands the event to the provider's Track at once, on the caller's
 * stack. Overloads of one call share a kind, and the number and types of the arguments tell them
 * apart later. Adding an overload therefore also means adding its shape to the SDK provider's
 * SendToSdk, or the event ends there as a warning; the mock takes any shape. TrackName gives each
 * kind its text name.
 */
#include "services/analytics/ITolvekAnalitics.h"

#include <string>

namespace Tolvek {
namespace {

// Copies the characters, so the event owns its text and a provider may keep it after the caller's
// buffer is gone. The conversion is spelled out because a string_view does not turn into a
// std::string implicitly.
AnalyticsEvent::Arg ToArg(std::string_view text) {
    return std::string(text);
}
AnalyticsEvent::Arg ToArg(int number) {
    return number;
}
// Copies the whole map, so later changes by the caller do not reach the event. An empty map still
// becomes an argument.
AnalyticsEvent::Arg ToArg(const AnalyticsEvent::CustomData& data) {
    return data;
}

}  // namespace

// The template is defined in this source file, so it can be used only from here; a track method
// written inline in a header would not link. Args must be string_view, int or CustomData, the
// types ToArg takes.
template <class... Args>
void ITolvekAnalitics::Send(AnalyticsEventKind kind, const Args&... args) {
    // The braces keep the arguments in call order, which receivers rely on because args carry no
    // names. For example, trackLevelStarted("world", 3) gives LevelStarted with "world" and 3,
    // which the mock records as trackLevelStarted(world, 3). A call without arguments gives an
    // empty list.
    Track(AnalyticsEvent{kind, {ToArg(args)...}});
}

void ITolvekAnalitics::trackInterstitialOffer(std::string_view place) {
    Send(AnalyticsEventKind::InterstitialOffer, place);
}

void ITolvekAnalitics::trackRewardedOffer(std::string_view place) {
    Send(AnalyticsEventKind::RewardedOffer, place);
}

// The only level start without a score. The next longer form adds score and extra together, so a
// start with tag, level and score alone does not exist.
void ITolvekAnalitics::trackLevelStarted(std::string_view tag, int level) {
    Send(AnalyticsEventKind::LevelStarted, tag, level);
}

void ITolvekAnalitics::trackLevelStarted(std::string_view tag, int level, int score,
                                         std::string_view extra) {
    Send(AnalyticsEventKind::LevelStarted, tag, level, score, extra);
}

// Nothing is filled in for the shorter forms: a receiver sees two, four or six arguments and can
// tell which overload was called.
void ITolvekAnalitics::trackLevelStarted(std::string_view tag, int level, int score,
                                         std::string_view extra, int eventParam1,
                                         std::string_view eventParam2) {
    Send(AnalyticsEventKind::LevelStarted, tag, level, score, extra, eventParam1, eventParam2);
}

// Level and score are both ints side by side, so swapping them compiles and also passes the SDK
// provider's type check. Only this order keeps them right.
void ITolvekAnalitics::trackLevelCompleted(std::string_view tag, int level, int score) {
    Send(AnalyticsEventKind::LevelCompleted, tag, level, score);
}

void ITolvekAnalitics::trackLevelCompleted(std::string_view tag, int level, int score,
                                           std::string_view extra) {
    Send(AnalyticsEventKind::LevelCompleted, tag, level, score, extra);
}

void ITolvekAnalitics::trackLevelCompleted(std::string_view tag, int level, int score,
                                           std::string_view extra, int eventParam1,
                                           std::string_view eventParam2) {
    Send(AnalyticsEventKind::LevelCompleted, tag, level, score, extra, eventParam1, eventParam2);
}

// Takes the same three shapes as trackLevelCompleted; the kind is the only difference between the
// two events.
void ITolvekAnalitics::trackLevelFailed(std::string_view tag, int level, int score) {
    Send(AnalyticsEventKind::LevelFailed, tag, level, score);
}

void ITolvekAnalitics::trackLevelFailed(std::string_view tag, int level, int score,
                                        std::string_view extra) {
    Send(AnalyticsEventKind::LevelFailed, tag, level, score, extra);
}

void ITolvekAnalitics::trackLevelFailed(std::string_view tag, int level, int score,
                                        std::string_view extra, int eventParam1,
                                        std::string_view eventParam2) {
    Send(AnalyticsEventKind::LevelFailed, tag, level, score, extra, eventParam1, eventParam2);
}

void ITolvekAnalitics::trackLevelExtraStarted(std::string_view tag) {
    Send(AnalyticsEventKind::LevelExtraStarted, tag);
}

// The int is a score here, while in trackLevelStageStarted, with the same text and int shape, it
// is the stage number. Receivers must read it by kind.
void ITolvekAnalitics::trackLevelExtraCompleted(std::string_view tag, int score) {
    Send(AnalyticsEventKind::LevelExtraCompleted, tag, score);
}

void ITolvekAnalitics::trackLevelExtraFailed(std::string_view tag, int score) {
    Send(AnalyticsEventKind::LevelExtraFailed, tag, score);
}

void ITolvekAnalitics::trackLevelStageStarted(std::string_view tag, int number) {
    Send(AnalyticsEventKind::LevelStageStarted, tag, number);
}

// The stage number comes before the score, in the place where the level stands in
// trackLevelCompleted.
void ITolvekAnalitics::trackLevelStageCompleted(std::string_view tag, int number, int score) {
    Send(AnalyticsEventKind::LevelStageCompleted, tag, number, score);
}

void ITolvekAnalitics::trackLevelStageFailed(std::string_view tag, int number, int score) {
    Send(AnalyticsEventKind::LevelStageFailed, tag, number, score);
}

void ITolvekAnalitics::trackChunkStarted(std::string_view name, int sequenceNumber) {
    Send(AnalyticsEventKind::ChunkStarted, name, sequenceNumber);
}

// The map travels as one argument, not as one per key, so this event has three arguments however
// many entries customData holds.
void ITolvekAnalitics::trackChunkStarted(std::string_view name, int sequenceNumber,
                                         const CustomData& customData) {
    Send(AnalyticsEventKind::ChunkStarted, name, sequenceNumber, customData);
}

// Neither name nor sequence number is sent, so the event itself does not say which chunk ended;
// the same goes for trackChunkFailed.
void ITolvekAnalitics::trackChunkCompleted() {
    Send(AnalyticsEventKind::ChunkCompleted);
}

void ITolvekAnalitics::trackChunkCompleted(const CustomData& customData) {
    Send(AnalyticsEventKind::ChunkCompleted, customData);
}

void ITolvekAnalitics::trackChunkFailed() {
    Send(AnalyticsEventKind::ChunkFailed);
}

void ITolvekAnalitics::trackChunkFailed(const CustomData& customData) {
    Send(AnalyticsEventKind::ChunkFailed, customData);
}

void ITolvekAnalitics::trackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    Send(AnalyticsEventKind::TutorialStep, tutorialName, stepName);
}

// The nine overloads share one kind and have from one to five arguments. Any two with the same
// count differ in at least one type, and a new one must keep to that, or receivers could not tell
// them apart.
void ITolvekAnalitics::trackEvent(std::string_view eventName) {
    Send(AnalyticsEventKind::Event, eventName);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam) {
    Send(AnalyticsEventKind::Event, eventName, eventParam);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam1, int eventParam2) {
    Send(AnalyticsEventKind::Event, eventName, eventParam1, eventParam2);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                  std::string_view eventParam) {
    Send(AnalyticsEventKind::Event, eventName, eventParam1, eventParam2, eventParam);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                  int eventParam3, std::string_view eventParam) {
    Send(AnalyticsEventKind::Event, eventName, eventParam1, eventParam2, eventParam3, eventParam);
}

// Differs from the name and int form only in the second type: trackEvent("a", 5) stores an int,
// trackEvent("a", "5") stores text, and they reach different SDK overloads.
void ITolvekAnalitics::trackEvent(std::string_view eventName, std::string_view eventParam) {
    Send(AnalyticsEventKind::Event, eventName, eventParam);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, std::string_view eventParam,
                                  std::string_view eventParam2) {
    Send(AnalyticsEventKind::Event, eventName, eventParam, eventParam2);
}

// Four arguments, like the form with two ints and one text; here the third is text, and that
// position separates them.
void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam1,
                                  std::string_view eventParam2, std::string_view eventParam3) {
    Send(AnalyticsEventKind::Event, eventName, eventParam1, eventParam2, eventParam3);
}

void ITolvekAnalitics::trackEvent(std::string_view eventName, int eventParam1, int eventParam2,
                                  std::string_view eventParam3, std::string_view eventParam4) {
    Send(AnalyticsEventKind::Event, eventName, eventParam1, eventParam2, eventParam3, eventParam4);
}

// Has a kind of its own although it looks like a longer trackEvent: the tag sits second, ahead of
// the numbers.
void ITolvekAnalitics::trackTagEvent(std::string_view eventName, std::string_view tag,
                                     int eventParam1, int eventParam2, std::string_view eventParam3,
                                     std::string_view eventParam4) {
    Send(AnalyticsEventKind::TagEvent, eventName, tag, eventParam1, eventParam2, eventParam3,
         eventParam4);
}

void ITolvekAnalitics::trackItem(std::string_view item) {
    Send(AnalyticsEventKind::Item, item);
}

void ITolvekAnalitics::trackScreen(std::string_view screen) {
    Send(AnalyticsEventKind::Screen, screen);
}

void ITolvekAnalitics::trackClick(std::string_view screen, std::string_view element) {
    Send(AnalyticsEventKind::Click, screen, element);
}

// The four currency calls send the same shape, two ints and a text. Amount is passed on as given,
// with no sign change for an outcome; the direction is in the kind alone.
void ITolvekAnalitics::trackSoftIncome(int amount, int total, std::string_view place) {
    Send(AnalyticsEventKind::SoftIncome, amount, total, place);
}

void ITolvekAnalitics::trackSoftOutcome(int amount, int total, std::string_view place) {
    Send(AnalyticsEventKind::SoftOutcome, amount, total, place);
}

void ITolvekAnalitics::trackHardIncome(int amount, int total, std::string_view place) {
    Send(AnalyticsEventKind::HardIncome, amount, total, place);
}

void ITolvekAnalitics::trackHardOutcome(int amount, int total, std::string_view place) {
    Send(AnalyticsEventKind::HardOutcome, amount, total, place);
}

// Passes through Send and Track like the rest; only the kind marks it out, and nothing here checks
// whether a provider has been initialized.
void ITolvekAnalitics::trackEventWithoutInit(std::string_view eventName,
                                             std::string_view eventParamString) {
    Send(AnalyticsEventKind::EventWithoutInit, eventName, eventParamString);
}

// The names are string literals, so the pointer stays valid for the whole run and must not be
// freed. The mock stores them as event names and the SDK provider puts them in its warning, so
// changing one changes what comparisons with recorded events see.
const char* TrackName(AnalyticsEventKind kind) {
    switch (kind) {
        case AnalyticsEventKind::InterstitialOffer:
            return "trackInterstitialOffer";
        case AnalyticsEventKind::RewardedOffer:
            return "trackRewardedOffer";
        case AnalyticsEventKind::LevelStarted:
            return "trackLevelStarted";
        case AnalyticsEventKind::LevelCompleted:
            return "trackLevelCompleted";
        case AnalyticsEventKind::LevelFailed:
            return "trackLevelFailed";
        case AnalyticsEventKind::LevelExtraStarted:
            return "trackLevelExtraStarted";
        case AnalyticsEventKind::LevelExtraCompleted:
            return "trackLevelExtraCompleted";
        case AnalyticsEventKind::LevelExtraFailed:
            return "trackLevelExtraFailed";
        case AnalyticsEventKind::LevelStageStarted:
            return "trackLevelStageStarted";
        case AnalyticsEventKind::LevelStageCompleted:
            return "trackLevelStageCompleted";
        case AnalyticsEventKind::LevelStageFailed:
            return "trackLevelStageFailed";
        case AnalyticsEventKind::ChunkStarted:
            return "trackChunkStarted";
        case AnalyticsEventKind::ChunkCompleted:
            return "trackChunkCompleted";
        case AnalyticsEventKind::ChunkFailed:
            return "trackChunkFailed";
        case AnalyticsEventKind::TutorialStep:
            return "trackTutorialStep";
        case AnalyticsEventKind::Event:
            return "trackEvent";
        case AnalyticsEventKind::TagEvent:
            return "trackTagEvent";
        case AnalyticsEventKind::Item:
            return "trackItem";
        case AnalyticsEventKind::Screen:
            return "trackScreen";
        case AnalyticsEventKind::Click:
            return "trackClick";
        case AnalyticsEventKind::SoftIncome:
            return "trackSoftIncome";
        case AnalyticsEventKind::SoftOutcome:
            return "trackSoftOutcome";
        case AnalyticsEventKind::HardIncome:
            return "trackHardIncome";
        case AnalyticsEventKind::HardOutcome:
            return "trackHardOutcome";
        case AnalyticsEventKind::EventWithoutInit:
            return "trackEventWithoutInit";
    }
    // Fallback for a value outside the enum, such as a bad cast. An enumerator added without a
    // case would end here too and lose its own name in logs.
    return "track";
}

}  // namespace Tolvek
