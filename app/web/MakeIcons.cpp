// Draws the game's icon at build time: the SVG for browsers that take one, and PNGs for the
// manifest (192, 512) and for iOS's home screen (180). One list of discs is the whole design,
// so the vector and the pixel icons cannot drift apart. No image file is kept in the sources.
//   marchlines-web-icons OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/render/ImageWrite.h"

namespace {

constexpr float kSide = 512.0f;
constexpr uint32_t kBackground = 0x0f1217;

struct Disc {
    glm::vec2 centre;
    float radius;
    uint32_t rgb;
};

glm::vec3 Rgb(uint32_t c) {
    return glm::vec3((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff) / 255.0f;
}

// Two blue houses and a red one with a dotted way between them, all inside the centre circle
// of 80 % that maskable icons keep, so a round or squircle mask cuts nothing.
std::vector<Disc> Design() {
    const glm::vec2 left(150, 340), top(256, 176), right(362, 340);
    std::vector<Disc> discs;
    for (auto [a, b] : {std::pair{left, top}, std::pair{top, right}}) {
        const float length = glm::distance(a, b);
        for (float t = 0.0f; t <= length; t += 36.0f)
            discs.push_back({a + (b - a) * (t / length), 11.0f, 0xe8b04a});
    }
    discs.push_back({left, 48.0f, 0x4a8fe8});
    discs.push_back({right, 48.0f, 0xe85a4a});
    discs.push_back({{256, 170}, 56.0f, 0x4a8fe8});
    return discs;
}

std::vector<uint8_t> Draw(const std::vector<Disc>& discs, int size) {
    const float scale = static_cast<float>(size) / kSide;
    std::vector<glm::vec3> pixels(static_cast<std::size_t>(size) * size, Rgb(kBackground));
    for (const Disc& d : discs) {
        const glm::vec2 c = d.centre * scale;
        const float r = d.radius * scale;
        const glm::vec3 colour = Rgb(d.rgb);
        const int x0 = std::max(0, static_cast<int>(c.x - r - 1));
        const int x1 = std::min(size - 1, static_cast<int>(c.x + r + 1));
        const int y0 = std::max(0, static_cast<int>(c.y - r - 1));
        const int y1 = std::min(size - 1, static_cast<int>(c.y + r + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Coverage from the distance to the rim gives a smooth edge at any size.
                const float dist = glm::distance(glm::vec2(x + 0.5f, y + 0.5f), c);
                const float cover = std::clamp(r - dist + 0.5f, 0.0f, 1.0f);
                glm::vec3& p = pixels[static_cast<std::size_t>(y) * size + x];
                p = glm::mix(p, colour, cover);
            }
    }
    std::vector<uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const glm::vec3& p : pixels) {
        for (int i = 0; i < 3; ++i)
            rgba.push_back(static_cast<uint8_t>(std::lround(std::clamp(p[i], 0.0f, 1.0f) * 255)));
        rgba.push_back(255);
    }
    return rgba;
}

std::string Svg(const std::vector<Disc>& discs) {
    std::string s = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {0}\">\n"
        "  <rect width=\"{0}\" height=\"{0}\" fill=\"#{1:06x}\"/>\n",
        kSide, kBackground);
    for (const Disc& d : discs)
        s += fmt::format("  <circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"#{:06x}\"/>\n",
                         d.centre.x, d.centre.y, d.radius, d.rgb);
    return s + "</svg>\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: marchlines-web-icons OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const std::vector<Disc> discs = Design();
    struct Png {
        const char* name;
        int size;
    };
    for (const Png& png :
         {Png{"icon-192.png", 192}, Png{"icon-512.png", 512}, Png{"apple-touch-icon.png", 180}})
        if (!Engine::WritePng(out / png.name, png.size, png.size, Draw(discs, png.size), false))
            return 1;
    std::ofstream svg(out / "icon.svg");
    svg << Svg(discs);
    if (!svg) {
        std::fprintf(stderr, "cannot write %s\n", (out / "icon.svg").string().c_str());
        return 1;
    }
    return 0;
}
