/*
 * Turns a haptic pattern into on and off times and hands them to the browser as JSON text; without
 * Emscripten, Play does nothing.
 */
#include "engine/audio/openal/WebHaptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
EM_JS(void, ml_vibrate, (const char* pattern), {
    if (typeof navigator === 'undefined' || !navigator.vibrate) return;
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
    try {
        // JSON.parse makes the array that vibrate takes; the empty catch keeps a throw from
        // reaching the C++ caller.
        navigator.vibrate(JSON.parse(UTF8ToString(pattern)));
    } catch (e) {
    }
});
// clang-format on
#endif

namespace Engine {

void WebHaptics::Play(HapticPattern pattern) {
#ifdef __EMSCRIPTEN__
    const char* milliseconds = "[10]";
    switch (pattern) {
        case HapticPattern::Selection:
            milliseconds = "[10]";
            break;
        case HapticPattern::Success:
            // Buzz for 20 ms, rest for 60, buzz for 30.
            milliseconds = "[20,60,30]";
            break;
        case HapticPattern::Warning:
            milliseconds = "[30,50,30]";
            break;
        case HapticPattern::Failure:
            milliseconds = "[40,40,40,40,60]";
            break;
        case HapticPattern::HeavyImpact:
            milliseconds = "[60]";
            break;
    }
    ml_vibrate(milliseconds);
#else
    (void)pattern;
#endif
}

}  // namespace Engine
