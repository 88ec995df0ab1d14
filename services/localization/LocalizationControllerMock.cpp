/*
 * Answers each lookup with the key and ignores the five substitution texts, so lookups work even
 * before Init, which only builds a record of default settings.
 */
#include "services/localization/LocalizationControllerMock.h"

namespace Tolvek {

void LocalizationControllerMock::Init() {
    tolvekGameConfig_ = std::make_shared<TolvekGameConfig>();
}

std::string LocalizationControllerMock::GetLocalizedString(std::string_view key, std::string_view,
                                                           std::string_view, std::string_view,
                                                           std::string_view, std::string_view) {
    return std::string(key);
}

}  // namespace Tolvek
