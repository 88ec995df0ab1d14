/*
 * Holds a clip's samples, given ready-made or rendered on the first request and then kept.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace Engine {

// The count is taken before the vector is moved; this relies on sampleCount_ being declared before
// samples_.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      sampleCount_(samples.size()),
      samples_(std::move(samples)),
      rendered_(true) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Renderer render,
                     bool isLoop)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      sampleCount_(sampleCount),
      isLoop_(isLoop),
      render_(std::move(render)) {}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!rendered_) {
        rendered_ = true;
        // Exchanging the renderer out frees whatever it captured once it has run.
        if (render_) samples_ = std::exchange(render_, {})();
        samples_.resize(sampleCount_, 0);
    }
    return samples_;
}

}  // namespace Engine
