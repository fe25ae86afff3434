#pragma once
// Whether the app is in front of the player.

namespace sdk::ads {

enum class AppState { Foreground, Background };

}  // namespace sdk::ads
