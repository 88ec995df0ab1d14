/*
 * Passes each message to the active capture, then, if its level is high enough, to the custom sink
 * or else to the platform's log. The level, the sink and the active capture are shared by the
 * whole process.
 */
#include "engine/util/Log.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace Engine {
namespace {

LogLevel currentLevel = LogLevel::Info;
Log::Sink customSink;
LogCapture* activeCapture = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Comes before the level test so that filtered messages are captured too. The text is copied
    // because the view may not outlive the call.
    if (activeCapture) activeCapture->entries_.push_back({level, std::string(message)});
    // Relies on the numeric order of the levels: with Warning (2) set, Info (1) is dropped and
    // Error (3) passes.
    if (level < currentLevel || level == LogLevel::Off) return;
    if (customSink) {
        customSink(level, message);
        return;
    }
#ifdef __EMSCRIPTEN__
    int flags = EM_LOG_CONSOLE;
    if (level == LogLevel::Warning) flags |= EM_LOG_WARN;
    if (level == LogLevel::Error) flags |= EM_LOG_ERROR;
    emscripten_log(flags, "[%s] %.*s", LevelName(level), static_cast<int>(message.size()),
                   message.data());
#else
    // A string_view need not end in a null character, so its length is given as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
#endif
}

void Log::SetLevel(LogLevel level) {
    currentLevel = level;
}
LogLevel Log::Level() {
    return currentLevel;
}
void Log::SetSink(Sink sink) {
    customSink = std::move(sink);
}

// Captures nest: the newest receives the messages and its destructor puts the previous one back,
// so they must be destroyed in reverse order of creation.
LogCapture::LogCapture() : previous_(activeCapture) {
    activeCapture = this;
}
LogCapture::~LogCapture() {
    activeCapture = previous_;
}

bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    for (const auto& e : entries_)
        if (e.level >= atLeast && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Engine
