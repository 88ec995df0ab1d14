#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "game/levels/ChangedConstants.h"

namespace ProgressTest {

// Runs a callback in its Update, to change values in the middle of a frame.
class UpdateHook : public Engine::Component {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

// A preference store in memory, a world and the game's ChangedConstants on it.
class ProgressFixture : public ::testing::Test {
protected:
    void SetUp() override { Other::ChangedConstants::ResetStatics(); }
    void TearDown() override {
        world.reset();
        Other::ChangedConstants::ResetStatics();
    }

    // Starts the store from what a previous run left: a store text, or nothing.
    void OpenStore(std::optional<std::string> text = std::nullopt) {
        auto memory = text ? std::make_unique<Engine::MemoryPreferencesStorage>(*text)
                           : std::make_unique<Engine::MemoryPreferencesStorage>();
        storage = memory.get();
        prefs.emplace(std::move(memory));
    }
    // A store text holding the given values.
    static std::string StoreText(const std::function<void(Engine::Preferences&)>& fill) {
        Engine::Preferences p(std::make_unique<Engine::MemoryPreferencesStorage>());
        fill(p);
        return p.Serialize();
    }
    // What a fresh run would read from storage now, as if the game had been killed.
    Engine::Preferences Durable() const {
        const auto& text = storage->Text();
        return Engine::Preferences(text ? std::make_unique<Engine::MemoryPreferencesStorage>(*text)
                                        : std::make_unique<Engine::MemoryPreferencesStorage>());
    }

    // The texts of every backup under "<prefix>-…", oldest first.
    static std::vector<std::string> Backups(const Engine::Preferences& p, std::string_view prefix) {
        std::vector<std::string> texts;
        for (const auto& key : p.KeysWithPrefix(std::string(prefix) + "-"))
            texts.push_back(p.GetString(key));
        return texts;
    }

    Other::ChangedConstants& AddConstants(Other::ChangedConstants::SettingDefaults defaults = {}) {
        if (!world) world = std::make_unique<Engine::World>();
        auto& object = world->CreateGameObject("ChangedConstants");
        auto& constants = object.AddComponent<Other::ChangedConstants>();
        constants.Construct(*prefs, std::move(defaults));
        return constants;
    }
    void StepFrame() { world->Step(1.0 / 60.0); }

    Engine::MemoryPreferencesStorage* storage = nullptr;
    std::optional<Engine::Preferences> prefs;  // outlives the world
    std::unique_ptr<Engine::World> world;
};

}  // namespace ProgressTest
