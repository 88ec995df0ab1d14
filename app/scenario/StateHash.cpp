/*
 * Boils the state of a level down to one 64-bit number that does not depend on the order in which
 * the scene holds its objects. HashState copies buildings and living warriors into plain entries,
 * sorts them, and feeds them with their counts through StateHasher. Positions are rounded to whole
 * hundredths before sorting and hashing. Changing the order, number or width of the values fed in
 * gives other hashes for the same state, so stored ones no longer match.
 */
#include "app/scenario/StateHash.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/scenario/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/houses/Building.h"
#include "game/houses/SelectableBuilding.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"

namespace Scenario {
namespace {

// Rounds to the nearest hundredth as an integer: 1.234 gives 123, -0.004 gives 0. NaN and
// infinities share one marker, as llround has no defined result for them.
std::int64_t Quantise(float value) {
    if (!std::isfinite(value)) return INT64_MIN;
    return static_cast<std::int64_t>(std::llround(static_cast<double>(value) * 100.0));
}

struct BuildingEntry {
    std::string id;
    std::string ownerId;
    // Stays -1 for a building without an owner, as freeWays does for one that is not a
    // SelectableBuilding.
    std::int64_t ownerType = -1;
    std::int64_t level = 0;
    std::int64_t ways = 0;
    std::int64_t freeWays = -1;
};

}  // namespace

void StateHasher::AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

void StateHasher::AddInt(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    unsigned char bytes[8];
    // Shifting picks the bytes by value, so the host's byte order does not matter: 258 gives 2, 1,
    // then six zeros.
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    AddBytes(bytes, sizeof bytes);
}

void StateHasher::AddString(std::string_view text) {
    // Without the length, "ab" then "c" would hash the same as "a" then "bc".
    AddInt(static_cast<std::int64_t>(text.size()));
    AddBytes(text.data(), text.size());
}

void StateHasher::AddPosition(const glm::vec3& position) {
    AddInt(Quantise(position.x));
    AddInt(Quantise(position.y));
    AddInt(Quantise(position.z));
}

std::vector<LivingWarrior> CollectWarriors(Engine::World& world) {
    std::vector<LivingWarrior> warriors;
    for (Engine::Scene* scene : world.LoadedScenes()) {
        if (scene->IsDormant()) continue;
        for (Engine::GameObject* root : scene->RootObjects())
            for (auto* warrior : root->GetComponentsInChildren<Game::Warriors::WarriorBase>()) {
                if (!warrior->CanMove()) continue;
                const Game::IOwner* owner = warrior->Owner();
                warriors.push_back({owner ? AuthoredId(*owner) : std::string(),
                                    warrior->GetTransform().Position()});
            }
    }
    return warriors;
}

std::uint64_t HashState(Engine::World& world, const Game::Levels::LevelController* level) {
    StateHasher hasher;
    if (!level) {
        // With no level the warriors are not looked at, so every such state gets the same hash.
        hasher.AddInt(-1);
        return hasher.Value();
    }
    hasher.AddInt(static_cast<std::int64_t>(level->State().Value()));

    std::vector<BuildingEntry> buildings;
    for (const Game::Houses::Building* building : level->Buildings()) {
        if (!building) continue;
        BuildingEntry entry;
        entry.id = AuthoredId(*building);
        if (const Game::IOwner* owner = building->OwnerPtr()) {
            entry.ownerId = AuthoredId(*owner);
            entry.ownerType = static_cast<std::int64_t>(owner->PlayerType());
        }
        entry.level = building->HouseLevel().Value();
        entry.ways = static_cast<std::int64_t>(building->AddedWays().Count());
        if (const auto* selectable =
                dynamic_cast<const Game::Houses::SelectableBuilding*>(building))
            entry.freeWays = selectable->FreeWaysCount().Value();
        buildings.push_back(std::move(entry));
    }
    // The order is fixed only while ids differ, as std::sort may leave equal ones either way
    // round.
    std::sort(buildings.begin(), buildings.end(),
              [](const BuildingEntry& a, const BuildingEntry& b) { return a.id < b.id; });
    hasher.AddInt(static_cast<std::int64_t>(buildings.size()));
    for (const BuildingEntry& b : buildings) {
        hasher.AddString(b.id);
        hasher.AddString(b.ownerId);
        hasher.AddInt(b.ownerType);
        hasher.AddInt(b.level);
        hasher.AddInt(b.ways);
        hasher.AddInt(b.freeWays);
    }

    struct Key {
        std::string owner;
        std::int64_t x, y, z;
    };
    std::vector<Key> warriors;
    for (const LivingWarrior& w : CollectWarriors(world))
        warriors.push_back(
            {w.ownerId, Quantise(w.position.x), Quantise(w.position.y), Quantise(w.position.z)});
    // Compared on the same rounded values that are hashed, so entries that tie are identical and
    // their order cannot show.
    std::sort(warriors.begin(), warriors.end(), [](const Key& a, const Key& b) {
        return std::tie(a.owner, a.x, a.y, a.z) < std::tie(b.owner, b.x, b.y, b.z);
    });
    hasher.AddInt(static_cast<std::int64_t>(warriors.size()));
    for (const Key& w : warriors) {
        hasher.AddString(w.owner);
        hasher.AddInt(w.x);
        hasher.AddInt(w.y);
        hasher.AddInt(w.z);
    }
    return hasher.Value();
}

// Padded with zeros on the left, so 255 gives 00000000000000ff.
std::string HashText(std::uint64_t hash) {
    return fmt::format("{:016x}", hash);
}

}  // namespace Scenario
