#pragma once

#include <cstdint>

#include "engine/util/Random.h"

namespace Engine {

// The random stream of the UI's looks (confetti, coin scatter), apart from the world's: a
// replay is the gameplay seed plus the commands, and nothing the UI draws may shift it.
class UiRandom {
public:
    static Random& Stream();
    static void Seed(uint64_t seed) { Stream().Seed(seed); }
};

}  // namespace Engine
