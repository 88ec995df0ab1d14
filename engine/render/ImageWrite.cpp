/*
 * Writes a caller's RGBA8 pixels to a PNG through a private copy, so the input stays untouched
 * when rows are reversed; failures are logged and returned as false.
 */
#include "engine/render/ImageWrite.h"

#include <cstring>

#include <stb/stb_image_write.h>

#include "engine/util/Log.h"

namespace Engine {

bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<uint8_t>& rgba, bool flipRows) {
    const auto stride = static_cast<std::size_t>(width) * 4;
    // The sign tests must come first, as a negative width wraps stride to a huge value.
    if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<std::size_t>(height)) {
        Log::Error("WritePng: no pixels for " + file.string());
        return false;
    }
    std::vector<uint8_t> rows(rgba.begin(), rgba.begin() + static_cast<long>(stride * height));
    // With height 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    if (flipRows)
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(rows.begin() + static_cast<long>(stride * y),
                             rows.begin() + static_cast<long>(stride * (y + 1)),
                             rows.begin() + static_cast<long>(stride * (height - 1 - y)));
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rows.data(),
                        static_cast<int>(stride))) {
        Log::Error("WritePng: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace Engine
