#pragma once
// Opens a web link in the system browser.
#include <string>

namespace eng {

// Accepts only http and https links; starts the desktop's opener directly (no shell). True if started.
bool OpenURL(const std::string& url);

} // namespace eng
