#pragma once

#include <string>
#include <vector>

namespace Engine {

// Opens a page address in the system browser: on the desktop by starting xdg-open with a fixed
// argument vector (never a shell, so nothing in the address is interpreted), on the web in a new
// tab. Only http:// and https:// addresses without spaces or control characters are opened;
// false when refused or when the opener could not be started.
bool OpenUrl(const std::string& url);

// Whether OpenUrl would open the address at all.
bool IsOpenableUrl(const std::string& url);
// The argument vector the desktop starts, the address always one argument of its own.
std::vector<std::string> OpenUrlArguments(const std::string& url);

}  // namespace Engine
