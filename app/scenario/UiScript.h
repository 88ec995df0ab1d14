#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Core {
class GameSession;
struct GameSessionOptions;
}  // namespace Core

namespace Scenario {

// Drives the real composition (screens, layout, hit testing) from a JSON script: taps on
// widgets by "View/widget" path, the back key, waits in game or real time, and checks on the
// open window, widgets, time scale and stored coins. Each step prints one JSON line.
class LoopbackServer;

// What a front end that draws changes in the run; every part may be left empty.
struct UiScriptHost {
    // Before the session is made (drawing, a sound device).
    std::function<void(Core::GameSessionOptions&)> adjust;
    // Once it is made, before it starts (a frame loop over its world).
    std::function<void(Core::GameSession&)> ready;
    // One frame of this length; unset: the session's own step.
    std::function<void(double)> step;
};

class UiScript {
public:
    // Frames between steps of the session: one per step call (1/60 s).
    static constexpr double kFrameTime = 1.0 / 60.0;

    // The four-sided map a script asks for with "stressMap": true.
    static constexpr const char* kStressLevel = "Stress";

    UiScript(const nlohmann::json& script, std::filesystem::path assets, std::string origin,
             UiScriptHost host = {});
    ~UiScript();

    // Runs every step; false when a step failed or the script is bad (error says why).
    bool Run(std::ostream& out, std::string& error,
             const std::function<void(const std::string& shot)>& onShot = {});
    // The widget tree of every open view, one line each.
    void Dump(std::ostream& out) const;
    Core::GameSession& Session() const { return *session_; }

private:
    bool Step(const nlohmann::json& step, const std::string& path, std::ostream& out,
              std::string& error, const std::function<void(const std::string&)>& onShot);
    void Frames(int count);
    bool StartClock(const std::string& text);
    void Seconds(double seconds, bool real);

    std::unique_ptr<nlohmann::json> script_;
    std::string origin_;
    // Answers (or stalls) the connectivity probe; outlives the session that asks it.
    std::unique_ptr<LoopbackServer> internet_;
    std::unique_ptr<Core::GameSession> session_;
    // The exit popup's "yes" was answered (a desktop run would end here).
    std::shared_ptr<bool> quitRequested_ = std::make_shared<bool>(false);
    std::function<void(double)> step_;
};

}  // namespace Scenario
