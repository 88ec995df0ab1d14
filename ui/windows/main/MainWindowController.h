#pragma once

#include "engine/core/Ref.h"
#include "ui/windows/base/ScreenContext.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;

// The screen of a loaded level before it starts. For now only its play button; the coins,
// environments, missions and settings come with the rest of the main screen.
class MainWindowView : public WindowBaseView {
public:
    static MainWindowView& Build(Engine::Resources& resources);
    Engine::Ref<SimpleButton> startButton;
    Engine::Ref<Engine::Text> startText;
};

class MainWindowController : public WindowBaseController {
public:
    MainWindowController(MainWindowView& view, const ScreenContext& context);
    void Initialize() override;
    void Open() override;

private:
    MainWindowView& view_;
    ScreenContext context_;
};

}  // namespace UI
