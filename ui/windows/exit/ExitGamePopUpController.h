#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "ui/windows/base/WindowBaseController.h"

namespace Engine {
class Resources;
class Text;
}  // namespace Engine

namespace UI {

class SimpleButton;
class WindowCommands;

class ExitGamePopUpView : public WindowBaseView {
public:
    static ExitGamePopUpView& Build(Engine::Resources& resources);

    Engine::Ref<SimpleButton> yesButton;
    Engine::Ref<SimpleButton> noButton;
    Engine::Ref<Engine::GameObject> animContent;
    float duration = 0.25f;
    Engine::Ref<Engine::Text> yesText;
    Engine::Ref<Engine::Text> noText;
    Engine::Ref<Engine::Text> exitText;

    std::function<void()> ExitGameClick;
    std::function<void()> ClosePopUpClick;

    Engine::Task<> OpenAnimation();
    Engine::Task<> CloseAnimation();
    void InitLocalization();
};

// "Leave the game?" on the main screen's back key. "Yes" saves and quits; the composition
// hands in how (the desktop leaves its frame loop).
class ExitGamePopUpController : public WindowBaseController {
public:
    ExitGamePopUpController(ExitGamePopUpView& view, WindowCommands& windowCommands,
                            std::function<void()> quit);

    void Initialize() override;
    void Dispose() override;
    void Open() override;
    Engine::Task<> CloseAsync() override;
    void OnBackKey() override { OnClosePopUpClick(); }

    void OnExitGameClick();
    void OnClosePopUpClick();

private:
    ExitGamePopUpView& exitGameView_;
    WindowCommands& windowCommands_;
    std::function<void()> quit_;
};

}  // namespace UI
