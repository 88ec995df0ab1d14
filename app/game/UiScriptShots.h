#pragma once

#include <string>

namespace Engine {
class Font;
class GlfwWindow;
}  // namespace Engine

namespace App {

// Plays a UI script in the window, the screens drawn: each "shot" step writes what the window
// shows next to `screenshot`, named after the step ("shots/run.png" + "victory" →
// "shots/run-victory.png"). The exit code: 0, 1 for a failed step, 4 without a renderer, 5
// when a picture could not be written.
int RunUiScriptShots(const std::string& scriptFile, const std::string& screenshot,
                     Engine::GlfwWindow& window, const Engine::Font* font);

}  // namespace App
