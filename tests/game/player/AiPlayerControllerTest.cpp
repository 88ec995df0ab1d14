/*
 * Drives a computer player through simulated frames and checks which ways it draws, when and from
 * which house. A test places houses and obstacles, starts the level, then steps time with Frames
 * at 50 frames a second and looks at the houses' ways. The cases cover the default strategy, a
 * preset sequence that runs before it, delayed answers to an attack, and the comparators that rank
 * buildings. The side must be set up before StartLevel, because its first behaviour is chosen from
 * what it holds by then.
 */
#include "PlayerWorldFixture.h"
#include "game/player/AiPlayerController.h"
#include "game/player/Comparators.h"
#include "game/player/behaviors/CreateWayBehavior.h"
#include "game/player/behaviors/DefaultBehavior.h"
#include "game/player/behaviors/DelayBehavior.h"

namespace GameplayTest {
namespace {

using Game::Levels::BehaviorRecord;
using Game::Player::AiPlayerController;
using Game::Player::Behaviors::DefaultBehavior;

class AiPlayerControllerTest : public PlayerWorldFixture {
protected:
    // A fixed seed makes the random choices repeat from run to run, so the counts checked below do
    // not vary by chance.
    AiPlayerControllerTest() { world.GetRandom().Seed(1234); }

    // A computer side; the record is applied before its first frame.
    AiPlayerController& MakeAi(const Game::Levels::PlayerRecord& record) {
        Engine::GameObject& go = world.CreateGameObject("Bot");
        auto& bot = go.AddComponent<AiPlayerController>();
        bot.ApplyRecord(record);
        bot.Construct(&flow, &ways, nullptr);
        // Replaces the whole list, so a test has one computer side against the fixture's human.
        level.players = {human, &bot};
        return bot;
    }
    static Game::Levels::PlayerRecord Record(float actionDelay) {
        Game::Levels::PlayerRecord r;
        r.id = "Bot";
        r.kind = PlayerType::AI;
        r.anotherColor = glm::vec4(1, 0, 0, 1);
        r.ai.actionDelay = actionDelay;
        return r;
    }
    static bool Connected(const House& from, const House& to) {
        // Direction matters here. GetWayWith also returns a way that the other house began and
        // this one answered along, so House1 must be the house the way is expected to start from.
        const WayBase* w = from.GetWayWith(to);
        return w && w->House1() == &from;
    }
};

TEST_F(AiPlayerControllerTest, AttacksTheWeakestReachableBuildingEachTick) {
    AiPlayerController& bot = MakeAi(Record(1.0f));
    House& home = Place("Home", &bot, {0, 0, 0}, 20);
    House& hidden = Place("Hidden", neutral, {0, 0, 10}, 1);  // weakest, behind the wall
    House& weak = Place("Weak", neutral, {10, 0, 0}, 4);
    House& strong = Place("Strong", neutral, {-10, 0, 0}, 8);
    // Stands halfway between Home and Hidden. Without it the level 1 house would be the weakest
    // target and would be taken first.
    Obstacle({0, 0, 5}, {3, 2, 1});
    StartLevel();
    EXPECT_NE(dynamic_cast<DefaultBehavior*>(bot.CurrentBehavior()), nullptr)
        << "no preset sequence: the default strategy from the first frame";
    ASSERT_EQ(home.FreeWaysCount().Value(), 2);

    // Checks just before and just after the 1 s delay: nothing at 45 frames, the first way by 55.
    // Another 50 frames make 2.1 s, enough for the second decision and too short for a third.
    Frames(45);  // 0.9 s
    EXPECT_EQ(home.AddedWays().Count(), 0u);
    Frames(10);
    EXPECT_TRUE(Connected(home, weak));
    EXPECT_FALSE(home.HasWayWith(hidden));
    Frames(50);
    EXPECT_TRUE(Connected(home, strong)) << "the next tick takes the next weakest";
    EXPECT_FALSE(home.HasWayWith(hidden));
    EXPECT_EQ(home.FreeWaysCount().Value(), 0);
}

struct StrategyCase {
    Enums::AiBehavior type;
    bool reinforces;
};

class AiStrategyTest : public AiPlayerControllerTest,
                       public ::testing::WithParamInterface<StrategyCase> {};

TEST_P(AiStrategyTest, WithNoReachableTargetOnlyAnAttackerReinforcesItsOwn) {
    Game::Levels::PlayerRecord r = Record(0.5f);
    r.ai.behaviorType = GetParam().type;
    AiPlayerController& bot = MakeAi(r);
    House& a = Place("A", &bot, {0, 0, 0}, 5);
    House& b = Place("B", &bot, {6, 0, 0}, 5);
    Place("Far", neutral, {0, 0, 12}, 1);
    // Blocks both houses at once. The line from A to Far crosses z = 6 at x = 0, and the line from
    // B crosses it at x = 3, the middle of this wide wall. With no target left, the only way that
    // can appear is one between A and B.
    Obstacle({3, 0, 6}, {14, 2, 1});
    StartLevel();
    Frames(30);
    // Either direction counts, since the two houses have the same level and nothing here says
    // which should help the other.
    EXPECT_EQ(a.HasWayWith(b) || b.HasWayWith(a), GetParam().reinforces);
}

// Attack is the only strategy expected to link its own houses; Defense and Random must leave them
// alone.
INSTANTIATE_TEST_SUITE_P(Strategies, AiStrategyTest,
                         ::testing::Values(StrategyCase{Enums::AiBehavior::Attack, true},
                                           StrategyCase{Enums::AiBehavior::Defense, false},
                                           StrategyCase{Enums::AiBehavior::Random, false}));

TEST_F(AiPlayerControllerTest, FollowsThePresetSequenceInOrderThenTheDefault) {
    // The houses exist before the record is applied, as the map loader resolves them.
    Engine::GameObject& go = world.CreateGameObject("Bot");
    AiPlayerController* bot = &go.AddComponent<AiPlayerController>();
    bot->Construct(&flow, &ways, nullptr);
    level.players = {human, bot};
    House& a = Place("A", bot, {0, 0, 0}, 5);
    House& b = Place("B", bot, {0, 0, 6}, 5);
    House& n1 = Place("N1", neutral, {10, 0, 0}, 9);
    House& n2 = Place("N2", neutral, {10, 0, 6}, 9);
    Game::Levels::PlayerRecord r = Record(100.0f);  // the default strategy stays quiet
    BehaviorRecord wait;
    wait.kind = BehaviorRecord::Kind::Delay;
    wait.delay = 0.5f;
    BehaviorRecord toN2;
    toN2.kind = BehaviorRecord::Kind::CreateWay;
    toN2.attackDelay = 0.5f;
    toN2.ownHouse.Reset(&b.GetGameObject());
    toN2.targetHouse.Reset(&n2.GetGameObject());
    // Copies the kind and the 0.5 s attack delay, so only the two houses need replacing.
    BehaviorRecord toN1 = toN2;
    toN1.ownHouse.Reset(&a.GetGameObject());
    toN1.targetHouse.Reset(&n1.GetGameObject());
    r.ai.presetBehaviorsSequence = {wait, toN2, toN1};
    bot->ApplyRecord(r);
    ASSERT_EQ(bot->presetBehaviorsSequence.size(), 3u);

    StartLevel();
    EXPECT_NE(dynamic_cast<Game::Player::Behaviors::DelayBehavior*>(bot->CurrentBehavior()),
              nullptr);
    // The wait ends at 0.5 s and the first way is due at 1.0 s. Ten more frames pass that point
    // but not 1.5 s, when the second is due, which is why only b has its way by then. The last 30
    // frames reach about 1.7 s.
    Frames(45);  // 0.92 s: the wait and most of the first attack delay
    EXPECT_EQ(ways.NumActive(), 0u);
    Frames(10);
    EXPECT_TRUE(Connected(b, n2));
    EXPECT_FALSE(a.HasWayWith(n1));
    Frames(30);
    EXPECT_TRUE(Connected(a, n1));
    EXPECT_NE(dynamic_cast<DefaultBehavior*>(bot->CurrentBehavior()), nullptr);
    // An empty queue shows that the sequence is used up and does not start again.
    EXPECT_EQ(bot->QueuedBehaviors(), 0u);
    EXPECT_FLOAT_EQ(dynamic_cast<DefaultBehavior*>(bot->CurrentBehavior())->ActionDelay(), 100.0f);
}

TEST_F(AiPlayerControllerTest, ScriptedWayFromABlockedHouseComesFromAnotherOne) {
    AiPlayerController& bot = MakeAi(Record(100.0f));
    House& a = Place("A", &bot, {0, 0, 0}, 5);
    House& b = Place("B", &bot, {0, 0, 6}, 5);
    House& n = Place("N", neutral, {10, 0, 0}, 9);
    // Lies on the straight line from A to N. The line from B passes x = 5 at z = 3, clear of the
    // box, so B is the house that can stand in.
    Obstacle({5, 0, 0}, {1, 2, 1});
    auto& script = bot.GetGameObject().AddComponent<Game::Player::Behaviors::CreateWayBehavior>();
    script.ownHouse.Reset(&a);
    script.targetHouse.Reset(&n);
    script.attackDelay = 0.1f;
    bot.presetBehaviorsSequence = {Engine::Ref<Game::Player::Behaviors::Behavior>(&script)};
    StartLevel();
    Frames(10);
    EXPECT_FALSE(a.HasWayWith(n));
    EXPECT_TRUE(Connected(b, n));
}

TEST_F(AiPlayerControllerTest, AnswersAboutHalfTheAttacksAfterOneToTwoSeconds) {
    AiPlayerController& bot = MakeAi(Record(1000.0f));
    House& mine = Place("Mine", &bot, {0, 0, 0}, 45);
    House& enemy = Place("Enemy", human, {20, 0, 0}, 45);
    StartLevel();
    int answered = 0;
    int ignored = 0;
    for (int round = 0; round < 16; ++round) {
        WayBase* attack = Draw(*human, enemy, mine);
        int frames = 0;
        // The limit of 110 frames is 2.2 s, a little over the longest delay, so a round that
        // reaches it counts as ignored and not as late.
        while (frames < 110 && !mine.HasWayWith(enemy)) {
            Frames(1);
            ++frames;
        }
        if (mine.HasWayWith(enemy)) {
            ++answered;
            // 50 frames are 1 s and 101 are 2.02 s, which leaves one frame of slack at the top.
            EXPECT_GE(frames, 50) << round;
            EXPECT_LE(frames, 101) << round;
            EXPECT_EQ(mine.GetWayWith(enemy), attack) << "back along the attacker's own way";
            EXPECT_TRUE(attack->IsSpawning2());
        } else {
            ++ignored;
        }
        // Each round must start with no way between the houses; one left over would end the next
        // wait at frame 0 and count as an answer. Clearing the warriors keeps earlier rounds from
        // wearing the houses down.
        attack->DestroyWay();
        mine.DespawnAllWarriors();
        enemy.DespawnAllWarriors();
        Frames(1);
    }
    // The bounds are loose: from 3 to 13 answers in 16 rounds pass, which rules out a side that
    // nearly always or hardly ever answers.
    EXPECT_GT(answered, 2);
    EXPECT_GT(ignored, 2);
    EXPECT_EQ(mine.OwnerPtr(), &bot);
}

TEST_F(AiPlayerControllerTest, AnAttackCutOffBeforeTheDelayIsNotAnswered) {
    AiPlayerController& bot = MakeAi(Record(1000.0f));
    House& mine = Place("Mine", &bot, {0, 0, 0}, 45);
    House& enemy = Place("Enemy", human, {20, 0, 0}, 45);
    StartLevel();
    // Repeated because a side that answers only half the time could pass a single round by luck.
    // Eight lucky rounds in a row would have a chance of about 1 in 256.
    for (int round = 0; round < 8; ++round) {
        WayBase* attack = Draw(*human, enemy, mine);
        Frames(10);
        attack->DestroyWay();
        // Together with the 10 frames before the cut this makes 2.4 s, past the longest answer
        // delay, so a pending answer would have shown itself.
        Frames(110);
        EXPECT_EQ(mine.AddedWays().Count(), 0u) << round;
        EXPECT_EQ(ways.NumActive(), 0u) << round;
    }
}

TEST_F(AiPlayerControllerTest, ComparatorsOrderByEffectiveLevelAndRole) {
    using Other::Comparators;
    struct Case {
        int level;
        Enums::WarriorType type;
        int effective;
    };
    int i = 0;
    // Attack and Defense houses count for two thirds of their level, so 9 gives 6 and 15 gives 10,
    // while a Default house counts in full.
    for (Case c :
         {Case{9, Enums::WarriorType::Attack, 6}, Case{15, Enums::WarriorType::Defense, 10},
          Case{3, Enums::WarriorType::Attack, 2}, Case{7, Enums::WarriorType::Default, 7}}) {
        House& h = Place("H" + std::to_string(i++), neutral, {0, 0, 0}, c.level, c.type);
        EXPECT_EQ(Comparators::EffectiveLevel(h), c.effective) << c.level;
    }
    // One level higher than plain5 but worth only 4 after the two-thirds rule, so comparing the
    // raw levels would give the opposite order.
    House& special6 = Place("S6", neutral, {0, 0, 0}, 6, Enums::WarriorType::Attack);
    House& plain5 = Place("P5", neutral, {0, 0, 0}, 5);
    House& defense = Place("D", neutral, {0, 0, 0}, 5, Enums::WarriorType::Defense);
    EXPECT_EQ(Comparators::CompareByLevel(special6, plain5), -1) << "4 against 5";
    EXPECT_EQ(Comparators::CompareByLevel(plain5, special6), 1);
    EXPECT_EQ(Comparators::CompareByLevel(plain5, plain5), 0);
    EXPECT_EQ(Comparators::CompareByDefense(special6, plain5), -1);
    EXPECT_EQ(Comparators::CompareByDefense(plain5, special6), 1);
    EXPECT_EQ(Comparators::CompareByDefense(defense, plain5), -1);
    EXPECT_EQ(Comparators::CompareByDefense(plain5, defense), -1);
    EXPECT_EQ(Comparators::CompareByDefense(plain5, plain5), 0);
}

}  // namespace
}  // namespace GameplayTest
