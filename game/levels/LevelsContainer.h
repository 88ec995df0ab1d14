#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/LevelParams.h"

namespace Engine {
class GameObject;
class Resources;
}  // namespace Engine

namespace Game::Levels {

class LevelView;

// The two list documents of the remote configuration.
struct LevelListTexts {
    std::string levels;
    std::string challengeLevels;
};

// Maps progression and daily indexes to stored maps. A missing regular or daily map drops its
// entry for the rest of the run and the next entry takes its place. Whenever no listed map can
// be had (no list, a list that is not JSON, no regular entries, every listed map missing, a
// tutorial map missing) the first authored map is played instead, and that is logged once.
class LevelsContainer {
public:
    static constexpr const char* DEFAULT_PATH = "Levels/";

    // A stored map template for a resource path, or nullptr when there is none.
    using MapSource = std::function<Engine::GameObject*(const std::string& path)>;
    // The list documents, or nullopt while the services are not initialised.
    using ConfigSource = std::function<std::optional<LevelListTexts>()>;

    LevelsContainer(std::vector<std::string> levels, std::vector<std::string> dailyLevels,
                    MapSource maps, ConfigSource config);
    // From the "LevelsContainer" asset ({"levels": [ids], "dailyLevels": [ids]}); maps come
    // from resources.
    static LevelsContainer FromResources(Engine::Resources& resources, ConfigSource config);

    // Reads the two lists once; does nothing before the services are initialised.
    void LoadLevels(bool isEditor);
    LevelView* GetCurrentLevel(int levelIndex);
    LevelView* GetTutorLevel(int index);
    LevelView* GetDailyLevel(int levelIndex);
    // The daily map's houseAmountForDailyChallenge (0 when there is no map at all).
    int GetAmountOfHouses(int index);

    int TutorLevelCount() const { return tutorsLevelCount_; }
    int AllLevelsCount() const { return allLevelsCount_; }
    int AllDailyLevelsCount() const { return allDailyLevelsCount_; }
    bool IsLevelsLoaded() const { return isLevelsLoaded_; }
    const std::optional<LevelsWrapper>& Levels() const { return levelsWrapper_; }
    const std::optional<DailyLevelsWrapper>& DailyLevels() const { return dailyLevelsWrapper_; }
    const std::vector<std::string>& AuthoredLevels() const { return levels_; }

    // Set by GetCurrentLevel: the progression went through the whole list.
    bool IsNextRound() const { return isNextRound_; }
    // Told each time GetCurrentLevel decides IsNextRound (the runtime flags take it).
    void SetNextRoundSink(std::function<void(bool)> sink) { nextRoundSink_ = std::move(sink); }
    // The id of the map the last lookup returned, and the ids dropped so far.
    const std::string& LastLevelId() const { return lastLevelId_; }
    const std::vector<std::string>& DroppedIds() const { return droppedIds_; }

private:
    LevelView* Load(const std::string& id);
    // Logs why (once per list) unless it is empty.
    LevelView* FirstAuthored(bool daily, const std::string& why);
    LevelView* TryToGetDailyLevel(int levelIndex);

    std::vector<std::string> levels_;
    std::vector<std::string> dailyLevels_;
    MapSource maps_;
    ConfigSource config_;
    std::optional<LevelsWrapper> levelsWrapper_;
    std::optional<DailyLevelsWrapper> dailyLevelsWrapper_;
    // Per catalogue rather than per process: a second catalogue in one run still reads the lists.
    bool isLevelsLoaded_ = false;
    int tutorsLevelCount_ = 0;
    int allLevelsCount_ = 0;
    int allDailyLevelsCount_ = 0;
    bool isNextRound_ = false;
    std::function<void(bool)> nextRoundSink_;
    std::string lastLevelId_;
    std::vector<std::string> droppedIds_;
    bool fallbackLogged_ = false;
    bool dailyFallbackLogged_ = false;
};

}  // namespace Game::Levels
