#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Player {

// The saved progress record; every field starts at 0.
struct PlayerData {
    // Bounds no real play reaches, so that +1 on a stored value can never overflow: a level
    // index or environment number beyond kMaxIndex, or coins or bombs beyond kMaxAmount, cannot
    // have been written by the game and makes the record unreadable.
    static constexpr std::int32_t kMaxIndex = 1'000'000;
    static constexpr std::int32_t kMaxAmount = 1'000'000'000;

    std::int32_t LevelIndex = 0;  // the next normal level, 0-based
    std::int32_t DailyLevelIndex = 0;
    std::int32_t Money = 0;
    std::int32_t AmountOfBombs = 0;
    std::int32_t curGameType = 0;  // an Enums::GameSettingType value
    std::int32_t curEnvironmentNumber = 0;

    bool operator==(const PlayerData&) const = default;
};

// The stored form: one compact JSON object with the six fields in declaration order, e.g.
// {"LevelIndex":4,"DailyLevelIndex":0,"Money":120,"AmountOfBombs":1,"curGameType":0,"curEnvironmentNumber":2}
std::string ToJson(const PlayerData& data);

// Reads the stored form. Keys match ignoring case, a missing key leaves its field at 0 and
// unknown keys are ignored. Anything the game cannot have written (not a JSON object, a value
// that is not a 32-bit integer, a negative count or index, one above its bound, an unknown game
// type) gives nullopt and, when error is given, the reason.
std::optional<PlayerData> PlayerDataFromJson(std::string_view text, std::string* error = nullptr);

}  // namespace Game::Player
