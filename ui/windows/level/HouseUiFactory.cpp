#include "ui/windows/level/HouseUiFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "ui/windows/level/HouseUiView.h"
#include "ui/windows/level/TextOnHouseController.h"
#include "ui/windows/level/WayDot.h"

namespace UI {
namespace {

// Digits at least 3 mm tall on a 6-inch phone at any resolution (see docs/labels.md): the
// canvas is 1080 units across a 64 mm wide screen and a digit is 0.73 em.
constexpr float kLevelTextSize = 70.0f;
const glm::vec4 kOutline{0.05f, 0.05f, 0.08f, 0.9f};

// Adds a named child with a rectangle under parent. Returning the rectangle lets the caller put a
// graphic on the same object.
Engine::RectTransform& Part(Engine::GameObject& parent, const char* name, glm::vec2 position,
                            glm::vec2 size) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &parent);
    auto& r = o.AddComponent<Engine::RectTransform>();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

}  // namespace

void HouseUiFactory::BuildTemplate(Engine::GameObject& root) {
    // The root's pivot is the building's UiPosition: the level text stands on it as on a
    // baseline, dots below, the "+N" above.
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.Anchor({0.0f, 0.0f});
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {240.0f, 160.0f};
    auto& view = root.AddComponent<HouseUiView>();

    const float capCentre = 0.36f * kLevelTextSize;
    // A line of the level's size, not its capitals': a lower box clipped every number.
    Engine::RectTransform& levelRect =
        Part(root, "Level", {0.0f, capCentre}, {200.0f, 1.3f * kLevelTextSize});
    auto& level = levelRect.GetGameObject().AddComponent<Engine::Text>();
    level.fontSize = kLevelTextSize;
    level.shrinkToFit = true;
    level.minFontSize = 0.6f * kLevelTextSize;
    level.outline = kOutline;
    view.level.Reset(&level);

    Engine::RectTransform& iconRect = Part(root, "Icon", {-78.0f, capCentre}, {50.0f, 50.0f});
    auto& icon = iconRect.GetGameObject().AddComponent<Engine::Image>();
    icon.shape = Engine::UiShape::Sword;
    icon.color = {1.0f, 0.95f, 0.8f, 1.0f};
    icon.raycastTarget = false;
    iconRect.GetGameObject().SetActive(false);
    view.houseIcon.Reset(&icon);

    for (int i = 0; i < 3; ++i) {
        // A dark rim behind each dot keeps it apart from a white wall behind it.
        Engine::RectTransform& slot =
            Part(root, ("WayDot" + std::to_string(i)).c_str(),
                 {-30.0f + 30.0f * static_cast<float>(i), -24.0f}, {26.0f, 26.0f});
        auto& rim = slot.GetGameObject().AddComponent<Engine::Image>();
        rim.shape = Engine::UiShape::Circle;
        rim.color = {0.05f, 0.05f, 0.08f, 0.75f};
        rim.raycastTarget = false;
        Engine::RectTransform& dotRect =
            Part(slot.GetGameObject(), "Dot", {0.0f, 0.0f}, {18.0f, 18.0f});
        auto& image = dotRect.GetGameObject().AddComponent<Engine::Image>();
        image.shape = Engine::UiShape::Circle;
        image.raycastTarget = false;
        auto& dot = slot.GetGameObject().AddComponent<WayDot>();
        dot.dot.Reset(&image);
        image.color = dot.defaultColor;
        slot.GetGameObject().SetActive(false);
        view.wayDots.emplace_back(&dot);
    }

    Engine::RectTransform& plusRect = Part(root, "TextOnHouse", {0.0f, 80.0f}, {200.0f, 50.0f});
    auto& plus = plusRect.GetGameObject().AddComponent<Engine::Text>();
    plus.fontSize = 44.0f;
    plus.color = {0.55f, 1.0f, 0.45f, 0.0f};
    plus.outline = kOutline;
    auto& controller = plusRect.GetGameObject().AddComponent<TextOnHouseController>();
    controller.counterText.Reset(&plus);
    view.textOnHouseController.Reset(&controller);
}

void HouseUiFactory::RegisterTemplate(Engine::Resources& resources) {
    resources.RegisterTemplate(kTemplatePath, &HouseUiFactory::BuildTemplate);
}

// The overlay lives in the object tree under parent, so the returned pointer doesn't make the
// caller its owner.
HouseUiView* HouseUiFactory::Create(Game::Houses::Building& house, Engine::Transform& parent) {
    Engine::GameObject* prefab = resources_.LoadTemplate(kTemplatePath);
    if (!prefab) return nullptr;
    Engine::GameObject& copy = Engine::GameObject::Instantiate(*prefab, &parent.GetGameObject());
    auto* view = copy.GetComponent<HouseUiView>();
    if (!view) {
        Engine::Log::Error(std::string(kTemplatePath) + " has no HouseUiView");
        // Without a view nothing could drive this copy, so it is removed instead of being left on
        // the canvas.
        Engine::GameObject::Destroy(copy);
        return nullptr;
    }
    // Binding is done on the copy, so the shared template stays free of any building's
    // subscriptions.
    view->Initialize(house);
    return view;
}

}  // namespace UI
