/*
 * Turns the progress record into JSON text and back. One table of key names, members and upper
 * bounds drives both directions: the writer walks it in order, and the reader looks each incoming
 * key up in it. Reading fills a local record and hands it out only after the known keys have
 * passed their type and range checks, so a caller gets a complete record or none.
 */
#include "game/levels/PlayerData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/Enums.h"

namespace Game::Player {
namespace {

// Ties a JSON key to the member it fills and to the largest value accepted on reading. The lower
// bound is 0 for each entry and is tested in the reader.
struct Field {
    const char* name;
    std::int32_t PlayerData::*member;
    std::int32_t max;
};

// A member without an entry here is neither written nor read, and the entry order is the order of
// the written text.
constexpr std::array<Field, 6> kFields{{
    {"LevelIndex", &PlayerData::LevelIndex, PlayerData::kMaxIndex},
    {"DailyLevelIndex", &PlayerData::DailyLevelIndex, PlayerData::kMaxIndex},
    {"Money", &PlayerData::Money, PlayerData::kMaxAmount},
    {"AmountOfBombs", &PlayerData::AmountOfBombs, PlayerData::kMaxAmount},
    {"curGameType", &PlayerData::curGameType, PlayerData::kMaxIndex},
    {"curEnvironmentNumber", &PlayerData::curEnvironmentNumber, PlayerData::kMaxIndex},
}};

// The size test comes first because std::equal reads as many characters of b as a has.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::int32_t> AsInt32(const nlohmann::json& value) {
    // The parser stores non-negative integers as unsigned, so 3000000000 is caught here before
    // narrowing could wrap it.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        if (wide > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            return std::nullopt;
        return static_cast<std::int32_t>(wide);
    }
    // Floats fail this test, so 4.0 is refused although it is whole.
    if (!value.is_number_integer()) return std::nullopt;
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(wide);
}

std::optional<PlayerData> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::string ToJson(const PlayerData& data) {
    std::string text = "{";
    for (const Field& field : kFields) {
        // Beyond the opening brace means a field is already written and needs a separator.
        if (text.size() > 1) text += ',';
        text += '"';
        text += field.name;
        text += "\":";
        text += std::to_string(data.*field.member);
    }
    text += '}';
    return text;
}

std::optional<PlayerData> PlayerDataFromJson(std::string_view text, std::string* error) {
    // With exceptions switched off, bad syntax yields a discarded value instead of a throw.
    const auto document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return Fail(error, "not JSON");
    if (!document.is_object()) return Fail(error, "not a JSON object");
    PlayerData data;
    for (const auto& item : document.items()) {
        const std::string& key = item.key();
        const auto& value = item.value();
        const auto field = std::find_if(kFields.begin(), kFields.end(), [&](const Field& f) {
            return EqualsIgnoringCase(key, f.name);
        });
        // Skipped before the value is looked at, so an unknown key may hold any type.
        if (field == kFields.end()) continue;
        const auto number = AsInt32(value);
        if (!number) return Fail(error, "\"" + key + "\" is not a 32-bit integer");
        if (*number < 0) return Fail(error, "\"" + key + "\" is negative");
        if (*number > field->max)
            return Fail(error, "\"" + key + "\" " + std::to_string(*number) + " is above " +
                                   std::to_string(field->max));
        // Keys differing only in case, such as "Money" and "money", reach the same member; the one
        // visited later wins.
        data.*field->member = *number;
    }
    // Tested after the loop, so the default 0 is checked too when the key is absent.
    if (!Enums::IsDefined<Enums::GameSettingType>(data.curGameType))
        return Fail(error,
                    "\"curGameType\" " + std::to_string(data.curGameType) + " is not a game type");
    return data;
}

}  // namespace Game::Player
