/*
 * Hands the key and the five substitution texts to the SDK in the same order and returns its text
 * unchanged.
 */
#include "services/localization/LocalizationControllerVornik.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

std::string LocalizationControllerVornik::GetLocalizedString(
    std::string_view key, std::string_view val1, std::string_view val2, std::string_view val3,
    std::string_view val4, std::string_view val5) {
    return VornikSdk::Vornik::getLocalizedString(key, val1, val2, val3, val4, val5);
}

}  // namespace Tolvek
