#pragma once

#include "engine/core/Component.h"
#include "game/Enums.h"

namespace Game::Houses {

// An obstacle that lets one warrior type through.
class CheckObstacleWay : public Engine::Component {
public:
    Enums::WarriorType typeToIgnore = Enums::WarriorType::Default;
    bool CheckIfWasIgnored(Enums::WarriorType curType) const { return curType == typeToIgnore; }
};

}  // namespace Game::Houses
