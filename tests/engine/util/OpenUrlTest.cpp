/*
 * Checks which addresses may be opened and how the launch command is built, one table row at a
 * time.
 */
#include <gtest/gtest.h>

#include "engine/util/OpenUrl.h"

namespace {

TEST(OpenUrl, OnlyPlainWebAddressesAndAlwaysAsOneArgument) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.org/terms", true},
        {"http://127.0.0.1:8080/privacy?x=1&y=$(rm -rf ~)", false},  // a space: refused
        {"https://example.org/a;b|c&d$(e)`f`", true},  // shell characters mean nothing here
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-https://example.org", false},
        {"https://example.org/\nsecond", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::IsOpenableUrl(c.url), c.openable) << c.url;
        // Built for refused addresses too: the argument list does no filtering, and characters
        // such as ; or | stay inside the single second argument.
        EXPECT_EQ(Engine::OpenUrlArguments(c.url), (std::vector<std::string>{"xdg-open", c.url}));
    }
    EXPECT_FALSE(Engine::OpenUrl("file:///etc/passwd"));
}

}  // namespace
