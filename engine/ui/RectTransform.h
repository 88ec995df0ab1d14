#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Engine {

class Canvas;

// A rectangle on the UI canvas, in canvas units with the origin bottom-left and y up.
struct UiBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Edges included: a tap on a button's border is on the button.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Placement of a UI element inside its parent's rectangle (the canvas's for a top element):
// the anchors pick a point or a box of the parent by fractions, the pivot is the element's own
// point that anchoredPosition moves from there, and sizeDelta is the size beyond the anchor
// box (the whole size when both anchors coincide). The object's local scale (x, y) scales the
// element and its children about its pivot, so pop-in and punch tweens work on UI too.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // Both anchors at one point of the parent (0..1 each way).
    RectTransform& Anchor(glm::vec2 point) {
        anchorMin = anchorMax = point;
        return *this;
    }
    // Anchors on the parent's corners: the element follows the parent's size, inset by
    // sizeDelta (negative insets).
    RectTransform& Stretch() {
        anchorMin = glm::vec2(0.0f);
        anchorMax = glm::vec2(1.0f);
        sizeDelta = glm::vec2(0.0f);
        return *this;
    }

    // Where the layout puts it, scales left out.
    UiBox LayoutRect() const;
    // Where it is drawn and hit: scales of it and its ancestors applied.
    UiBox CanvasRect() const;
    // The nearest RectTransform above, or nullptr under the canvas itself.
    RectTransform* ParentRect() const;
    // The canvas this element belongs to, or nullptr.
    Canvas* GetCanvas() const;

private:
    struct Affine {
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
        glm::vec2 Apply(glm::vec2 p) const { return offset + scale * p; }
    };
    Affine CanvasAffine() const;
    UiBox ParentLayout() const;
};

}  // namespace Engine
