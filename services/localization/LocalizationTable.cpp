/*
 * Turns lines of "key = text" into a map and answers lookups in it. Load reads a whole file and
 * hands it to Parse, which cuts off one line at a time, trims it, splits it and stores the
 * unescaped text. Problems in the input are logged and skipped, so a caller gets a table in either
 * case, possibly an empty one.
 */
#include "services/localization/LocalizationTable.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "engine/util/Log.h"

namespace Tolvek {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Lines are split at '\n' only, so a file with Windows line ends leaves a '\r' at the end of
    // each line, which would otherwise become part of the text.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string Unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash before another character, or at the very end, stays as it is. Skipping both
        // characters of a pair keeps an escaped backslash followed by n from turning into a line
        // break.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
            out.push_back(s[i + 1] == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

LocalizationTable LocalizationTable::Parse(std::string_view text, std::string_view source) {
    LocalizationTable table;
    // A byte-order mark from an editor is not part of the first key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // The last line may have no newline. Then end is npos, end + 1 would wrap to 0, and the
        // loop would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::size_t eq = line.find('=');
        std::string_view key = eq == std::string_view::npos ? "" : Trim(line.substr(0, eq));
        if (key.empty()) {
            Engine::Log::Warning(
                fmt::format("{} line {}: expected \"key = text\"", source, lineNumber));
            continue;
        }
        // Only the first '=' splits the line: "a = b = c" stores "b = c" under "a".
        table.texts_[std::string(key)] = Unescape(Trim(line.substr(eq + 1)));
    }
    return table;
}

LocalizationTable LocalizationTable::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Engine::Log::Warning("Localisation: cannot read " + file.string());
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, file.string());
}

std::filesystem::path LocalizationTable::EnglishPath() {
    return Engine::Resources::DefaultRoot() / "localization" / "en.txt";
}

std::optional<std::string> LocalizationTable::Find(std::string_view key) const {
    if (auto it = texts_.find(std::string(key)); it != texts_.end()) return it->second;
    return std::nullopt;
}

}  // namespace Tolvek
