/*
 * Resolves "View/widget" paths against the world's live canvases and turns a button into a screen
 * point to tap. WidgetTapPoint starts from FindWidget, then checks the button and raycasts at its
 * centre, so a tap is only offered where it would land. Failures come back as an empty result plus
 * text in error, which is left untouched on success.
 */
#include "app/scenario/Widgets.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/layout/UiLayout.h"

namespace Scenario {
namespace {

// Depth-first search in child order, so a match deep in an early branch wins over a shallow one in
// a later branch. Names visited go into seen for the caller's suggestions.
Engine::GameObject* FindIn(Engine::GameObject& root, const std::string& name,
                           std::vector<std::string>& seen) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Engine::GameObject& c = root.Child(i);
        seen.push_back(c.Name());
        if (c.Name() == name) return &c;
        if (Engine::GameObject* f = FindIn(c, name, seen)) return f;
    }
    return nullptr;
}

}  // namespace

std::string WidgetPath(const Engine::GameObject& o) {
    std::string path = o.Name();
    for (const Engine::GameObject* p = o.Parent(); p; p = p->Parent())
        if (p->Name() != "viewContent" && p->Name() != "safe") path = p->Name() + "/" + path;
    return path;
}

Engine::GameObject* FindWidget(Engine::World& world, const std::string& path, std::string& error) {
    const auto slash = path.find('/');
    const std::string view = path.substr(0, slash);
    std::vector<std::string> roots;
    Engine::GameObject* root = nullptr;
    for (Engine::Canvas* c : world.Canvases()) {
        roots.push_back(c->GetGameObject().Name());
        // No break here: with two canvases of one name, the later in the list wins.
        if (c->GetGameObject().Name() == view) root = &c->GetGameObject();
    }
    if (!root) {
        error = "no view \"" + view + "\"";
        auto near = UI::NearNames(view, roots);
        if (!near.empty()) error += " (near: " + near.front() + ")";
        return nullptr;
    }
    if (slash == std::string::npos) return root;
    std::vector<std::string> seen;
    Engine::GameObject* w = root;
    std::string rest = path.substr(slash + 1);
    // Each part is searched below the previous match, without backtracking: "a/b" finds the first
    // a, then looks for b only under it. An empty rest, as in "View/", leaves the root.
    while (w && !rest.empty()) {
        const auto next = rest.find('/');
        w = FindIn(*w, rest.substr(0, next), seen);
        rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    if (!w) {
        error = "no widget \"" + path + "\"";
        auto near = UI::NearNames(path.substr(slash + 1), seen);
        if (!near.empty()) {
            error += " (near:";
            for (auto& n : near) error += " " + view + "/" + n;
            error += ")";
        }
    }
    return w;
}

std::optional<glm::vec2> WidgetTapPoint(Engine::World& world, const std::string& path,
                                        std::string& error) {
    Engine::GameObject* w = FindWidget(world, path, error);
    if (!w) return std::nullopt;
    if (!w->ActiveInHierarchy()) {
        error = path + " is hidden";
        return std::nullopt;
    }
    auto* button = w->GetComponent<Engine::Button>();
    if (!button) {
        error = path + " is not tappable (no button)";
        return std::nullopt;
    }
    if (!button->IsInteractable()) {
        error = path + " is not interactable";
        return std::nullopt;
    }
    const glm::vec2 canvasPoint = button->HitRect().Center();
    Engine::Canvas* canvas = w->GetComponentInParent<Engine::Canvas>();
    // Mapping (1, 1) gives canvas units per pixel, so dividing inverts a pure scale: at 0.5 units
    // per pixel, canvas 100 is pixel 200.
    const glm::vec2 unit = canvas ? canvas->ScreenToCanvas(glm::vec2(1.0f)) : glm::vec2(1.0f);
    const glm::vec2 screen = canvasPoint / unit;
    Engine::Graphic* hit = Engine::Canvas::RaycastAll(world, screen);
    // The top graphic may be a child of the button, such as its label, so any ancestor equal to w
    // counts as a hit.
    for (const Engine::GameObject* o = hit ? &hit->GetGameObject() : nullptr; o; o = o->Parent())
        if (o == w) return screen;
    error = path + " is covered by " + (hit ? WidgetPath(hit->GetGameObject()) : "nothing");
    return std::nullopt;
}

}  // namespace Scenario
