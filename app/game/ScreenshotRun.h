#pragma once

#include <string>

namespace Core {
class GameSession;
}
namespace Engine {
class FrameLoop;
class GlfwWindow;
}  // namespace Engine

namespace App {

// A run of fixed frames that ends in a picture of the window: the screenshot check, the
// figures of --stats, the gestures of --drag-way and --drag-file.
struct ScreenshotOptions {
    std::string screenshot;
    double seconds = 3.0;
    std::string probe;
    bool dragWay = false;
    // A swipe of the eraser across the player's way (the one --drag-way made, or the map's).
    bool swipeWay = false;
    // The last gesture is timed to end with the run, its finger still down: the picture shows
    // it mid-gesture.
    bool midGesture = false;
    bool stats = false;
    bool realtime = false;
    std::string dragFile;
};

// The exit code: 0, or 5 when the picture or the probe could not be written.
int RunScreenshot(const ScreenshotOptions& o, Core::GameSession& session, Engine::FrameLoop& loop,
                  Engine::GlfwWindow& window);

}  // namespace App
