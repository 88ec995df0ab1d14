#pragma once

#include <filesystem>
#include <string>

namespace Core {

// The progression index that plays the map `id` with the built-in level list, or -1. For a
// front end asked to open one level: it seeds the progress at that index.
int ProgressIndexOfLevel(const std::filesystem::path& assets, const std::string& id);

}  // namespace Core
