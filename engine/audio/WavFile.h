#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// 16-bit PCM RIFF/WAVE, mono or stereo (stereo is mixed down on reading).
struct WavData {
    int sampleRate = 0;
    std::vector<int16_t> samples;
};

std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate);
// Every size in the header is checked against the bytes there are; nullopt with the reason in
// error for anything we do not read.
std::optional<WavData> DecodeWav(std::string_view bytes, std::string& error);

}  // namespace Engine
