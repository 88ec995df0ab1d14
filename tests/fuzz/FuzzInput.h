#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/util/Log.h"

// The fuzzer's bytes as text, with the log silenced: a reader that logs every refusal would
// spend the run writing lines.
inline std::string FuzzText(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetLevel(Engine::LogLevel::Off);
        return true;
    }();
    (void)quiet;
    return std::string(reinterpret_cast<const char*>(data), size);
}
