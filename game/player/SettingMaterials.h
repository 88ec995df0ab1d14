#pragma once

#include "game/levels/MapRecords.h"

namespace Game::Player {

// Material names of one side for one game type, as the map states them.
using SettingMaterials = Levels::SettingMaterials;

}  // namespace Game::Player
