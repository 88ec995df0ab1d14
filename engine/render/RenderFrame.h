#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

// One mesh drawn at one place in one colour.
struct MeshInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

// Every instance of one mesh: a backend draws a batch with one instanced call, so the number
// of calls follows the number of kinds of things, not the number of things.
struct MeshBatch {
    int meshId = -1;
    std::vector<MeshInstance> instances;
};

// A dark disc on the ground under a thing: the cheap stand-in for a cast shadow.
struct BlobShadow {
    glm::vec3 position{0.0f};
    float radius = 0.5f;
    float strength = 0.35f;
};

// A flat ribbon through points lying on the ground, with a scrolling stripe pattern.
struct LineRibbon {
    std::vector<glm::vec3> points;
    glm::vec4 color{1.0f};
    float width = 0.35f;
    // Added to the pattern's coordinate along the line (in widths); moves the stripes.
    float textureOffset = 0.0f;
    bool scrolling = true;
    // A trail: plain colour, and from the first point to the last the width grows from
    // tailWidth to width and the alpha from tailAlpha to the colour's.
    bool trail = false;
    float tailWidth = 0.0f;
    float tailAlpha = 0.0f;
};

// One live particle: a camera-facing square.
struct Particle {
    glm::vec3 position{0.0f};
    float size = 0.2f;
    glm::vec4 color{1.0f};
};

// Screen-space layer on the 1080 x 1920 reference canvas; origin bottom-left, y up.
// Rects and texts are drawn in ascending `order` (AddUiRect/AddUiText number them as they come;
// rects pushed directly keep 0 and go first), so a hierarchy paints back to front.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec4 color{1.0f};
    // Region of the UI shape atlas (UiAtlas.h) whose coverage masks the colour; uvMin.x < 0
    // fills the rect plainly.
    glm::vec2 uvMin{-1.0f};
    glm::vec2 uvMax{-1.0f};
    int order = 0;
};

enum class TextAlign { Left, Center, Right };

struct UiText {
    std::string text;          // UTF-8
    glm::vec2 position{0.0f};  // of the baseline's anchor point, canvas units
    float size = 48.0f;        // em height, canvas units
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
    // Drawn behind the text one canvas unit around, for legibility over the scene.
    glm::vec4 outline{0.0f, 0.0f, 0.0f, 0.0f};
    int order = 0;
};

// Everything one frame shows: what the game side fills and a backend draws. Plain data, so
// headless code can build and check it.
struct RenderFrame {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 lightDirection{-0.4f, -1.0f, 0.3f};  // towards which light travels
    glm::vec3 lightColor{0.85f, 0.82f, 0.78f};
    glm::vec3 ambientColor{0.42f, 0.44f, 0.5f};
    glm::vec4 clearColor{0.35f, 0.6f, 0.3f, 1.0f};

    std::vector<MeshBatch> batches;
    std::vector<BlobShadow> shadows;
    std::vector<LineRibbon> lines;
    std::vector<Particle> particles;
    std::vector<UiRect> uiRects;
    std::vector<UiText> uiTexts;

    // Keeps the batches' storage for the next frame.
    void Clear();
    void AddMesh(int meshId, const glm::mat4& model, const glm::vec4& color);
    // Appends with the next paint order, over everything added before.
    void AddUiRect(UiRect rect);
    void AddUiText(UiText text);
    std::size_t InstanceCount() const;
    const MeshBatch* FindBatch(int meshId) const;

private:
    std::vector<int> batchOfMesh_;  // mesh id -> index into batches, -1 when none this frame
    int nextUiOrder_ = 1;
};

}  // namespace Engine
