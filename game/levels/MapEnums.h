#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Enums.h"

namespace Enums {

// Names as authored data spells them (the enumerator names); nullopt for anything else.
std::optional<AiBehavior> ParseAiBehavior(std::string_view name);
std::optional<BuildingsType> ParseBuildingsType(std::string_view name);
std::optional<GameSettingType> ParseGameSettingType(std::string_view name);
std::optional<PlayerType> ParsePlayerType(std::string_view name);
std::optional<TutorVariants> ParseTutorVariants(std::string_view name);
std::optional<WarriorType> ParseWarriorType(std::string_view name);

std::string_view Name(BuildingsType value);
std::string_view Name(PlayerType value);

}  // namespace Enums
