#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Font;

// Something the UI draws in its element's rectangle. A graphic with raycastTarget takes the
// pointer: presses on it reach the button above it and never the scene behind.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // The element's rectangle as drawn; the whole canvas when the object has no RectTransform.
    UiBox Rect() const;
    // Adds its rects or text to the frame; tint multiplies the colour (groups, button states).
    virtual void Emit(RenderFrame& frame, const glm::vec4& tint) const = 0;
};

// A filled rectangle, or one of the atlas shapes stretched over it. A rounded rect is cut in
// nine so its corners stay round on any size.
class Image : public Graphic {
public:
    UiShape shape = UiShape::Solid;
    // Rounded rect only: corner radius in canvas units.
    float cornerRadius = 24.0f;

    void Emit(RenderFrame& frame, const glm::vec4& tint) const override;
};

// One line of text in the element's rectangle: aligned left, centre or right, centred up and
// down on its capitals. Not a raycast target unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 48.0f;
    TextAlign alignment = TextAlign::Center;
    glm::vec4 outline{0.0f};

    // Where the baseline's anchor goes in a rectangle.
    static glm::vec2 BaselineIn(const UiBox& rect, float fontSize, TextAlign alignment);
    // Width at fontSize; the font is only needed for measuring, the renderer has its own.
    float PreferredWidth(const Font& font) const;
    void Emit(RenderFrame& frame, const glm::vec4& tint) const override;
};

}  // namespace Engine
