/*
 * Holds the points, colours and texture offset of a drawn line and scrolls the offset while the
 * line shows. Enabling restarts the scroll from zero, and Update moves it each frame until the
 * flag is cleared by hiding, disabling or StopMovingTexture.
 */
#include "game/ways/PathLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Game::Ways {

void PathLine::ShowLine() {
    GetGameObject().SetActive(true);
}

void PathLine::HideLine() {
    isMoveTextureLine_ = false;
    GetGameObject().SetActive(false);
}

bool PathLine::IsActive() const {
    return GetGameObject().ActiveSelf();
}

void PathLine::UpdatePath(const glm::vec3& startPosition, const glm::vec3& endPosition,
                          bool hasObstacle) {
    points_[0] = startPosition;
    points_[1] = endPosition;
    const glm::vec4 black(0.0f, 0.0f, 0.0f, 1.0f);
    // Black goes to the drawn ends and leaves color_ alone, so the next call without an obstacle
    // restores the player's colour.
    startColor_ = endColor_ = hasObstacle ? black : color_;
}

void PathLine::SetColor(const glm::vec4& playerColor) {
    color_ = glm::vec4(playerColor.x, playerColor.y, playerColor.z, 1.0f);
    startColor_ = endColor_ = color_;
}

void PathLine::ResetPath() {
    points_ = {glm::vec3(0.0f), glm::vec3(0.0f)};
}

void PathLine::OnEnable() {
    textureOffset_ = glm::vec2(0.0f);
    isMoveTextureLine_ = true;
    scrollStarted_ = false;
}

void PathLine::OnDisable() {
    isMoveTextureLine_ = false;
}

void PathLine::Update() {
    if (!isMoveTextureLine_) return;
    // The offset starts moving the frame after the line appears.
    if (!scrollStarted_) {
        scrollStarted_ = true;
        return;
    }
    // With the default speed of 2, a frame of 0.02 seconds lowers x by 0.04.
    textureOffset_.x -= animationSpeed * GetWorld().GetTime().DeltaTime();
}

}  // namespace Game::Ways
