#pragma once

namespace Game::Signals {

// Fired once per run, after the game and UI scenes are loaded and the splash scene is gone.
struct GameStartSignal {};

}  // namespace Game::Signals
