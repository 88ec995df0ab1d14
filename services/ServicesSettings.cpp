/*
 * Builds the start-up settings in layers: defaults, then the JSON file, then environment
 * variables, so the later source wins. Load runs this sequence, and a rejected value leaves what
 * the earlier layer gave. Both sources share one table of product fields and one parser for the
 * provider kind.
 */
#include "services/ServicesSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/util/Log.h"

namespace Tolvek {
namespace {

using Json = nlohmann::json;

// Ties a JSON key and an environment variable to the string they fill. The pointer to member lets
// one loop write any of the fields.
struct ProductField {
    const char* key;
    const char* environment;
    std::string ProductIdentity::*member;
};

// A new product field needs a row here as well as its member; without the row neither source can
// set it.
const ProductField kProductFields[] = {
    {"appKeyAndroid", "MARCHLINES_APP_KEY_ANDROID", &ProductIdentity::appKeyAndroid},
    {"appKeyIos", "MARCHLINES_APP_KEY_IOS", &ProductIdentity::appKeyIos},
    {"appSecretAndroid", "MARCHLINES_APP_SECRET_ANDROID", &ProductIdentity::appSecretAndroid},
    {"appSecretIos", "MARCHLINES_APP_SECRET_IOS", &ProductIdentity::appSecretIos},
    {"appNameIos", "MARCHLINES_APP_NAME_IOS", &ProductIdentity::appNameIos},
    {"appBundleIos", "MARCHLINES_APP_BUNDLE_IOS", &ProductIdentity::appBundleIos},
    {"appNameChinaIos", "MARCHLINES_APP_NAME_CHINA_IOS", &ProductIdentity::appNameChinaIos},
    {"appBundleChinaIos", "MARCHLINES_APP_BUNDLE_CHINA_IOS", &ProductIdentity::appBundleChinaIos},
    {"promoKeyIos", "MARCHLINES_PROMO_KEY_IOS", &ProductIdentity::promoKeyIos},
    {"tenjinApiKey", "MARCHLINES_TENJIN_API_KEY", &ProductIdentity::tenjinApiKey},
};

// Matches exactly, including case, so "Mock" gives nullopt and the caller keeps its current kind.
std::optional<ProviderKind> ParseKind(std::string_view text) {
    if (text == "vornik") return ProviderKind::Vornik;
    if (text == "mock") return ProviderKind::Mock;
    return std::nullopt;
}

// Takes the field's name but not its value, which keeps keys and secrets out of the log.
void Skip(std::string_view origin, std::string_view field, std::string_view expected) {
    Engine::Log::Warning(fmt::format("Services settings {}: \"{}\" is not {}; it is ignored",
                                     origin, field, expected));
}

}  // namespace

std::optional<std::string> ServicesSettings::ProcessEnvironment(const char* name) {
    // Copies the text at once, because the pointer from getenv may be invalidated by a later
    // change to the environment.
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

ServicesSettings ServicesSettings::Parse(std::string_view json, std::string_view origin) {
    ServicesSettings settings;
    // The last argument turns off exceptions, so malformed text yields a discarded value that the
    // next line tests.
    const Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Error(
            fmt::format("Services settings {} are not a JSON object; using the defaults", origin));
        return settings;
    }
    if (const auto it = doc.find("providers"); it != doc.end()) {
        const auto kind = it->is_string() ? ParseKind(it->get<std::string>()) : std::nullopt;
        if (kind)
            settings.providers = *kind;
        else
            Skip(origin, "providers", "\"vornik\" or \"mock\"");
    }
    if (const auto rc = doc.find("remoteConfig"); rc != doc.end()) {
        if (!rc->is_object()) {
            Skip(origin, "remoteConfig", "an object");
        } else {
            if (const auto it = rc->find("source"); it != rc->end()) {
                if (it->is_string())
                    settings.remoteConfigSource = it->get<std::string>();
                else
                    Skip(origin, "remoteConfig.source", "a string");
            }
            if (const auto it = rc->find("timeoutMs"); it != rc->end()) {
                // The range is tested as 64-bit before narrowing to int, so a large number cannot
                // wrap into range. 60000 is accepted, while 60001, 0 and 3000.0 are skipped.
                if (it->is_number_integer() && it->get<int64_t>() > 0 &&
                    it->get<int64_t>() <= 60000)
                    settings.remoteConfigTimeoutMs = it->get<int>();
                else
                    Skip(origin, "remoteConfig.timeoutMs", "a whole number of 1 to 60000");
            }
        }
    }
    if (const auto product = doc.find("product"); product != doc.end()) {
        if (!product->is_object()) {
            Skip(origin, "product", "an object");
        } else {
            for (const auto& field : kProductFields) {
                const auto it = product->find(field.key);
                // An absent key is normal and is passed over without a warning; only a wrong type
                // is reported.
                if (it == product->end()) continue;
                if (it->is_string())
                    settings.identity.*field.member = it->get<std::string>();
                else
                    Skip(origin, fmt::format("product.{}", field.key), "a string");
            }
        }
    }
    return settings;
}

void ServicesSettings::ApplyEnvironment(const Environment& environment) {
    // An empty function cannot be called, and is taken as having no overrides.
    if (!environment) return;
    if (auto value = environment("MARCHLINES_SERVICES_PROVIDERS")) {
        if (auto kind = ParseKind(*value))
            providers = *kind;
        else
            Skip("environment", "MARCHLINES_SERVICES_PROVIDERS", "\"vornik\" or \"mock\"");
    }
    // Any text is accepted here, since the source is a free-form string; only a missing variable
    // keeps the file's value.
    if (auto value = environment("MARCHLINES_REMOTE_CONFIG")) remoteConfigSource = *value;
    if (auto value = environment("MARCHLINES_REMOTE_CONFIG_TIMEOUT_MS")) {
        int ms = 0;
        const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), ms);
        // from_chars stops at the first character it cannot use, so the end test rejects "3000ms".
        // A number too large for int sets the error instead.
        if (error == std::errc() && end == value->data() + value->size() && ms > 0 && ms <= 60000)
            remoteConfigTimeoutMs = ms;
        else
            Skip("environment", "MARCHLINES_REMOTE_CONFIG_TIMEOUT_MS",
                 "a whole number of 1 to 60000");
    }
    for (const auto& field : kProductFields)
        if (auto value = environment(field.environment)) identity.*field.member = std::move(*value);
}

ServicesSettings ServicesSettings::Load(const std::optional<std::filesystem::path>& file,
                                        const Environment& environment) {
    ServicesSettings settings;
    if (file) {
        // Binary mode hands the bytes to the parser without newline translation.
        std::ifstream in(*file, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            // Replaces the whole object, which still holds only defaults at this point.
            settings = Parse(text.str(), file->string());
        } else {
            Engine::Log::Info(
                fmt::format("No services settings at {}; using the defaults", file->string()));
        }
    }
    // Runs whether or not a file was read, so the environment alone can configure the services.
    settings.ApplyEnvironment(environment);
    return settings;
}

}  // namespace Tolvek
