#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {
class World;
}
namespace Game::Levels {
class LevelController;
}

namespace Scenario {

// FNV-1a, 64 bits, over a canonical byte form: integers as 8 little-endian bytes, strings as
// their length then their bytes. The same on every platform and compiler.
class StateHasher {
public:
    void AddBytes(const void* data, std::size_t size);
    void AddInt(std::int64_t value);
    void AddString(std::string_view text);
    // Quantised to hundredths of a world unit: close enough to tell movement apart, coarse
    // enough that the last bits of float arithmetic never decide.
    void AddPosition(const glm::vec3& position);
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

struct LivingWarrior {
    std::string ownerId;
    glm::vec3 position{0.0f};
};

// Warriors on an active object of a loaded scene that can still walk, in scene order.
std::vector<LivingWarrior> CollectWarriors(Engine::World& world);

// The game state a replay checks: the level's state, then every building by authored id
// (owner id and kind, level, way count, free ways), then the living warriors by owner and
// position, sorted so the order of objects in the scene does not count.
std::uint64_t HashState(Engine::World& world, const Game::Levels::LevelController* level);

// 16 lower-case hex digits.
std::string HashText(std::uint64_t hash);

}  // namespace Scenario
