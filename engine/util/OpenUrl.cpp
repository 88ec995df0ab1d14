/*
 * Checks a page address, then hands it to window.open on the web or to a spawned xdg-open
 * elsewhere. A refused address is logged and reaches neither; true means the opener was started,
 * not that a page appeared.
 */
#include "engine/util/OpenUrl.h"

#include "engine/util/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

extern char** environ;

namespace Engine {
namespace {

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, marchlines_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on
#endif

}  // namespace

bool IsOpenableUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    // The unsigned type matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and
    // fail the 0x20 test.
    for (const unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

std::vector<std::string> OpenUrlArguments(const std::string& url) {
    return {"xdg-open", url};
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Not opening an address that is not a plain http(s) address");
        return false;
    }
#ifdef __EMSCRIPTEN__
    marchlines_open_tab(url.c_str());
    return true;
#else
    std::vector<std::string> args = OpenUrlArguments(url);
    std::vector<char*> argv;
    // By reference, so the pointers lead into args itself, which outlives the spawn call; the
    // array must end in a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Error("Could not start xdg-open to open a page");
        return false;
    }
    // xdg-open hands the address to the browser and ends; reap it without waiting a frame.
    waitpid(pid, nullptr, WNOHANG);
    return true;
#endif
}

}  // namespace Engine
