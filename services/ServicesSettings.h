#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvek {

// Which providers answer the services: the publisher SDK's, or the stand-alone ones.
enum class ProviderKind { Vornik, Mock };

// Product configuration read by the SDK. Supplied at start-up, never written in code and never
// logged.
struct ProductIdentity {
    std::string appKeyAndroid;
    std::string appKeyIos;
    std::string appSecretAndroid;
    std::string appSecretIos;
    std::string appNameIos;
    std::string appBundleIos;
    std::string appNameChinaIos;
    std::string appBundleChinaIos;
    std::string promoKeyIos;
    std::string tenjinApiKey;
};

// Start-up settings of the services. Read from a small JSON file:
//   {"providers": "vornik" | "mock",
//    "remoteConfig": {"source": "<file path or http:// address>", "timeoutMs": 3000},
//    "product": {"appKeyAndroid": "…", "appSecretAndroid": "…", …}}
// then overridden by the environment: MARCHLINES_SERVICES_PROVIDERS, MARCHLINES_REMOTE_CONFIG,
// MARCHLINES_REMOTE_CONFIG_TIMEOUT_MS and MARCHLINES_<FIELD> for each product field in upper
// snake case (MARCHLINES_APP_KEY_ANDROID, MARCHLINES_TENJIN_API_KEY, …).
struct ServicesSettings {
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    ProviderKind providers = ProviderKind::Vornik;
    // The ads' own provider when it differs: a browser has the SDK stand-in's remote
    // configuration but no SDK ads, so it shows the test ads.
    std::optional<ProviderKind> adsProvider;
    std::string remoteConfigSource;
    int remoteConfigTimeoutMs = 3000;
    ProductIdentity identity;

    // A missing file leaves the defaults; a damaged one, or a field of the wrong type, is
    // logged (by field name only) and skipped.
    static ServicesSettings Load(const std::optional<std::filesystem::path>& file,
                                 const Environment& environment = ProcessEnvironment);
    static ServicesSettings Parse(std::string_view json, std::string_view origin);
    void ApplyEnvironment(const Environment& environment);

    static std::optional<std::string> ProcessEnvironment(const char* name);
};

}  // namespace Tolvek
