/*
 * Plays a JSON script against a game session, stepping it through a frame loop, and saves a
 * picture at each shot the script asks for. The script runner gets its host callbacks first: one
 * builds the loop once the session exists, another advances it. The loop borrows the session's
 * world, so it must be destroyed before the runner.
 */
#include "app/game/UiScriptShots.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/scenario/UiScript.h"
#include "core/GameSession.h"
#include "engine/backend/glfw/FrameLoop.h"
#include "engine/backend/glfw/GlfwWindow.h"
#include "engine/resources/Resources.h"

namespace App {

int RunUiScriptShots(const std::string& scriptFile, const std::string& screenshot,
                     Engine::GlfwWindow& window, const Engine::Font* font) {
    std::ifstream in(scriptFile);
    const nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
    // With exceptions off, malformed JSON comes back as a discarded value instead of throwing.
    if (!in || script.is_discarded()) {
        std::cerr << "marchlines-game: " << scriptFile << " is not a readable JSON script\n";
        return 2;
    }
    std::unique_ptr<Engine::FrameLoop> loop;
    Scenario::UiScriptHost host;
    host.adjust = [](Core::GameSessionOptions& o) { o.drawing = true; };
    host.ready = [&](Core::GameSession& game) {
        loop = std::make_unique<Engine::FrameLoop>(
            window, game.World(), *game.Library(),
            [&game](Engine::RenderFrame& frame) { game.BuildFrame(frame); }, font);
        // Only the pictures are drawn.
        loop->SetDrawing(false);
    };
    // Captures the pointer by reference because it is still empty here; the ready callback fills
    // it.
    host.step = [&loop](double dt) { loop->RunFrame(dt); };
    Scenario::UiScript run(script, Engine::Resources::DefaultRoot(), scriptFile, std::move(host));
    if (!loop || !loop->RendererOk()) {
        std::cerr << "marchlines-game: the renderer could not start (see the log above)\n";
        return 4;
    }
    const std::filesystem::path base(screenshot);
    // A picture that fails only clears this flag, so the script plays on and later shots are still
    // tried.
    bool written = true;
    std::string error;
    const bool ok = run.Run(std::cout, error, [&](const std::string& name) {
        const std::filesystem::path file =
            base.parent_path() / (base.stem().string() + "-" + name + base.extension().string());
        loop->SetDrawing(true);
        if (loop->Screenshot(file))
            std::cout << "shot " << file.string() << "\n";
        else
            written = false;
        loop->SetDrawing(false);
    });
    if (!ok) std::cerr << "marchlines-game: " << error << "\n";
    // The loop draws the session's world: it goes first.
    loop.reset();
    // A failed step outranks a failed picture: with both, the result is 1.
    return !ok ? 1 : written ? 0 : 5;
}

}  // namespace App
