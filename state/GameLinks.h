#pragma once
// The game's web addresses: its store page (the rating popup) and its privacy policy (the consent
// panel, the settings). Opened with eng::OpenURL, which takes only http(s) links and starts no shell.
namespace GameLinks {
inline constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=com.tiletrio.puzzle";
inline constexpr const char* PRIVACY_POLICY = "https://tiletrio.app/privacy";
} // namespace GameLinks
