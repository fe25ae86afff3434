#pragma once
// What an animation does when its time runs past the clip's end.

namespace eng {

enum class WrapMode {
  Default,       // the clip's own mode (for a clip: the player's mode)
  Once,          // stops at the end and rewinds to the start
  Loop,          // starts over
  PingPong,      // runs back and forth
  ClampForever,  // holds the last pose and keeps playing
};

}  // namespace eng
