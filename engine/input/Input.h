#pragma once

namespace Engine {

// The primary pointer, the back key and the application's focus, pause and quit notices.
class Input {
public:
    // Takes this frame's events from the input source.
    void BeginFrame() {}
};

}  // namespace Engine
