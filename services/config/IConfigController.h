#pragma once

#include <memory>

namespace Tolvek {

// Source of the remote configuration record.
template <class TConfig>
class IConfigController {
public:
    virtual ~IConfigController() = default;
    virtual void Init() = 0;
    // Never null once Init has run.
    virtual std::shared_ptr<TConfig> GetConfig() = 0;
};

}  // namespace Tolvek
