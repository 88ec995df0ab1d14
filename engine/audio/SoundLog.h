#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the recording backends saw, one entry per operation, kept in memory and, when a file
// is given, mirrored there as JSON lines:
//   {"frame":12,"time":0.2,"player":"fx","op":"play","key":"ButtonClick","index":0,
//    "clip":"ButtonClick","volume":0.6}
// player is "fx", "music" or "haptic"; op is play, loop, stop, pause, unpause or drop.
class SoundLog {
public:
    struct Stamp {
        uint64_t frame = 0;
        double gameTime = 0.0;
        double realTime = 0.0;
    };
    struct Entry {
        uint64_t frame = 0;
        double gameTime = 0.0;
        std::string player;
        std::string op;
        std::string key;
        int index = 0;
        std::string clip;
        float volume = 0.0f;
    };
    using Clock = std::function<Stamp()>;

    void SetClock(Clock clock) { clock_ = std::move(clock); }
    Stamp Now() const { return clock_ ? clock_() : Stamp{}; }
    // Mirrors every later entry to the file; false when it cannot be opened.
    bool MirrorTo(const std::string& path);

    void Add(std::string_view player, std::string_view op, std::string_view key = {}, int index = 0,
             std::string_view clip = {}, float volume = 0.0f);
    const std::vector<Entry>& Entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    static std::string ToJsonLine(const Entry& entry);

private:
    Clock clock_;
    std::vector<Entry> entries_;
    std::ofstream mirror_;
};

}  // namespace Engine
