#pragma once

#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace UI {

// The strength bar: one segment per side, side by side, each with its side's emblem so sides
// differ by more than colour.
class LevelProgressBar : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> playerValues;
    std::vector<Engine::Ref<Engine::Image>> emblems;

    void SetColors(const std::vector<glm::vec4>& colors);
    // A sum of zero or less (nothing owned, or a count gone wrong) hides every segment
    // instead of dividing by it.
    void UpdateSize(std::span<const int> counts, long long sum);
    float ContainerWidth() const;
    // Widths as last laid out, for tests and the UI driver.
    const std::vector<float>& Widths() const { return widths_; }

private:
    std::vector<float> widths_;
    // Whether each segment's side has an emblem (neutral has none).
    std::vector<bool> emblemShown_;
};

}  // namespace UI
