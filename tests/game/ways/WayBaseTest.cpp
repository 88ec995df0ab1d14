/*
 * Checks how a way between two houses is made, joined, reversed, cut and given back to its pool.
 * Draw lets a player draw a way; drawn back over an existing one it returns the same object, which
 * gains a second half between enemies and swaps its ends between houses of one owner. Some tests
 * spawn a way from the pool and set it up themselves. Houses stand at round coordinates, so the
 * expected line points can be worked out by hand, and Frames advances the timers and the line
 * textures.
 */
#include <glm/geometric.hpp>

#include "../houses/GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "game/ways/TriggerRelay.h"
#include "game/ways/WayEraser.h"

namespace GameplayTest {
namespace {

class WayBaseTest : public GameplayFixture {};

TEST_F(WayBaseTest, DrawingBackAlongAnEnemyWayMeetsInTheMiddle) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    int attacks = 0;
    // Both houses feed one counter, so a second event from either end would show.
    Engine::Disposable da = a.HouseUnderAttack().Subscribe([&] { ++attacks; });
    Engine::Disposable db = b.HouseUnderAttack().Subscribe([&] { ++attacks; });
    WayBase* way = Draw(*human, a, b);
    EXPECT_EQ(attacks, 1);
    EXPECT_TRUE(way->IsAttackWay());
    EXPECT_TRUE(way->wayCollider->Enabled());
    EXPECT_EQ(Draw(*ai, b, a), way);
    EXPECT_EQ(attacks, 1) << "joining raises no under-attack event";
    EXPECT_EQ(way->House1(), &a);
    EXPECT_TRUE(way->lineHouse1ToHouse2->IsActive());
    EXPECT_TRUE(way->lineHouse2ToHouse1->IsActive());
    // The halves meet at (0 + 10) / 2 = 5. Each line starts at its own house, so point 1 is the
    // meeting point for both.
    EXPECT_EQ(way->lineHouse1ToHouse2->GetPosition(1), glm::vec3(5, 0, 0));
    EXPECT_EQ(way->lineHouse2ToHouse1->GetPosition(0), glm::vec3(10, 0, 0));
    EXPECT_EQ(way->lineHouse2ToHouse1->GetPosition(1), glm::vec3(5, 0, 0));
    EXPECT_TRUE(a.AddedWays().Contains(Engine::Ref<WayBase>(way)));
    EXPECT_TRUE(b.AddedWays().Contains(Engine::Ref<WayBase>(way)));
    EXPECT_TRUE(way->IsSpawning1() && way->IsSpawning2());
    EXPECT_TRUE(way->CheckWayPlayers(human));
    EXPECT_TRUE(way->CheckWayPlayers(ai));

    // Removing A's half stretches B's line over the whole length.
    way->DestroyWayFrom(a);
    EXPECT_TRUE(way->IsExist());
    EXPECT_EQ(way->House1(), &a);
    EXPECT_FALSE(way->lineHouse1ToHouse2->IsActive());
    EXPECT_EQ(way->lineHouse2ToHouse1->GetPosition(1), glm::vec3(0, 0, 0));
    EXPECT_FALSE(a.AddedWays().Contains(Engine::Ref<WayBase>(way)));
    EXPECT_FALSE(way->CheckWayPlayers(human));
    // B's line now runs from 10 to 0, and the position given for B lies 2 units along it: 10 - 2 =
    // 8.
    EXPECT_EQ(way->GetPositionOnLine(b), glm::vec3(8, 0, 0));

    // The last side gone, the way is back in its pool.
    way->DestroyWayFrom(b);
    // The pool keeps the object, so way can still be read; its houses must be cleared or the next
    // user would see the old ends.
    EXPECT_FALSE(way->IsExist());
    EXPECT_EQ(way->House1(), nullptr);
    EXPECT_EQ(ways.NumActive(), 0u);
    EXPECT_EQ(b.AddedWays().Count(), 0u);
}

TEST_F(WayBaseTest, DrawingBackBetweenOwnHousesReversesTheWay) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", human, {10, 0, 0}, 5);
    WayBase* way = Draw(*human, a, b);
    EXPECT_FALSE(way->IsAttackWay());
    EXPECT_EQ(a.GetDefenseWay(), way);
    EXPECT_EQ(Draw(*human, b, a), way);
    EXPECT_EQ(ways.NumActive(), 1u);
    // No second half opens here: the ends swap, so the sending house is House1 again and the first
    // spawn flag stays the one in use.
    EXPECT_EQ(way->House1(), &b);
    EXPECT_EQ(way->House2(), &a);
    EXPECT_TRUE(way->IsSpawning1());
    EXPECT_FALSE(way->IsSpawning2());
    EXPECT_FALSE(a.AddedWays().Contains(Engine::Ref<WayBase>(way)));
    EXPECT_TRUE(b.AddedWays().Contains(Engine::Ref<WayBase>(way)));
    EXPECT_EQ(way->lineHouse1ToHouse2->GetPosition(0), glm::vec3(10, 0, 0));
}

TEST_F(WayBaseTest, CuttingAHalfThePlayerDoesNotHaveIsAnError) {
    House& a = MakeHouse("A", ai, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    WayBase* way = Draw(*ai, a, b);
    // Written as try and catch because EXPECT_THROW would check the type but not the text.
    try {
        way->DestroyWayByPlayer(human);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Wrong destroying way. House1 - A, House2 - B, Way - Way");
    }
    EXPECT_TRUE(way->IsExist());
}

TEST_F(WayBaseTest, CreateWayWithAVanishedEndGivesTheWayBack) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    // The way is already active when CreateWay meets the null end, so leaving without returning it
    // would keep NumActive at 1.
    WayBase* way = ways.Spawn(human->AnotherColor());
    human->CreateWay(*way, &a, nullptr);
    EXPECT_FALSE(way->IsExist());
    EXPECT_EQ(ways.NumActive(), 0u);
    EXPECT_EQ(a.AddedWays().Count(), 0u);
}

// A start building with a fixed pace that counts what it is asked to send.
class Pacer : public Game::Houses::SelectableBuilding {
public:
    explicit Pacer(float time) { spawnWarriorTime_ = time; }
    void SpawnWarrior(WayBase&) override { ++sent; }
    Game::Ways::Way* GetDefenseWay() override { return nullptr; }
    int sent = 0;

protected:
    void Damage(WarriorBase&) override {}
};

TEST_F(WayBaseTest, SpawnTimerCarriesTheRemainder) {
    driver.SetFrameTime(0.2);
    Engine::GameObject& go = world.CreateGameObject("P");
    Pacer& p = go.AddComponent<Pacer>(0.5f);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    WayBase* way = ways.Spawn(glm::vec4(1));
    way->CreateWay(p, b);
    // The expected values fit a timer that stands at 0.4 s after three frames and 0.6 s after
    // four: one send at 0.5 s, with 0.6 - 0.5 = 0.1 s left over. A timer set back to zero would
    // read 0 and fall behind the pace.
    Frames(3);
    EXPECT_EQ(p.sent, 0);
    Frames(1);
    EXPECT_EQ(p.sent, 1);
    EXPECT_NEAR(way->SpawnTimer1(), 0.1f, 1e-5f);
}

TEST_F(WayBaseTest, EraserCutsOnlyItsOwnersHalf) {
    House& a = MakeHouse("A", human, {0, 0, 0}, 5);
    House& b = MakeHouse("B", ai, {10, 0, 0}, 5);
    House& c = MakeHouse("C", ai, {0, 0, 20}, 5);
    House& d = MakeHouse("D", ai, {10, 0, 20}, 5);
    WayBase* meeting = Draw(*human, a, b);
    Draw(*ai, b, a);
    WayBase* enemy = Draw(*ai, c, d);

    Engine::GameObject& go = world.CreateGameObject("Eraser");
    go.GetTransform().SetPosition({5, 0, 10});
    auto& eraser = go.AddComponent<Game::Ways::WayEraser>();
    eraser.owner.Reset(human);
    // The collider and the relay sit on a child, so the child can be switched off while the eraser
    // itself stays active on the parent.
    Engine::GameObject& visible = world.CreateGameObject("Visible", &go);
    auto& trigger = visible.AddComponent<Engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.5f);
    visible.AddComponent<Game::Ways::TriggerRelay>(eraser);
    visible.SetActive(false);
    eraser.eraser.Reset(&visible);
    Frames(1);

    // Swipe from the middle down across the meeting way, then up across the enemy's way.
    for (int i = 0; i < 60; ++i) {
        // Move takes an offset, not a target, so the remaining distance is worked out anew each
        // frame.
        eraser.Move(glm::vec3(5, 0, 0) - eraser.Position());
        Frames(1);
    }
    EXPECT_TRUE(visible.ActiveSelf());
    EXPECT_TRUE(meeting->IsExist());
    EXPECT_FALSE(meeting->lineHouse1ToHouse2->IsActive());
    EXPECT_TRUE(meeting->lineHouse2ToHouse1->IsActive());
    EXPECT_EQ(meeting->lineHouse2ToHouse1->GetPosition(1), glm::vec3(0, 0, 0));
    for (int i = 0; i < 100; ++i) {
        eraser.Move(glm::vec3(5, 0, 20) - eraser.Position());
        Frames(1);
    }
    // Both ends belong to ai, so human has no half to cut here.
    EXPECT_TRUE(enemy->IsExist());
    EXPECT_TRUE(enemy->lineHouse1ToHouse2->IsActive());
    eraser.Move(glm::vec3(0.0f));
    EXPECT_FALSE(visible.ActiveSelf());
}

TEST_F(WayBaseTest, EraserNeverPassesTheFingerAtLongFrames) {
    Engine::GameObject& go = world.CreateGameObject("Eraser");
    auto& eraser = go.AddComponent<Game::Ways::WayEraser>();
    eraser.owner.Reset(human);
    Engine::GameObject& visible = world.CreateGameObject("Visible", &go);
    auto& trigger = visible.AddComponent<Engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.5f);
    visible.AddComponent<Game::Ways::TriggerRelay>(eraser);
    eraser.eraser.Reset(&visible);
    eraser.SetStartPosition({0, 0, 0});
    // Time scale 10 and 20 give frames of 0.2 s and the engine's 0.333 s cap.
    for (float scale : {10.0f, 20.0f, 1000.0f}) {
        SCOPED_TRACE(scale);
        world.GetTime().SetTimeScale(scale);
        for (int i = 0; i < 120; ++i) {
            // x flips between -8 and 8 while z cycles from -3 to 3: i = 9 gives x = 8 and z = 9 %
            // 7 - 3 = -1. Starting at the origin, an eraser that stops at the finger cannot leave
            // that box, while overshooting an edge breaks the checks below.
            const glm::vec3 finger(i % 2 ? 8.0f : -8.0f, 0, (i % 7) - 3.0f);
            ASSERT_NO_THROW(Frames(1));
            eraser.Move(finger - eraser.Position());
            const glm::vec3 at = eraser.Position();
            ASSERT_LE(std::abs(at.x), 8.0f) << "frame " << i;
            ASSERT_LE(std::abs(at.z), 3.0f) << "frame " << i;
        }
    }
    world.GetTime().SetTimeScale(1.0f);
}

TEST_F(WayBaseTest, LinesForceOpaqueColourAndTurnBlackOverObstacles) {
    WayBase* way = ways.Spawn(glm::vec4(0, 1, 0, 0.5f));
    Game::Ways::PathLine& line = *way->lineHouse1ToHouse2;
    EXPECT_EQ(line.StartColor(), glm::vec4(0, 1, 0, 1));
    // The black must not replace the line's stored colour, because the next call without the flag
    // has to bring the green back.
    way->UpdatePath({0, 0, 0}, {1, 0, 0}, true);
    EXPECT_EQ(line.EndColor(), glm::vec4(0, 0, 0, 1));
    way->UpdatePath({0, 0, 0}, {2, 0, 0}, false);
    EXPECT_EQ(line.EndColor(), glm::vec4(0, 1, 0, 1));
    Frames(3);
    EXPECT_LT(line.TextureOffset().x, 0.0f);
    House& other = MakeHouse("X", neutral, {3, 0, 3}, 1);
    EXPECT_EQ(way->GetPositionOnLine(other), glm::vec3(0.0f)) << "first point of the shown line";
    way->DestroyWay();
    EXPECT_EQ(way->GetPositionOnLine(other), glm::vec3(0.0f));
}

}  // namespace
}  // namespace GameplayTest
