#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
class GameObject;
}  // namespace Engine

namespace UI {

class UiLayout;

// The visible side of a screen: a component on the screen's root object, whose content
// object is shown while the screen is open. Once the object is destroyed (scene teardown),
// opening and closing do nothing, so late flows never touch freed content.
class WindowBaseView : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> viewContent;

    virtual void Open();
    virtual void Close();
    bool Destroyed() const { return destroyed_; }
    bool IsOpen() const;

    // The canvas the view paints on; the window manager orders popups with it.
    Engine::Canvas* ViewCanvas() const;

protected:
    void OnDestroy() override { destroyed_ = true; }

private:
    bool destroyed_ = false;
};

}  // namespace UI
