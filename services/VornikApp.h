#pragma once

#include "services/ServicesSettings.h"

namespace Engine {
class Preferences;
}

namespace Tolvek {

// Static glue between the game and the publisher SDK: holds the product identity and starts
// the SDK with it.
class VornikApp {
public:
    static constexpr bool notificationsEnabled = true;

    // Called by the composition root before the services start. storage keeps the last good
    // remote configuration between runs; it must outlive the services.
    static void Configure(const ServicesSettings& settings, Engine::Preferences* storage);
    static const ProductIdentity& Identity();

    static bool PurchasesEnabled();
    static void SetPurchasesEnabled(bool enabled);

    // Starts the SDK with the Android app key, the attribution key and the remote source.
    static void init();
    // The application is quitting: an ad show still awaited is given up.
    static void OnAppQuit();

    static void Reset();
};

}  // namespace Tolvek
