/*
 * Writes samples as a mono 16-bit PCM WAV in a string and reads WAV bytes back into samples.
 * Numbers are put together byte by byte, lowest first, so the byte order of the machine does not
 * matter. The reader walks the chunks in file order, remembers the format and returns at the first
 * data chunk.
 */
#include "engine/audio/WavFile.h"

#include <cstring>

namespace Engine {
namespace {

void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
// Does no bounds check: the caller must know that four bytes follow at.
uint32_t Get32(std::string_view b, std::size_t at) {
    uint32_t v = 0;
    // Without the cast a signed char above 0x7F would extend its sign over the bytes already read.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}
uint16_t Get16(std::string_view b, std::size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) |
                                 (static_cast<uint8_t>(b[at + 1]) << 8));
}

}  // namespace

std::string EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the eight bytes up to and including itself: 44 bytes of header less 8,
    // plus the data.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, at two bytes a sample: 44100 for a rate of 22050.
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    // Two bytes a sample make the chunk even, so no padding byte has to follow.
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::optional<WavData> DecodeWav(std::string_view b, std::string& error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    int channels = 0, bits = 0, rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Get32(b, at + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction because body + size could overflow where size_t has 32 bits.
        // The loop condition guarantees that body is not past the end.
        if (size > b.size() - body) {
            error = "chunk '" + std::string(id) + "' runs past the end of the file";
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                error = "format chunk too short";
                return std::nullopt;
            }
            if (Get16(b, body) != 1) {
                error = "not PCM";
                return std::nullopt;
            }
            channels = Get16(b, body + 2);
            rate = static_cast<int>(Get32(b, body + 4));
            bits = Get16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // The sample layout comes from the format chunk, and the division by channels below
            // needs it to be 1 or 2.
            if (!haveFormat) {
                error = "data before format";
                return std::nullopt;
            }
            if (bits != 16 || (channels != 1 && channels != 2) || rate < 1000 || rate > 192000) {
                error = "only 16-bit mono or stereo at 1-192 kHz is read";
                return std::nullopt;
            }
            WavData wav;
            wav.sampleRate = rate;
            // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames.
            const std::size_t frames = size / (2u * channels);
            wav.samples.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                // The sum is an int because two channels at 30000 would overflow 16 bits before
                // the division brings them back to 30000.
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(Get16(b, body + (i * channels + c) * 2));
                wav.samples[i] = static_cast<int16_t>(sum / channels);
            }
            return wav;
        }
        // Skips the chunk and the padding byte after an odd size: 5 bytes of body move on by 6.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace Engine
