/*
 * Parses text assets as JSON and lets JSON fill templates, turning unreadable or malformed files
 * into an empty result instead of an exception.
 */
#include "engine/resources/ResourcesJson.h"

#include "engine/util/Log.h"

namespace Engine {

std::optional<nlohmann::json> LoadJson(const Resources& resources, std::string_view path) {
    std::optional<std::string> text = resources.LoadText(path);
    // LoadText has already logged the missing asset.
    if (!text) return std::nullopt;
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // also a number out of range
        auto file = resources.FilePath(path);
        Log::Error("Resources: " + (file ? file->string() : std::string(path)) +
                   " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

void RegisterJsonLoader(Resources& resources, std::string prefix, JsonTemplateLoader loader) {
    // resources is captured by reference, so it must outlive the registered loader.
    resources.RegisterLoader(std::move(prefix), [&resources, loader = std::move(loader)](
                                                    std::string_view path, GameObject& root) {
        std::optional<nlohmann::json> asset = LoadJson(resources, path);
        // loader runs only on parsed JSON, though that may be a bare null value; its own
        // exceptions aren't caught here.
        return asset && loader(*asset, root);
    });
}

}  // namespace Engine
