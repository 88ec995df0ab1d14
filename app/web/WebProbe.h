#pragma once

#include <string>

namespace Core {
class GameApp;
}
namespace Engine {
class GlfwWindow;
}

namespace App {

// What the page's frame loop has done so far.
struct WebFrameCounters {
    int frames = 0;    // animation frames the loop ran
    int steps = 0;     // of them, the ones that stepped the world
    int drawn = 0;     // frames rendered
    int restores = 0;  // WebGL contexts restored
    bool contextLost = false;
};

// The page's sound output, as the probe shows it; absent when the page runs silent.
struct WebAudioState {
    bool present = false;
    bool running = false;       // the audio context plays (not before the first gesture)
    bool musicPending = false;  // a track waits for the context to run
    bool musicPlaying = false;
};

// The game's state as JSON for the page's test hook (window.marchlinesProbe): the level and
// its state, every building's owner, level text and on-screen aim point (drawing-buffer pixels
// from the top left), every tappable button by widget path with its aim point, the test ad shown,
// the ways between them, walking warriors, the progress in memory and as stored, pause and focus,
// the clocks, the frame counters and the sound output (null when silent). Read-only.
std::string DescribeGame(Core::GameApp& app, const Engine::GlfwWindow& window,
                         const WebFrameCounters& counters, const WebAudioState& audio);

}  // namespace App
