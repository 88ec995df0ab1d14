#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Levels {

struct LevelParams {
    LevelParams(std::string id, bool isTutor) : Id(std::move(id)), IsTutor(isTutor) {}
    std::string Id;
    bool IsTutor = false;
};

struct LevelsWrapper {
    std::vector<LevelParams> levels;
    std::vector<LevelParams>& Levels() { return levels; }
    const std::vector<LevelParams>& Levels() const { return levels; }
};

struct DailyLevelParams {
    explicit DailyLevelParams(std::string id) : Id(std::move(id)) {}
    std::string Id;
};

struct DailyLevelsWrapper {
    std::vector<DailyLevelParams> levels;
    std::vector<DailyLevelParams>& Levels() { return levels; }
    const std::vector<DailyLevelParams>& Levels() const { return levels; }
};

// A level list document {"levels": [{"id": "...", "isTutor": true}, ...]}. Keys match ignoring
// case and null values count as absent. nullopt when the text is not JSON or holds no entries;
// problem then says why. An entry without a string id is kept with an empty id, so it is
// skipped like a missing map without moving the entries after it.
std::optional<LevelsWrapper> ParseLevelsWrapper(std::string_view text, std::string* problem);
std::optional<DailyLevelsWrapper> ParseDailyLevelsWrapper(std::string_view text,
                                                          std::string* problem);

}  // namespace Game::Levels
