#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tolvek {

// One language's texts by key, read from "key = text" lines: '#' starts a comment line, blank
// lines are skipped, "\n" in a text is a line break and "\\" a backslash. A line without '='
// or with an empty key is skipped with a warning naming its line; a key given twice keeps the
// later text. Bad input never throws.
class LocalizationTable {
public:
    static LocalizationTable Parse(std::string_view text, std::string_view source = "table");
    // Empty (and logged) when the file cannot be read.
    static LocalizationTable Load(const std::filesystem::path& file);
    // The shipped English table under the assets root.
    static std::filesystem::path EnglishPath();

    std::optional<std::string> Find(std::string_view key) const;
    std::size_t Size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace Tolvek
