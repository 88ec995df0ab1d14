/*
 * Paints the enabled canvases and routes the primary pointer to their buttons. Painting and hit
 * testing share one walk, so what is drawn last is hit first. The world's canvas list, kept by
 * OnEnable and OnDisable, ties them together: Enabled sorts a copy, EmitAll goes through it
 * forwards and RaycastAll backwards. Update raycasts across the whole list, but a canvas acts only
 * on a hit of its own, and the press it claims lasts until the release or until it is disabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Viewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Depth first in paint order, carrying the groups' state down; a canvas nested in another is
// its own root and is skipped.
void Walk(const GameObject& object, GroupState state, bool root,
          const std::function<void(const GameObject&, const GroupState&)>& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (!root && object.GetComponent<Canvas>()) return;
    // state is this call's own copy, so a group reaches its object and everything below but not
    // the siblings; nested alphas of 0.5 and 0.5 give 0.25.
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>())
        if (g->IsActiveAndEnabled()) state = state.Under(*g);
    visit(object, state);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Walk(object.Child(i), state, false, visit);
}

}  // namespace

GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled()) state = state.Under(*g);
        // Tested after the object's groups, so a group on the canvas's own object still counts, as
        // it does in Walk.
        if (o->GetComponent<Canvas>()) break;
    }
    return state;
}

glm::vec2 Canvas::SizeForScreen(int screenWidth, int screenHeight) {
    float scale = CanvasScale(screenWidth, screenHeight);
    // Written as a negation so that NaN falls back too, along with zero and negative scales,
    // before the division.
    if (!(scale > 0.0f)) return kReferenceSize;
    return {static_cast<float>(screenWidth) / scale, static_cast<float>(screenHeight) / scale};
}

glm::vec2 Canvas::Size() const {
    const Input& input = GetWorld().GetInput();
    return SizeForScreen(input.ScreenWidth(), input.ScreenHeight());
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    const Input& input = GetWorld().GetInput();
    float scale = CanvasScale(input.ScreenWidth(), input.ScreenHeight());
    return scale > 0.0f ? screenPoint / scale : screenPoint;
}

void Canvas::Emit(RenderFrame& frame) const {
    Walk(GetGameObject(), {}, true, [&](const GameObject& o, const GroupState& state) {
        const Button* button = o.GetComponent<Button>();
        glm::vec4 tint(1.0f, 1.0f, 1.0f, state.alpha);
        if (button && button->IsActiveAndEnabled()) {
            // Pressed wins over disabled, and it replaces the colour share while keeping the
            // groups' alpha.
            if (button->IsPressed())
                tint = glm::vec4(glm::vec3(button->pressedShade), tint.w);
            else if (!button->IsInteractable())
                tint.w *= button->disabledAlpha;
        }
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->IsActiveAndEnabled()) g->Emit(frame, tint);
    });
}

Graphic* Canvas::Raycast(glm::vec2 canvasPoint) const {
    Graphic* top = nullptr;
    Walk(GetGameObject(), {}, true, [&](const GameObject& o, const GroupState& state) {
        if (!state.blocksRaycasts) return;
        // A small button still takes a finger-sized tap around it.
        const Button* button = o.GetComponent<Button>();
        bool onButton =
            button && button->IsActiveAndEnabled() && button->HitRect().Contains(canvasPoint);
        // Later visits paint over earlier ones, so the last match has to overwrite top; returning
        // at the first would pick the bottom one.
        for (Graphic* g : o.GetComponents<Graphic>())
            if (g->raycastTarget && g->IsActiveAndEnabled() &&
                (onButton || g->Rect().Contains(canvasPoint)))
                top = g;
    });
    return top;
}

std::vector<Canvas*> Canvas::Enabled(World& world) {
    // Oldest first, the order ties keep.
    std::vector<Canvas*> out = world.Canvases();
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void Canvas::EmitAll(World& world, RenderFrame& frame) {
    for (Canvas* c : Enabled(world)) c->Emit(frame);
}

Graphic* Canvas::RaycastAll(World& world, glm::vec2 screenPoint) {
    std::vector<Canvas*> canvases = Enabled(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = (*it)->Raycast((*it)->ScreenToCanvas(screenPoint))) return g;
    return nullptr;
}

bool Canvas::IsPointerOverUi(World& world) {
    // A press that began on the UI keeps answering true after the pointer slides off, so the
    // raycast alone is not enough.
    for (Canvas* c : world.Canvases())
        if (c->pressOnUi_) return true;
    return RaycastAll(world, world.GetInput().PointerPosition()) != nullptr;
}

void Canvas::OnEnable() {
    GetWorld().Canvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(GetWorld().Canvases(), this);
    // Forgetting the press here keeps IsPointerOverUi from staying true and a later release from
    // clicking.
    pressOnUi_ = false;
    pressed_.Reset();
}

void Canvas::Update() {
    const Input& input = GetWorld().GetInput();
    glm::vec2 screen = input.PointerPosition();
    auto buttonUnder = [&]() -> Button* {
        Graphic* g = RaycastAll(GetWorld(), screen);
        if (!g || g->GetGameObject().GetComponentInParent<Canvas>() != this) return nullptr;
        return g->GetGameObject().GetComponentInParent<Button>();
    };
    if (input.GetPointerDown()) {
        Graphic* g = RaycastAll(GetWorld(), screen);
        pressOnUi_ = g && g->GetGameObject().GetComponentInParent<Canvas>() == this;
        pressed_.Reset();
        if (Button* b = pressOnUi_ ? buttonUnder() : nullptr; b && b->IsInteractable()) {
            b->PointerDown();
            pressed_.Reset(b);
        }
    }
    // Handled after the press, so a tap that goes down and up within one frame still clicks. The
    // button hears of the release even when the pointer is elsewhere, because PointerUp also
    // clears its pressed state.
    if (input.GetPointerUp()) {
        if (Button* b = pressed_.Get()) b->PointerUp(buttonUnder() == b);
        pressed_.Reset();
        pressOnUi_ = false;
    }
}

}  // namespace Engine
