/*
 * Picks the map for a progression, tutorial or daily index and returns the view on its stored
 * template. LoadLevels has to succeed before the lists are used; until then the lookups fall back
 * to the first authored map. They share Load, which asks the map source for a template, and
 * FirstAuthored, the last resort. Regular and daily lookups shrink their list when a map fails to
 * load, so the counts, and the map an index leads to, can change between calls.
 */
#include "game/levels/LevelsContainer.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesJson.h"
#include "engine/util/Log.h"
#include "game/levels/LevelView.h"

namespace Game::Levels {
namespace {

// Non-negative remainder: a negative index must not read before the list.
int Wrap(int index, int count) {
    // count must be above zero. With 5 entries, index 7 gives 2, and index -1 gives -1 % 5 = -1
    // and so 4.
    const int k = index % count;
    return k < 0 ? k + count : k;
}

// Yields an empty list when the key is absent or holds no array, and skips elements that are not
// strings.
std::vector<std::string> Ids(const nlohmann::json& asset, const char* key) {
    std::vector<std::string> ids;
    auto it = asset.find(key);
    if (it == asset.end() || !it->is_array()) return ids;
    for (const auto& id : *it)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

}  // namespace

LevelsContainer::LevelsContainer(std::vector<std::string> levels,
                                 std::vector<std::string> dailyLevels, MapSource maps,
                                 ConfigSource config)
    : levels_(std::move(levels)),
      dailyLevels_(std::move(dailyLevels)),
      maps_(std::move(maps)),
      config_(std::move(config)) {}

LevelsContainer LevelsContainer::FromResources(Engine::Resources& resources, ConfigSource config) {
    std::vector<std::string> levels, daily;
    if (std::optional<nlohmann::json> asset = Engine::LoadJson(resources, "LevelsContainer")) {
        levels = Ids(*asset, "levels");
        daily = Ids(*asset, "dailyLevels");
    }
    if (levels.empty()) Engine::Log::Error("LevelsContainer: the asset names no authored map");
    // The map source keeps a reference to resources, which must therefore outlive the container.
    return LevelsContainer(
        std::move(levels), std::move(daily),
        [&resources](const std::string& path) { return resources.LoadTemplate(path); },
        std::move(config));
}

void LevelsContainer::LoadLevels(bool isEditor) {
    if (isLevelsLoaded_) return;
    std::optional<LevelListTexts> texts = config_ ? config_() : std::nullopt;
    // isLevelsLoaded_ is still false here, so a later call tries again.
    if (!texts) return;
    // Outside the editor only the first authored map of each kind is kept, which is all
    // FirstAuthored needs.
    if (!isEditor) {
        if (levels_.size() > 1) levels_.resize(1);
        if (dailyLevels_.size() > 1) dailyLevels_.resize(1);
    }
    tutorsLevelCount_ = 0;
    allLevelsCount_ = 0;
    std::string problem;
    levelsWrapper_ = ParseLevelsWrapper(texts->levels, &problem);
    if (levelsWrapper_) {
        const auto& entries = levelsWrapper_->Levels();
        bool regularSeen = false;
        for (const LevelParams& entry : entries) {
            tutorsLevelCount_ += entry.IsTutor;
            // The order matters because GetCurrentLevel skips the first tutorsLevelCount_ entries
            // without looking at IsTutor. A misplaced tutorial is reported but stays where it is.
            if (entry.IsTutor && regularSeen)
                Engine::Log::Warning("LevelsContainer: tutorial entry \"" + entry.Id +
                                     "\" follows regular ones; tutorials must come first");
            regularSeen = regularSeen || !entry.IsTutor;
        }
        allLevelsCount_ = static_cast<int>(entries.size()) - tutorsLevelCount_;
    } else {
        Engine::Log::Error("LevelsContainer: the level list is unusable (" + problem +
                           "); every level plays the first authored map");
        fallbackLogged_ = true;
    }
    dailyLevelsWrapper_ = ParseDailyLevelsWrapper(texts->challengeLevels, &problem);
    if (dailyLevelsWrapper_)
        allDailyLevelsCount_ = static_cast<int>(dailyLevelsWrapper_->Levels().size());
    else
        Engine::Log::Error("LevelsContainer: the daily level list is unusable (" + problem +
                           "); every daily level plays the first authored daily map");
    // A list that failed was reported just above, so FirstAuthored stays quiet about it; a usable
    // list can still log its first fallback.
    dailyFallbackLogged_ = !dailyLevelsWrapper_;
    isLevelsLoaded_ = true;
}

// A failed attempt leaves lastLevelId_ as it was. An empty id fails without asking the map source.
LevelView* LevelsContainer::Load(const std::string& id) {
    if (id.empty() || !maps_) return nullptr;
    Engine::GameObject* map = maps_(DEFAULT_PATH + id);
    LevelView* view = map ? map->GetComponent<LevelView>() : nullptr;
    if (view) lastLevelId_ = id;
    return view;
}

LevelView* LevelsContainer::FirstAuthored(bool daily, const std::string& why) {
    bool& logged = daily ? dailyFallbackLogged_ : fallbackLogged_;
    if (!why.empty() && !logged) {
        Engine::Log::Error("LevelsContainer: " + why + "; playing the first authored map");
        logged = true;
    }
    // Daily play falls back on the regular maps when no daily map is authored.
    const std::vector<std::string>& authored =
        daily && !dailyLevels_.empty() ? dailyLevels_ : levels_;
    LevelView* view = authored.empty() ? nullptr : Load(authored.front());
    if (!view) {
        lastLevelId_.clear();
        Engine::Log::Error("LevelsContainer: the first authored map cannot be loaded");
    }
    return view;
}

LevelView* LevelsContainer::GetTutorLevel(int index) {
    if (!levelsWrapper_) return FirstAuthored(false, {});
    const auto& entries = levelsWrapper_->Levels();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return FirstAuthored(false, "a tutorial index lies outside the level list");
    if (LevelView* view = Load(entries[static_cast<std::size_t>(index)].Id)) return view;
    return FirstAuthored(
        false, "tutorial map \"" + entries[static_cast<std::size_t>(index)].Id + "\" is missing");
}

LevelView* LevelsContainer::GetCurrentLevel(int levelIndex) {
    if (!levelsWrapper_) return FirstAuthored(false, {});
    auto& entries = levelsWrapper_->Levels();
    LevelView* view = nullptr;
    while (!view) {
        if (allLevelsCount_ <= 0)
            return FirstAuthored(false, "the level list has no regular map that can be loaded");
        // With 2 tutorials and 5 regular entries, levelIndex 9 gives 9 - 2 = 7, which wraps to 2
        // and so picks entry 4.
        const int k = Wrap(levelIndex - tutorsLevelCount_, allLevelsCount_);
        const auto at = entries.begin() + tutorsLevelCount_ + k;
        view = Load(at->Id);
        if (!view) {
            // The id is saved before erase makes the iterator invalid. Each failed pass removes
            // one entry, so the loop ends, and the new count keeps the next Wrap inside the list.
            droppedIds_.push_back(at->Id);
            entries.erase(at);
            allLevelsCount_ = static_cast<int>(entries.size()) - tutorsLevelCount_;
        }
    }
    // The fallback returns above skip this step, so they leave the flag unchanged and do not call
    // the sink.
    isNextRound_ = static_cast<int>(entries.size()) < levelIndex;
    if (nextRoundSink_) nextRoundSink_(isNextRound_);
    return view;
}

// Needs dailyLevelsWrapper_ to hold a list, which GetDailyLevel checks first.
LevelView* LevelsContainer::TryToGetDailyLevel(int levelIndex) {
    auto& entries = dailyLevelsWrapper_->Levels();
    while (allDailyLevelsCount_ > 0) {
        const auto at = entries.begin() + Wrap(levelIndex, allDailyLevelsCount_);
        if (LevelView* view = Load(at->Id)) return view;
        droppedIds_.push_back(at->Id);
        entries.erase(at);
        allDailyLevelsCount_ = static_cast<int>(entries.size());
    }
    return FirstAuthored(true, "the daily list has no map that can be loaded");
}

LevelView* LevelsContainer::GetDailyLevel(int levelIndex) {
    if (!dailyLevelsWrapper_) return FirstAuthored(true, {});
    return TryToGetDailyLevel(levelIndex);
}

// This is a full daily lookup, so it can drop entries and change lastLevelId_ like GetDailyLevel
// itself.
int LevelsContainer::GetAmountOfHouses(int index) {
    LevelView* view = GetDailyLevel(index);
    return view ? view->HouseAmountForDailyChallenge() : 0;
}

}  // namespace Game::Levels
