/*
 * Defines the game's enumerations with fixed 32-bit values and converts between them and plain
 * integers. A macro records each one's name and count in EnumTraits, which IsDefined and FromInt
 * read. An enumeration without such a record fails to compile there, because the general template
 * is only declared.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Enums {

// The numbers are written out, so reordering the names does not change what ToInt returns.
enum class AiBehavior : std::int32_t { Attack = 0, Defense = 1, Random = 2 };
enum class BuildingsType : std::int32_t {
    House = 0,
    Tower = 1,
    Resource = 2,
    RocketTower = 3,
    Fortess = 4
};
enum class GameSettingType : std::int32_t { Military = 0, Zombie = 1, Ships = 2 };
enum class LevelState : std::int32_t { Loaded = 0, Started = 1, Win = 2, Lose = 3, Paused = 4 };
enum class PlayerType : std::int32_t { Player = 0, AI = 1, Neutral = 2 };
enum class SceneNames : std::int32_t { Splash = 0, Game = 1, UI = 2 };
enum class TutorVariants : std::int32_t {
    AttackBuildings = 0,
    Walls = 1,
    Mines = 2,
    Resources = 3,
    RocketLauncher = 4
};
enum class WarriorType : std::int32_t { Default = 0, Attack = 1, Defense = 2, Universal = 3 };

// The defined values of each enumeration run from 0 to Count - 1.
template <class E>
struct EnumTraits;

// Last must name the highest value: BuildingsType ends with Fortess = 4, so its count is 5. When a
// value is added at the end, the argument has to move with it, or IsDefined rejects the new one.
#define MARCHLINES_ENUM_TRAITS(Type, Last)                                               \
    template <>                                                                          \
    struct EnumTraits<Type> {                                                            \
        static constexpr const char* name = #Type;                                       \
        static constexpr std::int32_t count = static_cast<std::int32_t>(Type::Last) + 1; \
    };
MARCHLINES_ENUM_TRAITS(AiBehavior, Random)
MARCHLINES_ENUM_TRAITS(BuildingsType, Fortess)
MARCHLINES_ENUM_TRAITS(GameSettingType, Ships)
MARCHLINES_ENUM_TRAITS(LevelState, Paused)
MARCHLINES_ENUM_TRAITS(PlayerType, Neutral)
MARCHLINES_ENUM_TRAITS(SceneNames, UI)
MARCHLINES_ENUM_TRAITS(TutorVariants, RocketLauncher)
MARCHLINES_ENUM_TRAITS(WarriorType, Universal)
#undef MARCHLINES_ENUM_TRAITS

template <class E>
constexpr bool IsDefined(std::int32_t value) {
    // A plain range test is enough only while the values have no gaps.
    return value >= 0 && value < EnumTraits<E>::count;
}

template <class E>
constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
}

// A value outside the enumeration is a broken invariant: std::out_of_range.
template <class E>
E FromInt(std::int32_t value) {
    // The cast itself accepts every 32-bit number, so this test is what stops a bad one: 5 as a
    // BuildingsType throws "5 is not a value of BuildingsType".
    if (!IsDefined<E>(value))
        throw std::out_of_range(std::to_string(value) + " is not a value of " +
                                EnumTraits<E>::name);
    return static_cast<E>(value);
}

}  // namespace Enums
