#pragma once
// The menu's strip of outside links and games-service widgets, along the top edge between the family
// card and the aircraft info panel: the player card (VXMenuButtonSocial: avatar, name, ranked line;
// pressing it signs in, or opens the leaderboards once signed in), the leaderboard button
// (VXSocialButton: flight time and world rank), and the rate, support-mail, privacy-policy and
// more-games links, each opened through the toolkit's link hooks and the system's safe opener.
//
// Every element carries a stable object name (the kMenu* names below) for scripts and tests. The strip
// goes just above the menu's backdrop in drawing order, so the menu's lists and panels cover it when
// they open.

namespace eng {
class RectTransform;
}

namespace content {

inline constexpr const char* kMenuServices = "MenuServices";
inline constexpr const char* kMenuPlayerCard = "MenuButtonSocial";
inline constexpr const char* kMenuLeaderboards = "ButtonLeaderboards";
inline constexpr const char* kMenuRateApp = "ButtonRateApp";
inline constexpr const char* kMenuSupportMail = "ButtonSupportMail";
inline constexpr const char* kMenuPrivacyPolicy = "ButtonPrivacyPolicy";
inline constexpr const char* kMenuMoreGames = "ButtonMoreGames";

// Adds the strip to the menu's canvas (its root RectTransform, 1920 × 1080 reference units).
void buildMenuServices(eng::RectTransform& canvas);

}  // namespace content
