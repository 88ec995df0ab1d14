/*
 * Plays a computer side by making one decision each time the action delay runs out. Decide first
 * considers giving up a way that leads to a tower, and such a cut uses up the turn. Otherwise it
 * lets rocket towers reconsider their paths and then tries to draw at most one new way, against an
 * enemy or map item or, for one strategy, between its own buildings. Source houses are drawn at
 * random, while targets are tried in a sorted order.
 */
#include "game/player/behaviors/DefaultBehavior.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/util/Log.h"
#include "game/houses/House.h"
#include "game/player/AiPlayerController.h"
#include "game/player/Comparators.h"
#include "game/ways/WayBase.h"
#include "game/ways/WayPath.h"

namespace Game::Player::Behaviors {

namespace {
// The level must match exactly: a tower at 63 or 65 does not make the side give up its way.
constexpr int kTowerLevelToLeave = 64;

bool IsType(const Houses::Building& b, Enums::BuildingsType type) {
    return b.BuildingType() == type;
}
}  // namespace

void DefaultBehavior::UpdateBehavior() {
    if (broken_) return;
    if (timer_ < actionDelay_) {
        timer_ += GetWorld().GetTime().DeltaTime();
        return;
    }
    // Subtracting instead of zeroing carries the surplus over. With a delay of 1.0 and updates of
    // 0.4, the timer goes 0.4, 0.8, 1.2; the fourth update decides and leaves 0.2.
    timer_ -= actionDelay_;
    try {
        Decide();
    } catch (const std::out_of_range& e) {
        // Bad map data: say so once and let the side stand still instead of stopping the game.
        Engine::Log::Error(std::string("Computer player ") + GetGameObject().Name() + ": " +
                           e.what());
        broken_ = true;
    }
}

void DefaultBehavior::Decide() {
    AiPlayerController* ai = Ai();
    if (!ai) return;
    if (TryToDestroyWayToTower()) return;
    // This list is a copy taken before the rocket towers are asked about their paths, so what they
    // drop does not change it in this turn.
    std::vector<Houses::SelectableBuilding*> freeWayHouses = ai->GetFreeWayHouses();
    std::vector<Houses::Building*> items = ai->GetEnvironmentItems();
    TryToDestroyPathFromRocketTowers();
    switch (behaviorType_) {
        case Enums::AiBehavior::Attack:
            // Linking own buildings is only the second choice, used when no attack could be
            // started. The other two strategies have no such second choice.
            if (!Attack(freeWayHouses, items)) Defense(freeWayHouses);
            break;
        case Enums::AiBehavior::Defense:
        case Enums::AiBehavior::Random:
            Attack(freeWayHouses, items);
            break;
        default:
            throw std::out_of_range("unknown behaviorType " +
                                    std::to_string(static_cast<int>(behaviorType_)));
    }
}

bool DefaultBehavior::TryToDestroyWayToTower() {
    AiPlayerController* ai = Ai();
    Engine::Random& random = GetWorld().GetRandom();
    for (Houses::SelectableBuilding* selectable : ai->GetCurrentHouses()) {
        // Only a House offers a list of added ways, so other selectable buildings are passed over.
        auto* house = dynamic_cast<Houses::House*>(selectable);
        if (!house) continue;
        for (Ways::WayBase* way : house->GetAddedWays()) {
            Houses::Building* end = way ? way->House2() : nullptr;
            if (!end || !IsType(*end, Enums::BuildingsType::Tower) ||
                end->HouseLevel().Value() != kTowerLevelToLeave)
                continue;
            // The upper bound is exclusive, so this draws 0 or 1: each matching way has an even
            // chance. With two such ways, at least one is cut in three turns out of four.
            if (random.Range(0, 2) == 0) {
                way->DestroyWayFrom(*house);
                // Stops at the first cut, which also ends the walk over ways that the cut may have
                // changed.
                return true;
            }
        }
    }
    return false;
}

// The rocket tower decides itself whether its path goes.
void DefaultBehavior::TryToDestroyPathFromRocketTowers() {
    for (Houses::SelectableBuilding* tower : Ai()->GetRocketTowersWithPath())
        if (auto* launcher = dynamic_cast<Ways::IRocketLauncher*>(tower))
            launcher->TryToDestroyLine();
}

// Goes through enemy houses and map items in level order and, for each one, tries the free houses
// in random order until one can draw a way. Returns true once something was launched, and false
// when there are no free houses, no targets or no allowed pair.
bool DefaultBehavior::Attack(const std::vector<Houses::SelectableBuilding*>& freeWayHouses,
                             const std::vector<Houses::Building*>& items) {
    if (freeWayHouses.empty()) return false;
    AiPlayerController* ai = Ai();
    std::vector<Houses::Building*> targets = ai->GetEnemiesHouses();
    targets.insert(targets.end(), items.begin(), items.end());
    std::sort(targets.begin(), targets.end(),
              [](const Houses::Building* a, const Houses::Building* b) {
                  return Other::Comparators::CompareByLevel(*a, *b) < 0;
              });
    Engine::Random& random = GetWorld().GetRandom();
    for (Houses::Building* target : targets) {
        // A fresh copy for each target, because houses that failed for the last target may still
        // reach this one.
        std::vector<Houses::SelectableBuilding*> candidates = freeWayHouses;
        while (!candidates.empty()) {
            int index = random.Range(0, static_cast<int>(candidates.size()));
            Houses::SelectableBuilding* candidate = candidates[static_cast<std::size_t>(index)];
            // A rocket tower ignores the current target and picks the one with the highest
            // coefficient times level. A coefficient of 0.5 at level 40 gives 20 and loses to 2.0
            // at level 15, which gives 30. On a tie the earlier one in the sorted list stays.
            if (IsType(*candidate, Enums::BuildingsType::RocketTower)) {
                Houses::Building* best = targets.front();
                float bestValue = best->CoefficientByRocketTowerAttack() *
                                  static_cast<float>(best->HouseLevel().Value());
                for (Houses::Building* t : targets) {
                    float value = t->CoefficientByRocketTowerAttack() *
                                  static_cast<float>(t->HouseLevel().Value());
                    if (value > bestValue) {
                        best = t;
                        bestValue = value;
                    }
                }
                ai->CreateWayFromRocketTower(*candidate, *best);
                return true;
            }
            if (ai->CheckCreateWayCondition(*candidate, *target)) {
                ai->CreateWay(*candidate, *target);
                return true;
            }
            // Removing the failed house keeps it from being drawn again and makes sure the loop
            // ends.
            candidates.erase(candidates.begin() + index);
        }
    }
    return false;
}

// Links a random free house to the nearest own building it is allowed to reach.
bool DefaultBehavior::Defense(const std::vector<Houses::SelectableBuilding*>& freeWayHouses) {
    if (freeWayHouses.empty()) return false;
    AiPlayerController* ai = Ai();
    std::vector<Houses::Building*> own = ai->GetOwnBuildings();
    std::vector<Houses::SelectableBuilding*> candidates = freeWayHouses;
    Engine::Random& random = GetWorld().GetRandom();
    while (!candidates.empty()) {
        int index = random.Range(0, static_cast<int>(candidates.size()));
        Houses::SelectableBuilding* defHouse = candidates[static_cast<std::size_t>(index)];
        // Copied once per source house, as the sort below measures every distance from this point.
        const glm::vec3 from = defHouse->WayPosition();
        std::vector<Houses::Building*> others;
        for (Houses::Building* b : own)
            if (b != defHouse) others.push_back(b);
        std::sort(others.begin(), others.end(),
                  [&from](const Houses::Building* a, const Houses::Building* b) {
                      return glm::distance(a->WayPosition(), from) <
                             glm::distance(b->WayPosition(), from);
                  });
        for (Houses::Building* target : others) {
            if (ai->CheckCreateWayCondition(*defHouse, *target)) {
                ai->CreateWay(*defHouse, *target);
                return true;
            }
        }
        candidates.erase(candidates.begin() + index);
        // A house that reached nothing also leaves the list of possible targets for the sources
        // drawn after it.
        own.erase(std::remove(own.begin(), own.end(), defHouse), own.end());
    }
    return false;
}

}  // namespace Game::Player::Behaviors
