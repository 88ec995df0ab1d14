/*
 * Applies the run's frame rate and touch options to the world's shared services.
 */
#include "core/ApplicationController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace Core {

void ApplicationController::Initialize() {
    world_.GetTime().SetTargetFrameRate(60);
    world_.GetInput().SetMultiTouchEnabled(false);
}

}  // namespace Core
