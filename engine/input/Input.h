#pragma once

namespace Engine {

class World;

// The primary pointer, the back key and the application's focus, pause and quit notices.
class Input {
public:
    explicit Input(World& world) : world_(world) {}
    // Takes this frame's events from the input source.
    void BeginFrame() {}

private:
    [[maybe_unused]] World& world_;
};

}  // namespace Engine
