/*
 * Copies an optional screens flag and optional starting amounts from a JSON document into a Setup,
 * stopping at the first bad field. Absent fields leave the Setup as it was. Values are written as
 * they are read, so after a problem is returned the Setup may already hold the earlier ones.
 */
#include "app/scenario/SetupFields.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/levels/PlayerData.h"

namespace Scenario {

std::optional<FieldProblem> ReadScreensAndProgress(const nlohmann::json& document, Setup& setup) {
    if (document.contains("screens")) {
        if (!document["screens"].is_boolean())
            return FieldProblem{"/screens", "must be true or false"};
        setup.screens = document["screens"].get<bool>();
    }
    if (!document.contains("progress")) return std::nullopt;
    const nlohmann::json& progress = document["progress"];
    if (!progress.is_object())
        return FieldProblem{"/progress", "must be an object of coins and bombs"};
    for (const auto& [key, amount] : progress.items()) {
        const std::string at = "/progress/" + key;
        if (key != "Money" && key != "AmountOfBombs")
            return FieldProblem{at, "unknown field (Money or AmountOfBombs)"};
        if (!amount.is_number_unsigned())
            return FieldProblem{at, "must be a whole number, not negative"};
        const std::uint64_t value = amount.get<std::uint64_t>();
        // Checked at 64 bits, since the cast to int could turn a huge amount into a small or
        // negative one.
        if (value > static_cast<std::uint64_t>(Game::Player::PlayerData::kMaxAmount))
            return FieldProblem{at, "is beyond any stored amount"};
        (key == "Money" ? setup.money : setup.bombs) = static_cast<int>(value);
    }
    return std::nullopt;
}

}  // namespace Scenario
