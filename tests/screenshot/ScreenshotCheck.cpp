// Reads a screenshot and the probe the game wrote with it, and checks what was drawn where:
// houses in their owner's colour, ways as ribbons over the ground, level labels as light text,
// the player's warriors in colours their own way does not have; and on any screen shape, every
// building and label inside the safe area and no bars at the edges.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/render/ColorVision.h"

namespace {

struct Rgb {
    float r, g, b;
};

struct Image {
    int w = 0, h = 0;
    // Pixels from stbi_load, three bytes each, row after row. The struct does not free them; main
    // does so with stbi_image_free.
    unsigned char* data = nullptr;
    Rgb At(int x, int y) const {
        // Coordinates outside the picture are moved to its edge, so the windows below may hang
        // over the border without reading past the data. Edge pixels are then counted more than
        // once.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        // With a width of 100, pixel (2, 1) starts at byte (1 x 100 + 2) x 3 = 306.
        const unsigned char* p = data + (static_cast<std::size_t>(y) * w + x) * 3;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
};

// Hue in degrees and saturation: lighting scales a flat colour, hue survives it.
void HueSat(Rgb c, float& hue, float& sat) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    sat = mx > 0.0f ? (mx - mn) / mx : 0.0f;
    float d = mx - mn;
    // Grey has no hue and would divide by zero below. It gets 0, the same as red, so callers must
    // look at the saturation as well.
    if (d <= 0.0f) {
        hue = 0.0f;
        return;
    }
    // Adding 6 before the remainder keeps hues just below red from turning negative: (1, 0, 0.5)
    // gives -0.5 + 6 = 5.5, which is 330 degrees and not -30.
    if (mx == c.r)
        hue = 60.0f * std::fmod((c.g - c.b) / d + 6.0f, 6.0f);
    else if (mx == c.g)
        hue = 60.0f * ((c.b - c.r) / d + 2.0f);
    else
        hue = 60.0f * ((c.r - c.g) / d + 4.0f);
}

bool SameHue(Rgb pixel, Rgb wanted) {
    float h1, s1, h2, s2;
    HueSat(pixel, h1, s1);
    HueSat(wanted, h2, s2);
    float dh = std::fabs(h1 - h2);
    // Hue is a circle: 355 and 5 differ by 350 one way round but only by 10 the other.
    dh = std::min(dh, 360.0f - dh);
    // The saturation limit keeps grey pixels, whose hue is set to 0, from passing as red.
    return s1 > 0.35f && dh < 20.0f;
}

Rgb FromJson(const nlohmann::json& j) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Failed checks are counted and do not stop the run, so one run reports them all; main turns the
// count into the exit code.
int failures = 0;
void Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    ++failures;
}

// Share of the window around (x, y) whose hue is the colour's.
float HueShare(const Image& img, float x, float y, int radius, Rgb color) {
    // The window is 2 x radius + 1 pixels wide and high, so a radius of 8 looks at 17 x 17 = 289
    // pixels.
    int hits = 0, all = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx, ++all)
            if (SameHue(img.At(static_cast<int>(x) + dx, static_cast<int>(y) + dy), color)) ++hits;
    return static_cast<float>(hits) / static_cast<float>(all);
}

// Lit grass keeps the field's hue and saturation; ribbons, figures and buildings do not.
bool FieldLike(Rgb c, Rgb field) {
    float hf, sf, hc, sc;
    HueSat(field, hf, sf);
    HueSat(c, hc, sc);
    float dh = std::min(std::fabs(hc - hf), 360.0f - std::fabs(hc - hf));
    return dh <= 25.0f && std::fabs(sc - sf) <= 0.25f;
}

glm::vec3 Vec(Rgb c) {
    return {c.r, c.g, c.b};
}

// The player's warriors that walk on the player's own ways must show colours the way does not:
// around each, pixels off the grass at least this far (CIE76) from every colour of its way's
// ribbon, in at least this share of the body's square.
constexpr float kApartOnWay = 20.0f;
constexpr float kBodyShare = 0.15f;

float leastBodyShare = 1.0f;  // over the warriors checked, for the report

int CheckOwnWarriors(const Image& img, const nlohmann::json& probe, Rgb field) {
    const auto& ways = probe["ways"];
    const auto& warriors = probe.value("warriors", nlohmann::json::array());
    std::vector<std::vector<glm::vec3>> ribbon(ways.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const auto& w = ways[i];
        float ax = w["from"][0], ay = w["from"][1], bx = w["to"][0], by = w["to"][1];
        // The ribbon's own colours, stripes and all, away from the houses and the warriors.
        for (float t = 0.2f; t <= 0.8f; t += 0.01f) {
            float x = ax + (bx - ax) * t, y = ay + (by - ay) * t;
            bool clear = true;
            for (const auto& f : warriors) {
                float d = std::hypot(x - f["at"][0].get<float>(), y - f["at"][1].get<float>());
                if (d < 1.5f * f["size"].get<float>() + 3.0f) clear = false;
            }
            Rgb c = img.At(static_cast<int>(x), static_cast<int>(y));
            if (clear && !FieldLike(c, field)) ribbon[i].push_back(Vec(c));
        }
    }
    int checked = 0;
    for (const auto& f : warriors) {
        const int way = f["onWay"];
        if (f["owner"] != "human" || way < 0 || ribbon[static_cast<std::size_t>(way)].size() < 5)
            continue;
        ++checked;
        const float x = f["at"][0], y = f["at"][1];
        const int h = std::max(2, static_cast<int>(f["size"].get<float>() * 0.5f + 0.5f));
        int apart = 0, all = 0;
        for (int dy = -h; dy <= h; ++dy)
            for (int dx = -h; dx <= h; ++dx, ++all) {
                Rgb c = img.At(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                if (FieldLike(c, field)) continue;
                float nearest = 1e9f;
                for (const glm::vec3& r : ribbon[static_cast<std::size_t>(way)])
                    nearest = std::min(nearest, Engine::DeltaE(Vec(c), r));
                apart += nearest >= kApartOnWay;
            }
        const float share = static_cast<float>(apart) / static_cast<float>(all);
        leastBodyShare = std::min(leastBodyShare, share);
        if (share < kBodyShare)
            Fail("the player's warrior at " + std::to_string(x) + "," + std::to_string(y) +
                 " on its own way: only " + std::to_string(apart) + " of " + std::to_string(all) +
                 " pixels apart from the way's colours");
    }
    return checked;
}

bool Inside(float x, float y, const nlohmann::json& r) {
    return x >= r[0].get<float>() && x <= r[2].get<float>() && y >= r[1].get<float>() &&
           y <= r[3].get<float>();
}

std::string At(float x, float y) {
    return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

// The picture fills the window (no letterbox: the viewport is the framebuffer and no edge is a
// black band) and every building's base, roof and label lies in the safe area. The number of
// buildings checked.
int CheckLayout(const Image& img, const nlohmann::json& probe) {
    const auto& fb = probe["framebuffer"];
    const auto& vp = probe["viewport"];
    if (fb[0] != img.w || fb[1] != img.h) Fail("the probe's framebuffer is not the picture's size");
    if (vp[0] != 0 || vp[1] != 0 || vp[2] != img.w || vp[3] != img.h)
        Fail("the game draws into " + vp.dump() + ", not the whole " + fb.dump());
    // Two pixels deep along each edge.
    auto blackShare = [&](int x0, int y0, int x1, int y1) {
        int black = 0, all = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++all) {
                Rgb c = img.At(x, y);
                black += std::max({c.r, c.g, c.b}) < 0.08f;
            }
        return static_cast<float>(black) / static_cast<float>(std::max(all, 1));
    };
    const int w = img.w - 1, h = img.h - 1;
    const struct {
        const char* name;
        float share;
    } edges[] = {{"left", blackShare(0, 0, 1, h)},
                 {"right", blackShare(w - 1, 0, w, h)},
                 {"top", blackShare(0, 0, w, 1)},
                 {"bottom", blackShare(0, h - 1, w, h)}};
    for (const auto& e : edges)
        if (e.share > 0.5f)
            Fail(std::string("the ") + e.name + " edge is a black bar (" +
                 std::to_string(static_cast<int>(e.share * 100)) + "% black)");

    const auto& safe = probe["safeArea"];
    int placed = 0;
    for (const auto& b : probe["buildings"]) {
        ++placed;
        for (const char* part : {"base", "roof"})
            if (!Inside(b[part][0], b[part][1], safe))
                Fail(std::string("a building's ") + part + " at " + At(b[part][0], b[part][1]) +
                     " is outside the safe area " + safe.dump());
        if (!b.contains("label")) continue;
        const auto& box = b["label"]["box"];
        if (!Inside(box[0], box[1], safe) || !Inside(box[2], box[3], safe))
            Fail("label \"" + b["label"]["text"].get<std::string>() + "\" spans " + box.dump() +
                 ", outside the safe area " + safe.dump());
    }
    if (placed == 0) Fail("no building in the probe");
    return placed;
}

}  // namespace

int main(int argc, char** argv) {
    auto usage = [] {
        std::fprintf(stderr,
                     "usage: screenshot_check SHOT.png PROBE.json [--layout-only] "
                     "[--human-ways N] [--own-warriors N]\n");
        return 2;
    };
    if (argc < 3) return usage();
    // --layout-only: only where things are, on a map of any sides. Otherwise also at least this
    // many of the player's ways, and of the player's warriors on them.
    bool layoutOnly = false;
    int wantHumanWays = 0, wantOwnWarriors = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--layout-only")
            layoutOnly = true;
        else if (flag == "--human-ways" && i + 1 < argc)
            wantHumanWays = std::atoi(argv[++i]);
        else if (flag == "--own-warriors" && i + 1 < argc)
            wantOwnWarriors = std::atoi(argv[++i]);
        else
            return usage();
    }
    Image img;
    int channels = 0;
    img.data = stbi_load(argv[1], &img.w, &img.h, &channels, 3);
    if (!img.data) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::ifstream f(argv[2]);
    nlohmann::json probe = nlohmann::json::parse(f, nullptr, false);
    if (probe.is_discarded()) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 2;
    }

    const int placed = CheckLayout(img, probe);
    if (layoutOnly) {
        stbi_image_free(img.data);
        if (failures == 0)
            std::printf("layout ok: %dx%d, %d buildings and their labels in the safe area\n", img.w,
                        img.h, placed);
        return failures == 0 ? 0 : 1;
    }

    Rgb human{0, 0, 0}, computer{0, 0, 0};
    int humans = 0, computers = 0, labels = 0;
    for (const auto& b : probe["buildings"]) {
        const std::string owner = b["owner"];
        Rgb color = FromJson(b["color"]);
        if (owner == "human") human = color, ++humans;
        if (owner == "computer") computer = color, ++computers;
    }
    if (humans == 0 || computers == 0) Fail("the map should have a human and a computer house");

    for (const auto& b : probe["buildings"]) {
        const std::string owner = b["owner"];
        float x = b["roof"][0], y = b["roof"][1];
        if (owner == "human" || owner == "computer") {
            Rgb mine = FromJson(b["color"]);
            Rgb theirs = owner == "human" ? computer : human;
            float share = HueShare(img, x, y, 8, mine);
            float other = HueShare(img, x, y, 8, theirs);
            if (share < 0.25f || other > share)
                Fail(owner + " house at " + std::to_string(x) + "," + std::to_string(y) +
                     ": owner colour covers " + std::to_string(share) + " of it, the other side " +
                     std::to_string(other));
        }
        if (b.contains("label")) {
            ++labels;
            // Light text pixels in the em box standing on the baseline.
            const auto& l = b["label"];
            float lx = l["baseline"][0], ly = l["baseline"][1], size = l["size"];
            int light = 0;
            for (int yy = static_cast<int>(ly - size); yy <= static_cast<int>(ly); ++yy)
                for (int xx = static_cast<int>(lx - size); xx <= static_cast<int>(lx + size);
                     ++xx) {
                    Rgb c = img.At(xx, yy);
                    if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++light;
                }
            if (light < 10)
                Fail("label \"" + l["text"].get<std::string>() + "\" at " + std::to_string(lx) +
                     "," + std::to_string(ly) + " has " + std::to_string(light) + " light pixels");
        }
    }
    if (labels == 0) Fail("no building has a level label");

    Rgb field = FromJson(probe["field"]);
    int humanWays = 0;
    for (const auto& w : probe["ways"]) {
        Rgb color = FromJson(w["color"]);
        float ax = w["from"][0], ay = w["from"][1], bx = w["to"][0], by = w["to"][1];
        if (std::fabs(color.r - human.r) + std::fabs(color.g - human.g) +
                std::fabs(color.b - human.b) <
            0.05f)
            ++humanWays;
        // The middle of the segment, away from both houses: not the field there.
        int onRibbon = 0, samples = 0;
        for (float t = 0.3f; t <= 0.7f; t += 0.02f, ++samples) {
            Rgb c =
                img.At(static_cast<int>(ax + (bx - ax) * t), static_cast<int>(ay + (by - ay) * t));
            // A lit field pixel keeps the field's hue and saturation; the ribbon has neither.
            float hf, sf, hc, sc;
            HueSat(field, hf, sf);
            HueSat(c, hc, sc);
            float dh = std::min(std::fabs(hc - hf), 360.0f - std::fabs(hc - hf));
            if (dh > 25.0f || std::fabs(sc - sf) > 0.25f) ++onRibbon;
        }
        if (onRibbon * 10 < samples * 7)
            Fail("way from " + std::to_string(ax) + "," + std::to_string(ay) + " to " +
                 std::to_string(bx) + "," + std::to_string(by) + ": only " +
                 std::to_string(onRibbon) + " of " + std::to_string(samples) +
                 " points off the ground colour");
    }
    if (humanWays < wantHumanWays)
        Fail("expected " + std::to_string(wantHumanWays) + " way(s) of the player's, found " +
             std::to_string(humanWays));

    const int ownWarriors = CheckOwnWarriors(img, probe, field);
    if (ownWarriors < wantOwnWarriors)
        Fail("expected " + std::to_string(wantOwnWarriors) +
             " of the player's warriors on the player's ways, found " +
             std::to_string(ownWarriors));

    stbi_image_free(img.data);
    if (failures == 0)
        std::printf(
            "screenshot ok: %d houses checked for colour, %d labels, %zu ways, %d own warriors "
            "on own ways (at least %.0f%% of each apart from the way)\n",
            humans + computers, labels, probe["ways"].size(), ownWarriors, leastBodyShare * 100.0f);
    return failures == 0 ? 0 : 1;
}
