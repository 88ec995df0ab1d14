#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "services/TolvekWrapper.h"
#include "services/VornikApp.h"
#include "services/sdk/Vornik.h"

// A fresh world, an in-memory preference store and the services' statics back at "not started".
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest()
        : prefs_(std::make_unique<Engine::Preferences>(
              std::make_unique<Engine::MemoryPreferencesStorage>())) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "marchlines-services-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~ServicesTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // As a new process: what a test runs after this starts from nothing.
    static void ResetStatics() { Engine::ProcessState::ResetAll(); }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // Configures the services with a remote source and starts them on the Vornik initializer.
    void Start(const std::string& source, int timeoutMs = 2000,
               Tolvek::ProviderKind kind = Tolvek::ProviderKind::Vornik) {
        Tolvek::ServicesSettings settings;
        settings.providers = kind;
        settings.remoteConfigSource = source;
        settings.remoteConfigTimeoutMs = timeoutMs;
        Start(settings);
    }
    void Start(const Tolvek::ServicesSettings& settings) {
        // Settings and provider kind are set before Init, so start-up begins with both in place.
        Tolvek::VornikApp::Configure(settings, prefs_.get());
        Tolvek::TolvekWrapper::SetProviderKind(settings.providers);
        Tolvek::TolvekWrapper::Init();
    }

    // Steps frames until the services report ready; false if they never do within the bound.
    bool StepUntilInited(int maxFrames = 2000) {
        // Services that are already ready return true without a step. The default bound of 2000
        // frames at 1/60 s is about 33 s of world time.
        for (int i = 0; i < maxFrames && !Tolvek::TolvekWrapper::IsInited(); ++i) {
            world_.Step(1.0 / 60.0);
            if (!Tolvek::TolvekWrapper::IsInited()) SleepBriefly();
        }
        return Tolvek::TolvekWrapper::IsInited();
    }

    static void SleepBriefly();

    std::shared_ptr<Tolvek::VornikGameConfig> Config() const;

    Engine::World world_;
    std::unique_ptr<Engine::Preferences> prefs_;
    std::filesystem::path dir_;
};
