#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace Engine {

// The asset at path parsed as JSON; nullopt when it is missing (warning) or is not valid JSON
// (error naming the file and the place).
std::optional<nlohmann::json> LoadJson(const Resources& resources, std::string_view path);

// Fills a template root from a parsed asset; false (or a throw) means the asset is unusable.
using JsonTemplateLoader = std::function<bool(const nlohmann::json& asset, GameObject& root)>;

// Resources::RegisterLoader for JSON assets: the asset is parsed before loader sees it.
void RegisterJsonLoader(Resources& resources, std::string prefix, JsonTemplateLoader loader);

}  // namespace Engine
