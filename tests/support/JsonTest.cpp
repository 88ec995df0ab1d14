/*
 * Tests how JSON text is read into structs through from_json functions that take one field at a
 * time with ReadField. Missing and null fields keep the struct's defaults, present ones replace
 * them, and unreadable text comes back as an error message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/other/Json.h"

namespace {

namespace Wrappers = Tolvek::Json::Wrappers;

struct Reward {
    int coins = 5;
    int bombs = 1;
};

struct Entry : Wrappers::IJsonSerializable {
    std::string levelId = "default";
    int weight = 3;
    Reward reward{50, 2};  // a default that differs from Reward's own
    std::vector<int> tags{1, 2};
};

// The JSON library finds this overload through the argument's type, so it must stay in the same
// namespace as Reward.
void from_json(const nlohmann::json& j, Reward& r) {
    Wrappers::ReadField(j, "coins", r.coins);
    Wrappers::ReadField(j, "bombs", r.bombs);
}

void from_json(const nlohmann::json& j, Entry& e) {
    Wrappers::ReadField(j, "levelId", e.levelId);
    Wrappers::ReadField(j, "weight", e.weight);
    Wrappers::ReadField(j, "reward", e.reward);
    Wrappers::ReadField(j, "tags", e.tags);
}

TEST(JsonFromJson, NullsAndMissingKeysKeepDefaults) {
    // Covers a null, a present value, an unknown key and two missing fields in one text.
    auto entry = Wrappers::FromJson<Entry>(R"({"levelId":null,"weight":7,"extra":true})");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->levelId, "default");
    EXPECT_EQ(entry->weight, 7);
    EXPECT_EQ(entry->reward.coins, 50);
    EXPECT_EQ(entry->tags, (std::vector<int>{1, 2}));

    // A bare null is valid input and gives an Entry with all its defaults, not a failure.
    auto fromNull = Wrappers::FromJson<Entry>("null");
    ASSERT_TRUE(fromNull);
    EXPECT_EQ(fromNull->weight, 3);
}

TEST(JsonFromJson, ObjectAndListFieldsAreReplacedNotMerged) {
    auto entry = Wrappers::FromJson<Entry>(R"({"reward":{"bombs":9},"tags":[7]})");
    ASSERT_TRUE(entry);
    // Built fresh from Reward's own defaults: coins is 5, not the 50 the field held.
    EXPECT_EQ(entry->reward.coins, 5);
    EXPECT_EQ(entry->reward.bombs, 9);
    EXPECT_EQ(entry->tags, std::vector<int>{7});

    // Each element starts from Entry's defaults, so the null weight in the second one reads as 3.
    auto list = Wrappers::FromJson<std::vector<Entry>>(R"([{"levelId":"L1"},{"weight":null}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].levelId, "L1");
    EXPECT_EQ((*list)[1].weight, 3);
}

TEST(JsonFromJson, UnreadableTextIsReportedNotThrown) {
    // Empty text, a cut-off object, a text where a number belongs and a list where an object
    // belongs. An exception that got out of FromJson would fail the test.
    const char* texts[] = {"", "{", R"({"weight":"heavy"})", R"({"reward":[1,2]})"};
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(Wrappers::FromJson<Entry>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
