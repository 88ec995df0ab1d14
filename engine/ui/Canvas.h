#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class Button;
class Graphic;
class World;
struct RenderFrame;

// The root of a screen-space UI: a rectangle the size of the screen measured in canvas units,
// where the smaller of width / 1080 and height / 1920 sets the units per pixel, so a portrait
// layout on the 1080 x 1920 reference fits any screen and one axis grows on other shapes. It
// paints its hierarchy back to front (a parent under its children, siblings in order), and
// turns the primary pointer into button presses and clicks.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceSize{1080.0f, 1920.0f};

    // Canvases paint in ascending order, and the higher one takes the pointer first.
    int sortingOrder = 0;

    // Canvas size for a screen of that many pixels.
    static glm::vec2 SizeForScreen(int screenWidth, int screenHeight);
    glm::vec2 Size() const;
    // Input's screen pixels (bottom-left origin) to canvas units.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    void Emit(RenderFrame& frame) const;
    // The topmost raycast target under a canvas point whose groups block raycasts, or nullptr.
    Graphic* Raycast(glm::vec2 canvasPoint) const;

    // The enabled canvases of a world, in painting order.
    static std::vector<Canvas*> Enabled(World& world);
    static void EmitAll(World& world, RenderFrame& frame);
    // The topmost raycast target of any canvas under a screen point.
    static Graphic* RaycastAll(World& world, glm::vec2 screenPoint);
    // True while the pointer is over a UI element that takes it (a press there is the UI's,
    // not the scene's), and for the whole of a press that began on one. The game's scene input
    // asks this before acting on a press.
    static bool IsPointerOverUi(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool pressOnUi_ = false;
    Ref<Button> pressed_;
};

}  // namespace Engine
