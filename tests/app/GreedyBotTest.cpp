#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/scenario/GreedyBot.h"
#include "app/scenario/Runner.h"
#include "game/houses/RocketTower.h"
#include "game/levels/LevelController.h"
#include "game/ways/WayPath.h"

using namespace Scenario;

namespace {

const std::filesystem::path kAssets = MARCHLINES_ASSETS_DIR;
const std::filesystem::path kMaps = kAssets / ".." / "tests" / "scenarios" / "maps";

// A rocket tower of its own gets a path, through a press and drag like a finger's, onto the
// foe; the foe comes down from the blasts before any warrior reaches it.
TEST(GreedyBot, AimsItsRocketTowerAtAFoe) {
    Scenario::Setup setup;
    setup.map = "rocket";
    setup.mapFile = kMaps / "rocket.json";
    Runner runner(setup, kAssets);
    std::string error;
    ASSERT_TRUE(runner.Open(error)) << error;
    auto* tower = dynamic_cast<Game::Houses::RocketTower*>(runner.FindBuilding("rt"));
    Game::Houses::Building* foe = runner.FindBuilding("n1");
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(foe, nullptr);
    GreedyBot bot;
    for (int i = 0; i < 120 && !tower->IsPathCreated(); ++i) {
        bot.Update(runner);
        runner.StepFrame();
    }
    ASSERT_TRUE(tower->IsPathCreated());
    EXPECT_LT(glm::distance(tower->CreatedWaysPath()->LinePoints().back(),
                            foe->GetTransform().Position()),
              1.0f);
    runner.StepFrames(runner.FramesFor(3.0));
    EXPECT_LT(foe->HouseLevel().Value(), 8);
}

}  // namespace
