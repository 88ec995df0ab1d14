/*
 * Checks a house's self-destruction in two parts, the delay before the blast and the drain of the
 * level to 0 after it. Both tests step the fixture's world by 0.02 s a frame and read the level
 * between steps.
 */
#include "GameplayFixture.h"
#include "game/items/ArmagedonController.h"

namespace GameplayTest {
namespace {

class ArmagedonTest : public GameplayFixture {};

TEST_F(ArmagedonTest, TheDrainOnlyTakesAwaySoAHitDuringItSticks) {
    House& a = MakeHouse("A", ai, {0, 0, 0}, 40);
    a.SetArmagedonLauncher([](Game::Houses::Building&) { return 0.1f; });
    a.UseArmagedon();
    Frames(5 + 20);  // the delay, then half of the one-second drain
    const int mid = a.HouseLevel().Value();
    // The bounds are wide on purpose: they only show that the drain is under way, neither just
    // begun nor finished.
    EXPECT_GT(mid, 5);
    EXPECT_LT(mid, 35);
    a.GetDamage(5);  // a warrior's hit lands during the drain
    EXPECT_EQ(a.HouseLevel().Value(), mid - 5);
    Frames(1);
    EXPECT_LE(a.HouseLevel().Value(), mid - 5) << "the drain never raises the level back";
    Frames(40);
    EXPECT_EQ(a.HouseLevel().Value(), 0);
}

TEST_F(ArmagedonTest, UnderASlowGameTheBlastAndTheDrainKeepOneClockAndNothingStaysBehind) {
    House& a = MakeHouse("A", ai, {0, 0, 0}, 30);
    world.GetTime().SetTimeScale(0.2f);
    a.UseArmagedon();
    // Looks the strike up afresh at each call, because it is gone by the end and a kept pointer
    // would dangle.
    auto strike = [&] {
        return a.GetGameObject().GetComponentInChildren<Game::Items::ArmagedonController>(true);
    };
    ASSERT_NE(strike(), nullptr);
    const float blast = strike()->delayToArmagedonActivate;
    // Just before the blast in game time: no blast yet, the level untouched.
    Frames(static_cast<uint64_t>((blast - 0.05f) / 0.02f / 0.2f));
    EXPECT_FALSE(strike()->Exploded());
    EXPECT_EQ(a.HouseLevel().Value(), 30);
    Frames(static_cast<uint64_t>(0.1f / 0.02f / 0.2f));
    EXPECT_TRUE(strike()->Exploded());
    Frames(static_cast<uint64_t>(3.0f / 0.02f / 0.2f));
    EXPECT_EQ(a.HouseLevel().Value(), 0);
    EXPECT_EQ(strike(), nullptr);
    EXPECT_EQ(a.OwnerPtr(), ai);
}

}  // namespace
}  // namespace GameplayTest
