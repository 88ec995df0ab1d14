#include "services/InitProviderMock.h"

namespace Tolvek {

void InitProviderMock::Init() {
    CreateManagers();
    if (OnInited().HasObservers()) OnInited().OnNext();
}

}  // namespace Tolvek
