#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class Text;
class RectTransform;
}  // namespace Engine
namespace Game::Houses {
class Building;
class House;
}  // namespace Game::Houses

namespace UI {

class TextOnHouseController;
class WayDot;

// The overlay of one building on the level screen: its level, an icon for special houses and
// resources, one dot per way slot of a house, and the "+N" of resource gains. It sits where the
// building's UiPosition projects and follows it when the building moves its anchor.
class HouseUiView : public Engine::Component {
public:
    // --- authored (the template's parts)
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Image> houseIcon;
    Engine::Ref<TextOnHouseController> textOnHouseController;
    std::vector<Engine::Ref<WayDot>> wayDots;
    // How much the level text swells when it changes.
    float punchScale = 0.25f;
    float punchDuration = 0.25f;

    void Initialize(Game::Houses::Building& house);
    // At each opening of the level screen (not a return from an ad break): a resource at
    // level 0 keeps no overlay.
    void CheckResourceLevelValue();
    void UpdatePosition();
    // Only the placement, without the punch: for a screen that changed size.
    void PlaceAtBuilding();

    Game::Houses::Building* GetBuilding() const { return building_.Get(); }
    bool IsInitComplete() const { return isInitComplete_; }

protected:
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    void CheckIfIsTutor(bool isTutor);
    void BindLevelText();
    void InitHouseUi();
    void InitTowerUi();
    void InitResourceUi();
    void InitFortessUi();
    void DisableUi();
    void UpdateAvailableWays(int count);
    void UpdateFreeWays(int count);
    void OnHouseLevelChangedFromResource(int amount);
    void PunchLevelText();

    Engine::Ref<Game::Houses::Building> building_;
    Engine::Ref<Game::Houses::House> selectableHouse_;
    bool isInitComplete_ = false;
    bool levelTextBound_ = false;
    Engine::Tween punch_;
    Engine::CompositeDisposable subscriptions_;
};

}  // namespace UI
