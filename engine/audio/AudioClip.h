#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Mono 16-bit sound data. The samples may be made on first use (a synthesised clip renders
// only when a device needs them), so the headless game never pays for sample data it does not
// play; the length is known up front either way.
class AudioClip {
public:
    using Renderer = std::function<std::vector<int16_t>()>;

    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    // sampleCount must be what render returns; a renderer that returns another count is
    // padded or cut to it.
    AudioClip(std::string name, int sampleRate, std::size_t sampleCount, Renderer render,
              bool isLoop = false);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    std::size_t SampleCount() const { return sampleCount_; }
    double Length() const { return static_cast<double>(sampleCount_) / sampleRate_; }
    // Made to be played looping: its end joins its start.
    bool IsLoop() const { return isLoop_; }
    // Renders on first call.
    const std::vector<int16_t>& Samples() const;
    bool IsRendered() const { return rendered_; }

private:
    std::string name_;
    int sampleRate_;
    std::size_t sampleCount_;
    bool isLoop_ = false;
    mutable Renderer render_;
    mutable std::vector<int16_t> samples_;
    mutable bool rendered_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
