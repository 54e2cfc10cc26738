#pragma once
// Opens a web link in the system browser.
#include <functional>
#include <string>

namespace eng {

// Accepts only http and https links; starts the desktop's opener directly (no shell), or the opener set
// below. True if started.
bool OpenURL(const std::string& url);
// Another way to open a checked link (the browser build opens a tab); empty: the desktop's opener.
// Process-wide.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

} // namespace eng
