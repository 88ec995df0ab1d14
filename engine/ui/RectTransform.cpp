/*
 * Computes where an element sits on its canvas by climbing the hierarchy twice: once for the
 * layout without scales, once for the scales about each pivot. CanvasRect applies the second
 * result to the first. Nothing is cached, so a change to an ancestor shows in the next call.
 */
#include "engine/ui/RectTransform.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {

RectTransform* RectTransform::ParentRect() const {
    // A canvas is the root of its layout: nothing above it counts.
    if (GetComponent<Canvas>()) return nullptr;
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent()) {
        if (auto* r = o->GetComponent<RectTransform>()) return r;
        if (o->GetComponent<Canvas>()) return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

UiBox RectTransform::ParentLayout() const {
    if (RectTransform* parent = ParentRect()) return parent->LayoutRect();
    if (Canvas* canvas = GetCanvas()) return {glm::vec2(0.0f), canvas->Size()};
    return {glm::vec2(0.0f), Canvas::kReferenceSize};
}

UiBox RectTransform::LayoutRect() const {
    if (auto* canvas = GetComponent<Canvas>()) return {glm::vec2(0.0f), canvas->Size()};
    UiBox parent = ParentLayout();
    glm::vec2 a0 = parent.min + anchorMin * parent.Size();
    glm::vec2 a1 = parent.min + anchorMax * parent.Size();
    // Stretched over a parent 1080 wide with sizeDelta -40, the element is 1040 wide; with a
    // centred pivot it runs from 20 to 1060.
    glm::vec2 size = (a1 - a0) + sizeDelta;
    glm::vec2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition;
    glm::vec2 min = pivotAt - size * pivot;
    return {min, min + size};
}

RectTransform::Affine RectTransform::CanvasAffine() const {
    Affine parent;
    if (RectTransform* p = ParentRect()) parent = p->CanvasAffine();
    glm::vec2 k(GetTransform().LocalScale());
    if (GetComponent<Canvas>()) return parent;  // the canvas itself is never scaled
    UiBox layout = LayoutRect();
    // The offset keeps the pivot in place: with pivot 100 and k = 2 it is -100, so 100 stays at
    // 100 and 110 moves to 120.
    glm::vec2 pivotAt = layout.min + layout.Size() * pivot;
    // p -> parent(pivot + k (p - pivot))
    return {parent.scale * k, parent.Apply(pivotAt * (glm::vec2(1.0f) - k))};
}

UiBox RectTransform::CanvasRect() const {
    UiBox layout = LayoutRect();
    Affine a = CanvasAffine();
    glm::vec2 p0 = a.Apply(layout.min), p1 = a.Apply(layout.max);
    // A negative scale swaps the corners; sorting them keeps min below max, which UiBox::Contains
    // relies on.
    return {glm::min(p0, p1), glm::max(p0, p1)};
}

}  // namespace Engine
