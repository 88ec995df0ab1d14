#pragma once

#include <vector>

namespace Engine {

class Button;
class GameObject;
class Text;

// Layout checks for tests and debug builds: run them over a screen after its texts are set
// (also with the pseudo-locale on, to catch boxes sized for English).
namespace UiChecks {

// Active labels under root whose text overflows its box even after wrapping and shrinking.
std::vector<const Text*> ClippedLabels(const GameObject& root);
// Active buttons under root whose tappable area, inside the canvas, is under Button's minimum
// either way (a lowered minHitSize, a button pushed against the screen's edge).
std::vector<const Button*> SmallTappables(const GameObject& root);

}  // namespace UiChecks
}  // namespace Engine
