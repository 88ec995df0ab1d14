/*
 * Converts between enum values and the names authored data uses. The Parse functions search a
 * table through Lookup and turn the matching index into an enumerator, while Name indexes the same
 * kind of table by value. Each table must therefore list its names in enumerator order, from 0 and
 * without gaps; a reordered enum would still compile but map names to the wrong values.
 */
#include "game/levels/MapEnums.h"

#include <array>
#include <utility>

namespace Enums {
namespace {

// The match is exact, case included: in kBuildingsType "Tower" is found at i = 1 and becomes the
// enumerator with value 1, while "tower" gives nullopt.
template <class E, std::size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

constexpr std::array<std::string_view, 3> kAiBehavior = {"Attack", "Defense", "Random"};
constexpr std::array<std::string_view, 5> kBuildingsType = {"House", "Tower", "Resource",
                                                            "RocketTower", "Fortess"};
constexpr std::array<std::string_view, 3> kGameSettingType = {"Military", "Zombie", "Ships"};
constexpr std::array<std::string_view, 3> kPlayerType = {"Player", "AI", "Neutral"};
constexpr std::array<std::string_view, 5> kTutorVariants = {"AttackBuildings", "Walls", "Mines",
                                                            "Resources", "RocketLauncher"};
constexpr std::array<std::string_view, 4> kWarriorType = {"Default", "Attack", "Defense",
                                                          "Universal"};

}  // namespace

std::optional<AiBehavior> ParseAiBehavior(std::string_view n) {
    return Lookup<AiBehavior>(kAiBehavior, n);
}
std::optional<BuildingsType> ParseBuildingsType(std::string_view n) {
    return Lookup<BuildingsType>(kBuildingsType, n);
}
std::optional<GameSettingType> ParseGameSettingType(std::string_view n) {
    return Lookup<GameSettingType>(kGameSettingType, n);
}
std::optional<PlayerType> ParsePlayerType(std::string_view n) {
    return Lookup<PlayerType>(kPlayerType, n);
}
std::optional<TutorVariants> ParseTutorVariants(std::string_view n) {
    return Lookup<TutorVariants>(kTutorVariants, n);
}
std::optional<WarriorType> ParseWarriorType(std::string_view n) {
    return Lookup<WarriorType>(kWarriorType, n);
}

// A value past the end of the table makes at throw std::out_of_range. The view refers to a string
// literal, so it stays valid.
std::string_view Name(BuildingsType value) {
    return kBuildingsType.at(static_cast<std::size_t>(value));
}
std::string_view Name(PlayerType value) {
    return kPlayerType.at(static_cast<std::size_t>(value));
}

}  // namespace Enums
