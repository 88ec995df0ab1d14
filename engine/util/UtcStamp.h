#pragma once

#include <string>

namespace Engine {

// The current UTC time as "20261223T071500Z": sortable, and safe in file names.
std::string UtcStamp();

}  // namespace Engine
