/*
 * Checks that a player's summed house level follows level changes of the buildings held, and that
 * a game type can leave the house material names empty.
 */
#include "../houses/GameplayFixture.h"

namespace GameplayTest {
namespace {

class PlayerControllerTest : public GameplayFixture {};

TEST_F(PlayerControllerTest, SumHouseLevelFollowsTheOwnedBuildings) {
    House& a = MakeHouse("A", ai, {0, 0, 0}, 3);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    MakeHouse("N", neutral, {20, 0, 0}, 7);
    Frames(1);
    EXPECT_EQ(ai->SumHouseLevel().Value(), 8);
    EXPECT_EQ(neutral->SumHouseLevel().Value(), 0);

    a.SetNewOwner(*human);
    Frames(1);
    EXPECT_EQ(ai->SumHouseLevel().Value(), 8) << "kept until a remaining level changes";
    b.GetDamage(1);
    Frames(1);
    EXPECT_EQ(ai->SumHouseLevel().Value(), 4);
    b.SetNewOwner(*human);
    // No frame runs before this check, so losing the last building must clear the sum at once.
    EXPECT_EQ(ai->SumHouseLevel().Value(), 0) << "the last building gone";
    Frames(1);
    // A came over with level 3 and B with the 4 left after its damage, so 3 + 4 = 7.
    EXPECT_EQ(human->SumHouseLevel().Value(), 7);
}

TEST_F(PlayerControllerTest, MaterialsFollowTheGameType) {
    EXPECT_EQ(human->HouseMaterial(), "HumanHouse");
    human->ChangePlayerMaterials(Enums::GameSettingType::Zombie);
    EXPECT_EQ(human->HouseMaterial(), "");
    EXPECT_EQ(human->HouseAttackMaterial(), "");
}

}  // namespace
}  // namespace GameplayTest
