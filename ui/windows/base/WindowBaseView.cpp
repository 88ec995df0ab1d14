/*
 * Shows and hides a screen by switching only its content object, so the root that carries this
 * component is left as it is. A view without content counts as closed.
 */
#include "ui/windows/base/WindowBaseView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace UI {

void WindowBaseView::Open() {
    if (destroyed_) return;
    if (Engine::GameObject* content = viewContent.Get()) content->SetActive(true);
}

void WindowBaseView::Close() {
    if (destroyed_) return;
    if (Engine::GameObject* content = viewContent.Get()) content->SetActive(false);
}

bool WindowBaseView::IsOpen() const {
    Engine::GameObject* content = viewContent.Get();
    return !destroyed_ && content && content->ActiveSelf();
}

Engine::Canvas* WindowBaseView::ViewCanvas() const {
    return GetGameObject().GetComponentInParent<Engine::Canvas>();
}

}  // namespace UI
