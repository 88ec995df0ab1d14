#include "ui/windows/main/MainWindowController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/GameController.h"
#include "game/levels/ILevelInfo.h"
#include "ui/layout/UiLayout.h"
#include "ui/widgets/SimpleButton.h"
#include "ui/windows/base/UiServices.h"

namespace UI {

MainWindowView& MainWindowView::Build(Engine::Resources& resources) {
    UiLayout layout = UiLayout::Build(resources, "MainWindowView");
    auto& view = layout.Root().AddComponent<MainWindowView>();
    view.viewContent.Reset(&layout.Content());
    Engine::GameObject& start = layout.Object("startButton");
    start.AddComponent<ButtonAnimation>();
    view.startButton.Reset(&start.AddComponent<SimpleButton>());
    view.startText.Reset(&layout.Get<Engine::Text>("startText"));
    layout.Content().SetActive(false);
    return view;
}

MainWindowController::MainWindowController(MainWindowView& view, const ScreenContext& context)
    : WindowBaseController(view), view_(view), context_(context) {}

void MainWindowController::Initialize() {
    view_.startButton->Subscribe(
        [this] {
            auto* level = context_.gameController.Level().Value();
            if (level && level->State().Value() == Enums::LevelState::Loaded)
                context_.gameController.StartLevel();
        },
        "ButtonClick", context_.sounds);
}

void MainWindowController::Open() {
    view_.startText->text = UiServices::Text("button_play", true);
    WindowBaseController::Open();
}

}  // namespace UI
