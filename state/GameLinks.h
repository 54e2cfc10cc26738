#pragma once
// The game's web addresses: its store page (the rating popup) and its privacy policy (the consent
// panel, the settings). Opened with eng::OpenURL, which takes only http(s) links and starts no shell.
#include <string>

namespace GameLinks {
inline constexpr const char* STORE_PAGE = "https://play.google.com/store/apps/details?id=com.tiletrio.puzzle";

// The privacy policy, one address for every screen: "privacyPolicyUrl" of the advert settings file
// (Ads/ads.json, read at start by AdsSettings::LoadFile), this default until it is read.
inline constexpr const char* DEFAULT_PRIVACY_POLICY = "https://tiletrio.example.org/privacy";
const std::string& PrivacyPolicy();
void SetPrivacyPolicy(const std::string& url);
} // namespace GameLinks
