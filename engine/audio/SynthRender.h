#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace Engine {

// Renders a patch to 16-bit mono at SynthPatch::kSampleRate, exactly patch.SampleCount() long.
// Effects are scaled to their peak and faded in and out over 2 ms; music is one exact loop
// whose note tails wrap round into its start, so it repeats without a seam. The same patch
// gives the same samples.
std::vector<int16_t> RenderSynthPatch(const SynthPatch& patch);

}  // namespace Engine
