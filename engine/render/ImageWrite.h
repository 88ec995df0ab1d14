#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// RGBA8 pixels; rows bottom first when flipRows (as glReadPixels returns them).
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, bool flipRows);

}  // namespace Engine
