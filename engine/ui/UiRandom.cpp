/*
 * Holds one process-wide generator, built on first use, and registers a callback that restores its
 * first seed.
 */
#include "engine/ui/UiRandom.h"

#include "engine/core/ProcessState.h"

namespace Engine {

namespace {
constexpr uint64_t kFirstSeed = 0x51F15EEDull;
const bool kProcessStateRegistered = ProcessState::Register([] { UiRandom::Seed(kFirstSeed); });
}  // namespace

Random& UiRandom::Stream() {
    static Random random(kFirstSeed);
    return random;
}

}  // namespace Engine
