#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Game::Ways {

// One straight drawn line of a way: the two points, the end colours and the scrolling texture
// offset a renderer reads. Shown while its object is active.
class PathLine : public Engine::Component {
public:
    float animationSpeed = 2.0f;

    void ShowLine();
    void HideLine();
    void UpdatePath(const glm::vec3& startPosition, const glm::vec3& endPosition, bool hasObstacle);
    // Alpha is forced to 1.
    void SetColor(const glm::vec4& playerColor);
    void ResetPath();
    void StopMovingTexture() { isMoveTextureLine_ = false; }

    bool IsActive() const;
    int PositionCount() const { return static_cast<int>(points_.size()); }
    const glm::vec3& GetPosition(int index) const {
        return points_[static_cast<std::size_t>(index)];
    }
    const glm::vec4& StartColor() const { return startColor_; }
    const glm::vec4& EndColor() const { return endColor_; }
    const glm::vec4& Color() const { return color_; }
    const glm::vec2& TextureOffset() const { return textureOffset_; }
    bool IsMoveTextureLine() const { return isMoveTextureLine_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::array<glm::vec3, 2> points_{glm::vec3(0.0f), glm::vec3(0.0f)};
    glm::vec4 color_{1.0f};
    glm::vec4 startColor_{1.0f};
    glm::vec4 endColor_{1.0f};
    glm::vec2 textureOffset_{0.0f};
    bool isMoveTextureLine_ = false;
    bool scrollStarted_ = false;
};

}  // namespace Game::Ways
