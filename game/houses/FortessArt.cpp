/*
 * Stores the body material and hit colour together for a renderer to read.
 */
#include "game/houses/FortessArt.h"

namespace Game::Houses {

void FortessArt::Material(const std::string& fortessMaterial, const glm::vec4& anotherColor) {
    material_ = fortessMaterial;
    curNegativeColor_ = anotherColor;
}

}  // namespace Game::Houses
