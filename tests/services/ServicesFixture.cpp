/*
 * Pauses for five milliseconds, except under Emscripten, and fetches the current config, giving
 * null while no config manager exists yet.
 */
#include "ServicesFixture.h"

#include <chrono>
#include <thread>

#include "services/config/ConfigManager.h"

void ServicesTest::SleepBriefly() {
#ifndef __EMSCRIPTEN__
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
#endif
}

std::shared_ptr<Tolvek::VornikGameConfig> ServicesTest::Config() const {
    auto manager = Tolvek::TolvekWrapper::ConfigManager();
    if (!manager) return nullptr;
    return manager->GetConfig();
}
