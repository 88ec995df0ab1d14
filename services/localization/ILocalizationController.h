#pragma once

#include <string>
#include <string_view>

namespace Tolvek {

// Source of the texts on screen, looked up by key.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;
    virtual void Init() = 0;
    // val1…val5 are optional substitution texts (empty when unused).
    virtual std::string GetLocalizedString(std::string_view key, std::string_view val1,
                                           std::string_view val2, std::string_view val3,
                                           std::string_view val4, std::string_view val5) = 0;
};

}  // namespace Tolvek
