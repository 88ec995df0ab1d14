/*
 * Checks where the configuration comes from at start-up: a file or HTTP source first, then the
 * last good copy in the preferences, then the built-in defaults. Each test prepares the stored
 * copy and the source, calls Start, steps frames where the answer may take time, and reads Config.
 * The values 4, 9 and 1 for show_inter_after_level tell the three origins apart. The tests also
 * look at the stored copy, which a good document replaces and a refused one must leave alone.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "ServicesFixture.h"
#include "engine/util/Log.h"
#include "services/config/ConfigManager.h"
#include "services/sdk/RemoteConfigFetch.h"

#ifndef __EMSCRIPTEN__
#include <httplib.h>
#endif

using VornikSdk::Vornik;

namespace {

// Sets two keys and leaves the others out, so a test can see both overridden values and defaults
// in one configuration.
constexpr const char* kOverrides =
    R"({"show_inter_after_level": 4, "level_interstitial_delay": 12})";
constexpr const char* kStoredCopy = R"({"show_inter_after_level": 9})";

}  // namespace

TEST_F(ServicesTest, FileOverridesApplyAndBecomeTheLastGoodCopy) {
    Start(WriteFile("remote.json", kOverrides));
    // A file answers at once: no frame has to pass.
    ASSERT_TRUE(Tolvek::TolvekWrapper::IsInited());
    const auto config = Config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->show_inter_after_level, 4);
    EXPECT_EQ(config->level_interstitial_delay, 12);
    // Not in the document, so the default shows through.
    EXPECT_EQ(config->show_rateus_after_level, 3);
    // The kept copy is the text as it was received, character for character, not a rewritten form
    // of the parsed values.
    EXPECT_EQ(prefs_->GetString(Vornik::kLastGoodConfigKey), kOverrides);
}

TEST_F(ServicesTest, UnusableSourcesFallBackToTheLastGoodCopyThenDefaults) {
    struct Case {
        const char* name;
        // A function and not a string, so the file is written when its case runs.
        std::function<std::string()> source;
    };
    const Case cases[] = {
        {"missing file", [this] { return (dir_ / "absent.json").string(); }},
        {"not JSON", [this] { return WriteFile("bad.json", "{oops"); }},
        {"not an object", [this] { return WriteFile("list.json", "[1]"); }},
        {"no source", [] { return std::string(); }},
        {"unknown scheme", [] { return std::string("ftp://example/x"); }},
    };
    // Every source is tried with a kept copy and without one: the expected value is 9 in the first
    // pass and 1 in the second.
    for (const bool stored : {true, false}) {
        for (const auto& c : cases) {
            ResetStatics();
            // Removes the copy an earlier case stored; without this the pass that expects defaults
            // could still find a 9.
            prefs_->DeleteAll();
            if (stored) prefs_->SetString(Vornik::kLastGoodConfigKey, kStoredCopy);
            Start(c.source());
            ASSERT_TRUE(StepUntilInited()) << c.name;
            EXPECT_EQ(Config()->show_inter_after_level, stored ? 9 : 1) << c.name;
            // The kept copy does not name this key, so the default of 30 is expected in both
            // passes.
            EXPECT_EQ(Config()->level_interstitial_delay, 30) << c.name;
            // A failed read never replaces what was kept.
            EXPECT_EQ(prefs_->HasKey(Vornik::kLastGoodConfigKey), stored) << c.name;
            if (stored) {
                EXPECT_EQ(prefs_->GetString(Vornik::kLastGoodConfigKey), kStoredCopy);
            }
        }
    }
}

// Only a document that validates replaces the kept copy; anything else leaves it in charge.
TEST_F(ServicesTest, DocumentsThatDoNotValidateLeaveTheKeptCopy) {
    // Three of these parse as JSON objects and are still refused for their content. The long one
    // is the head of 32 bytes, a full limit of padding and 2 closing bytes, so it is 34 bytes
    // over.
    const std::pair<const char*, std::string> cases[] = {
        {"a wrong type", R"({"show_inter_after_level": "x", "ad_banner_enable": 2})"},
        {"an error answer", R"({"error":"quota exceeded"})"},
        {"no keys", "{}"},
        {"too long", R"({"ad_banner_enable": 2, "pad": ")" +
                         std::string(VornikSdk::RemoteConfigFetch::kMaxBytes, 'x') + "\"}"},
    };
    for (const auto& [name, document] : cases) {
        SCOPED_TRACE(name);
        ResetStatics();
        prefs_->SetString(Vornik::kLastGoodConfigKey, kStoredCopy);
        Engine::LogCapture log;
        Start(WriteFile("refused.json", document));
        ASSERT_TRUE(Tolvek::TolvekWrapper::IsInited());
        EXPECT_EQ(Config()->show_inter_after_level, 9);
        // Two of the documents set this to 2 next to what gets them refused. Staying at 1 shows
        // that a document is taken whole or not at all.
        EXPECT_EQ(Config()->ad_banner_enable, 1);
        EXPECT_EQ(prefs_->GetString(Vornik::kLastGoodConfigKey), kStoredCopy);
        EXPECT_TRUE(log.Contains("Remote configuration", Engine::LogLevel::Warning));
    }
    // A document exactly at the limit is still read.
    ResetStatics();
    const std::string head = R"({"ad_banner_enable": 2, "pad": ")";
    // The padding is what the limit leaves after the head and the 2 closing bytes, so the whole
    // document comes to exactly kMaxBytes.
    const std::string atLimit =
        head + std::string(VornikSdk::RemoteConfigFetch::kMaxBytes - head.size() - 2, 'x') + "\"}";
    ASSERT_EQ(atLimit.size(), VornikSdk::RemoteConfigFetch::kMaxBytes);
    Start(WriteFile("limit.json", atLimit));
    ASSERT_TRUE(Tolvek::TolvekWrapper::IsInited());
    // The kept copy from the loop above has no such key and the default is 1, so a 2 can only have
    // come from the file.
    EXPECT_EQ(Config()->ad_banner_enable, 2);
}

TEST_F(ServicesTest, AStoredCopyThatDoesNotValidateIsDropped) {
    // Well-formed JSON, but with no configuration key in it: a copy has to pass the same test as a
    // fresh document.
    prefs_->SetString(Vornik::kLastGoodConfigKey, R"({"error":"quota exceeded"})");
    Start((dir_ / "absent.json").string());
    ASSERT_TRUE(Tolvek::TolvekWrapper::IsInited());
    EXPECT_EQ(Config()->show_inter_after_level, 1);
    // The copy is erased, not just passed over, so the next start does not meet it again.
    EXPECT_FALSE(prefs_->HasKey(Vornik::kLastGoodConfigKey));
}

TEST_F(ServicesTest, DamagedStoredCopyIsDroppedForTheDefaults) {
    prefs_->SetString(Vornik::kLastGoodConfigKey, "garbage");
    // The file does not exist, which makes the start turn to the stored copy.
    Start((dir_ / "absent.json").string());
    ASSERT_TRUE(Tolvek::TolvekWrapper::IsInited());
    EXPECT_EQ(Config()->show_inter_after_level, 1);
    EXPECT_FALSE(prefs_->HasKey(Vornik::kLastGoodConfigKey));
}

#ifndef __EMSCRIPTEN__

namespace {

// A loopback server on an ephemeral port, serving from its own thread.
class LocalServer {
public:
    explicit LocalServer(std::function<void(const httplib::Request&, httplib::Response&)> handler) {
        server_.Get("/config.json", std::move(handler));
        // Bound before the thread starts, so the port is known and Url() can be used as soon as
        // the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost and the join would hang.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Ends listen_after_bind in the thread; joining first would wait for a loop that nobody
        // had told to end.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path = "/config.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace

TEST_F(ServicesTest, HttpOverridesArriveOverFrames) {
    LocalServer server([](const httplib::Request&, httplib::Response& res) {
        res.set_content(kOverrides, "application/json");
    });
    Start(server.Url());
    // Unlike a file, the answer comes from another thread, so frames have to pass before the
    // start-up completes.
    ASSERT_TRUE(StepUntilInited());
    EXPECT_EQ(Config()->show_inter_after_level, 4);
    EXPECT_EQ(Config()->level_interstitial_delay, 12);
    EXPECT_EQ(prefs_->GetString(Vornik::kLastGoodConfigKey), kOverrides);
}

TEST_F(ServicesTest, HttpFailuresFallBackToTheLastGoodCopy) {
    // Declared before the servers, so it is destroyed after them: their handlers read it through a
    // reference until the threads are joined. Atomic, because the test thread writes it while the
    // server threads read.
    std::atomic<bool> finished{false};
    LocalServer slow([&](const httplib::Request&, httplib::Response& res) {
        // Up to 500 waits of 10 ms, about 5 seconds, which is far beyond the 150 given to Start
        // for this case; the flag ends the wait early.
        for (int i = 0; i < 500 && !finished; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content(kOverrides, "application/json");
    });
    LocalServer missing([](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    LocalServer bad([](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>", "text/html");
    });
    // 50 MB announced, and a chunked body that never ends: both are cut off at the limit.
    LocalServer huge([](const httplib::Request&, httplib::Response& res) {
        // Leading spaces are valid JSON, so this body would be accepted and give 4 if it were read
        // in full. Its size is the one reason to refuse it.
        res.set_content(std::string(50 << 20, ' ') + kOverrides, "application/json");
    });
    LocalServer endless([&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& sink) {
            const std::string chunk = std::string(64 * 1024, ' ');
            // Returning false ends the body. Without the flag it would run for as long as the
            // client kept reading.
            return !finished && sink.write(chunk.data(), chunk.size());
        });
    });
    // A port that had a server a moment ago and has none now.
    std::string closedUrl;
    {
        // Lives for this block alone: its destructor stops the server and frees the port, but the
        // address is kept.
        LocalServer gone([](const httplib::Request&, httplib::Response&) {});
        closedUrl = gone.Url();
    }
    const std::pair<const char*, std::string> cases[] = {
        {"slow server", slow.Url()},     {"status 404", missing.Url()}, {"not JSON", bad.Url()},
        {"nobody listening", closedUrl}, {"too long", huge.Url()},      {"endless", endless.Url()},
    };
    for (const auto& [name, url] : cases) {
        ResetStatics();
        prefs_->SetString(Vornik::kLastGoodConfigKey, kStoredCopy);
        Engine::LogCapture log;
        // Long enough for the cut-offs to be the size limit, not the clock.
        Start(url, url == slow.Url() ? 150 : 5000);
        // The start-up never waits for the network.
        if (url == slow.Url()) {
            EXPECT_FALSE(Tolvek::TolvekWrapper::IsInited());
        }
        ASSERT_TRUE(StepUntilInited()) << name;
        EXPECT_EQ(Config()->show_inter_after_level, 9) << name;
        EXPECT_EQ(prefs_->GetString(Vornik::kLastGoodConfigKey), kStoredCopy) << name;
        if (url == huge.Url() || url == endless.Url()) {
            EXPECT_TRUE(log.Contains("longer than 262144 bytes", Engine::LogLevel::Warning));
        }
        // The failures are worded in two ways: a source that could not be fetched is a warning,
        // and a body that arrived but is no JSON object is an error.
        EXPECT_TRUE(log.Contains("unavailable", Engine::LogLevel::Warning) ||
                    log.Contains("not a JSON object", Engine::LogLevel::Error))
            << name;
    }
    // Set before the servers are destroyed at the end of the test, since their destructors join
    // threads that may still be inside the slow or the endless handler.
    finished = true;
}

#endif
