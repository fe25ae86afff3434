#pragma once
// Where a banner view sits on the screen.

namespace sdk::ads {

enum class AdPosition { Top, Bottom };

}  // namespace sdk::ads
