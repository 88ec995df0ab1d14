#pragma once

#include <string>

namespace Tolvek {

// A localisation key tagged with the type that uses it.
template <class T>
struct LocalizationPlacement {
    std::string value;

    const std::string& GetValue() const { return value; }
    const std::string& ToString() const { return value; }
};

}  // namespace Tolvek
