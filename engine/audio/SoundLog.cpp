/*
 * Stamps each operation with the clock's time, stores it and, if a mirror is open, appends it
 * there as one JSON line.
 */
#include "engine/audio/SoundLog.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Engine {

bool SoundLog::MirrorTo(const std::string& path) {
    // An already open stream would refuse a second open, so it is closed first.
    mirror_.close();
    mirror_.open(path, std::ios::out | std::ios::trunc);
    return mirror_.is_open();
}

void SoundLog::Add(std::string_view player, std::string_view op, std::string_view key, int index,
                   std::string_view clip, float volume) {
    const Stamp now = Now();
    entries_.push_back({now.frame, now.gameTime, std::string(player), std::string(op),
                        std::string(key), index, std::string(clip), volume});
    // Flushed per entry, so the file keeps up with the game even if it stops abruptly.
    if (mirror_.is_open()) mirror_ << ToJsonLine(entries_.back()) << '\n' << std::flush;
}

std::string SoundLog::ToJsonLine(const Entry& e) {
    nlohmann::ordered_json j;
    j["frame"] = e.frame;
    // Rounded so the log reads the same on every platform.
    j["time"] = std::round(e.gameTime * 1000.0) / 1000.0;
    j["player"] = e.player;
    j["op"] = e.op;
    if (!e.key.empty()) {
        j["key"] = e.key;
        j["index"] = e.index;
    }
    if (!e.clip.empty()) {
        j["clip"] = e.clip;
        j["volume"] = std::round(e.volume * 1000.0) / 1000.0;
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
