/*
 * Builds a canvas holding a safe-area object, a band inside it and the text inside the band, then
 * hides them at the first pointer press.
 */
#include "ui/notice/StartNoticeBand.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/layout/SafeAreaRect.h"

namespace UI {
namespace {

// Reuses a RectTransform the object already has, so a second one is not added.
Engine::RectTransform& Rect(Engine::GameObject& o) {
    auto* r = o.GetComponent<Engine::RectTransform>();
    return r ? *r : o.AddComponent<Engine::RectTransform>();
}

}  // namespace

StartNoticeBand* StartNoticeBand::Create(const std::string& text) {
    if (text.empty()) return nullptr;
    Engine::GameObject& root = Engine::GameObject::Create("StartNotice");
    root.AddComponent<Engine::Canvas>().sortingOrder = kSortingOrder;
    Engine::GameObject& safe = Engine::GameObject::Create("safe", &root);
    Rect(safe).Stretch();
    safe.AddComponent<SafeAreaRect>();

    Engine::GameObject& band = Engine::GameObject::Create("band", &safe);
    auto& br = Rect(band);
    // Anchored along the top edge of the safe area: the band starts 230 units below it, is 130
    // high, and the -60 leaves 30 free on either side.
    br.anchorMin = {0.0f, 1.0f};
    br.anchorMax = {1.0f, 1.0f};
    br.pivot = {0.5f, 1.0f};
    br.anchoredPosition = {0.0f, -230.0f};
    br.sizeDelta = {-60.0f, 130.0f};
    auto& bi = band.AddComponent<Engine::Image>();
    bi.shape = Engine::UiShape::RoundedRect;
    bi.color = {0.12f, 0.1f, 0.1f, 0.85f};
    bi.raycastTarget = false;

    Engine::GameObject& label = Engine::GameObject::Create("noticeText", &band);
    auto& lr = Rect(label);
    lr.Stretch();
    lr.sizeDelta = {-60.0f, -20.0f};
    auto& t = label.AddComponent<Engine::Text>();
    t.text = text;
    t.fontSize = 46.0f;
    t.minFontSize = 24.0f;
    t.shrinkToFit = true;
    t.wrap = true;
    t.color = {1.0f, 0.86f, 0.55f, 1.0f};
    t.raycastTarget = false;
    // Sits on the root, not on the band, so hiding the band does not switch off the object that
    // carries this component.
    return &root.AddComponent<StartNoticeBand>();
}

// Child 0 is "safe", so the band and its label disappear with it.
void StartNoticeBand::Update() {
    // The band goes, the canvas stays: a finder of the notice sees it hidden, not gone.
    if (GetWorld().GetInput().GetPointerDown() && GetGameObject().ChildCount() > 0)
        GetGameObject().Child(0).SetActive(false);
}

}  // namespace UI
