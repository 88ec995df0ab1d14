#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace Scenario {

struct KernelResult {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int spheres = 0;
    int colliders = 0;
    // Trigger contacts held after the last step.
    int contacts = 0;
};

// The floor under the game's cost: as many trigger spheres as there are warriors, walking
// between the houses at a warrior's speed, and the physics step that finds their contacts.
// Spheres bound for one house share a contact group, as the game's warriors do. No game code
// runs.
KernelResult RunTriggerKernel(const std::vector<glm::vec3>& houses, int spheres, double seconds,
                              std::uint64_t seed = 1);

}  // namespace Scenario
