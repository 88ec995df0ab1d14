/*
 * Pins the number behind enum values, and checks that integers outside an enum are refused with a
 * readable message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "game/Enums.h"

namespace {

// Assumes values running from 0 to count - 1 without gaps. For a count of 3, the numbers 0, 1 and
// 2 must survive the round trip, while -1, 3 and both integer extremes must throw.
template <class E>
void ExpectRange(std::int32_t count) {
    for (std::int32_t v = 0; v < count; ++v) EXPECT_EQ(Enums::ToInt(Enums::FromInt<E>(v)), v);
    for (std::int32_t v : {-1, count, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(Enums::IsDefined<E>(v)) << v;
        EXPECT_THROW(Enums::FromInt<E>(v), std::out_of_range) << v;
    }
}

TEST(Enums, FromIntAcceptsExactlyTheDefinedValues) {
    ExpectRange<Enums::AiBehavior>(3);
    ExpectRange<Enums::BuildingsType>(5);
    ExpectRange<Enums::GameSettingType>(3);
    ExpectRange<Enums::LevelState>(5);
    ExpectRange<Enums::PlayerType>(3);
    ExpectRange<Enums::SceneNames>(3);
    ExpectRange<Enums::TutorVariants>(5);
    ExpectRange<Enums::WarriorType>(4);
}

TEST(Enums, ValuesAndErrorMessage) {
    static_assert(sizeof(Enums::LevelState) == 4);
    EXPECT_EQ(Enums::FromInt<Enums::BuildingsType>(4), Enums::BuildingsType::Fortess);
    EXPECT_EQ(Enums::FromInt<Enums::LevelState>(4), Enums::LevelState::Paused);
    EXPECT_EQ(Enums::FromInt<Enums::WarriorType>(3), Enums::WarriorType::Universal);
    try {
        Enums::FromInt<Enums::PlayerType>(7);
        // Reached only if nothing was thrown, which would otherwise let the test pass.
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "7 is not a value of PlayerType");
    }
}

}  // namespace
