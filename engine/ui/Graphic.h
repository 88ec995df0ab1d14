#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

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

// Text in the element's rectangle: aligned left, centre or right, the block centred up and down
// on its capitals. One line unless wrap is on (explicit line feeds always break); with
// shrinkToFit the size drops towards minFontSize until the text fits its box. Translations
// run longer than English, so screens turn those on rather than sizing boxes to one language.
// Not a raycast target unless asked.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 48.0f;
    TextAlign alignment = TextAlign::Center;
    glm::vec4 outline{0.0f};
    bool wrap = false;
    bool shrinkToFit = false;
    float minFontSize = 24.0f;
    float lineSpacing = 1.2f;

    // Lines and size as drawn, laid out in the unscaled box (a pop-in does not re-wrap).
    const TextFit& Fit() const;
    // The text overflows its box even after wrapping and shrinking: a clipped label.
    bool Overflows() const { return !Fit().fits; }

    // Where the baseline's anchor goes in a rectangle.
    static glm::vec2 BaselineIn(const UiBox& rect, float fontSize, TextAlign alignment);
    // Width at fontSize; the font is only needed for measuring, the renderer has its own.
    float PreferredWidth(const Font& font) const;
    void Emit(RenderFrame& frame, const glm::vec4& tint) const override;

private:
    struct FitKey {
        std::string text;
        glm::vec2 box{-1.0f};
        TextLayout::Options options;
        const Font* font = nullptr;
        bool Matches(const std::string& t, glm::vec2 b, const TextLayout::Options& o,
                     const Font* f) const {
            return text == t && box == b && font == f && options.fontSize == o.fontSize &&
                   options.wrap == o.wrap && options.shrinkToFit == o.shrinkToFit &&
                   options.minFontSize == o.minFontSize && options.lineSpacing == o.lineSpacing;
        }
    };
    mutable FitKey fitKey_;
    mutable TextFit fit_;
};

}  // namespace Engine
