#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Tolvek {

enum class AnalyticsEventKind {
    InterstitialOffer,
    RewardedOffer,
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    LevelExtraStarted,
    LevelExtraCompleted,
    LevelExtraFailed,
    LevelStageStarted,
    LevelStageCompleted,
    LevelStageFailed,
    ChunkStarted,
    ChunkCompleted,
    ChunkFailed,
    TutorialStep,
    Event,
    TagEvent,
    Item,
    Screen,
    Click,
    SoftIncome,
    SoftOutcome,
    HardIncome,
    HardOutcome,
    EventWithoutInit,
};

// One analytics call as a value: which call and its arguments in call order.
struct AnalyticsEvent {
    using CustomData = std::map<std::string, std::string>;
    using Arg = std::variant<int, std::string, CustomData>;

    AnalyticsEventKind kind;
    std::vector<Arg> args;
};

// The call's name as the catalogue spells it ("trackLevelStarted").
const char* TrackName(AnalyticsEventKind kind);

}  // namespace Tolvek
