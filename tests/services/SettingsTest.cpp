/*
 * Checks how ServicesSettings merges a JSON file, environment variables and defaults, and that
 * keys and secrets stay out of the log. The environment is passed in as a lookup function, so the
 * tests don't touch the real process variables. The second test feeds damaged input at several
 * points of a full start-up, then searches each captured log entry for the values it planted.
 */
#include <map>

#include "ServicesFixture.h"
#include "engine/util/Log.h"
#include "services/ServicesSettings.h"

using Tolvek::ServicesSettings;

namespace {

// Distinctive strings that ordinary log text is unlikely to contain, so a match in the log points
// to a leaked setting.
constexpr const char* kKey = "qzkvwxj";
constexpr const char* kSecret = "S3cr3tS3cr3tS3cr3tS3cr3tS3cr3tAB";
constexpr const char* kTenjin = "TENJINKEYTENJINKEYTENJINKEY12345";
constexpr const char* kEnvSecret = "EnvSecretEnvSecretEnvSecret00001";

// The map is captured by value because the returned lookup outlives the argument. An absent name
// gives nullopt, which stays distinct from a variable set to an empty string.
ServicesSettings::Environment Env(std::map<std::string, std::string> values) {
    return [values](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST_F(ServicesTest, SettingsComeFromTheFileThenTheEnvironment) {
    const auto file = WriteFile("services.json", std::string(R"({"providers": "mock",
        "remoteConfig": {"source": "remote.json", "timeoutMs": 500},
        "product": {"appKeyAndroid": ")") + kKey + R"(", "appSecretAndroid": ")" +
                                                     kSecret + R"(", "appSecretIos": 5}})");
    // The environment wins over the file: the timeout of 500 becomes 250, and the iOS secret, the
    // number 5 in the file, becomes kEnvSecret.
    const auto settings =
        ServicesSettings::Load(file, Env({{"MARCHLINES_APP_SECRET_IOS", kEnvSecret},
                                          {"MARCHLINES_REMOTE_CONFIG_TIMEOUT_MS", "250"}}));
    EXPECT_EQ(settings.providers, Tolvek::ProviderKind::Mock);
    EXPECT_EQ(settings.remoteConfigSource, "remote.json");
    EXPECT_EQ(settings.remoteConfigTimeoutMs, 250);
    EXPECT_EQ(settings.identity.appKeyAndroid, kKey);
    EXPECT_EQ(settings.identity.appSecretAndroid, kSecret);
    EXPECT_EQ(settings.identity.appSecretIos, kEnvSecret);
    // Neither source sets this field, so it keeps its empty default.
    EXPECT_TRUE(settings.identity.appNameChinaIos.empty());

    // An absent file and broken JSON both fall back to defaults, here the Vornik provider and a
    // 3000 ms timeout.
    const auto missing = ServicesSettings::Load(dir_ / "absent.json", Env({}));
    EXPECT_EQ(missing.providers, Tolvek::ProviderKind::Vornik);
    EXPECT_TRUE(missing.identity.appKeyAndroid.empty());
    EXPECT_EQ(ServicesSettings::Parse("{bad", "test").remoteConfigTimeoutMs, 3000);
}

TEST_F(ServicesTest, SecretsNeverReachTheLog) {
    // The capture has to exist before Load, or messages written while parsing the file would be
    // missed.
    Engine::LogCapture log;
    // A settings file with a wrong-typed secret next to good ones, then a full start-up with a
    // damaged remote document.
    const auto file = WriteFile("services.json", std::string(R"({"product": {"appKeyAndroid": ")") +
                                                     kKey + R"(", "appSecretAndroid": ")" +
                                                     kSecret + R"(", "tenjinApiKey": ")" + kTenjin +
                                                     R"(", "appKeyIos": [")" + kSecret + R"("]}})");
    // A secret is also given as the provider name, so a message quoting the unknown value would
    // expose it.
    auto settings =
        ServicesSettings::Load(file, Env({{"MARCHLINES_APP_SECRET_IOS", kEnvSecret},
                                          {"MARCHLINES_SERVICES_PROVIDERS", kEnvSecret}}));
    // The document is an opening brace followed by the secret, so a parse error that echoes its
    // input would be caught.
    settings.remoteConfigSource = WriteFile("remote.json", std::string("{") + kSecret);
    Start(settings);
    ASSERT_TRUE(StepUntilInited());
    // Shows that the key was really loaded, so its absence from the log isn't just the result of a
    // failed parse.
    EXPECT_EQ(settings.identity.appKeyAndroid, kKey);
    // With no entries the loop below would pass without checking anything.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) {
        for (const char* secret : {kKey, kSecret, kTenjin, kEnvSecret})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
}
