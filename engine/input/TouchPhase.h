#pragma once
// The stage of one touch within the frame it is read in.

namespace eng {

enum class TouchPhase {
  Began,       // the finger touched down this frame
  Moved,       // it moved this frame
  Stationary,  // it is down and did not move this frame
  Ended,       // it was lifted this frame; the touch is gone next frame
  Canceled,    // the platform took it away (a gesture, a lost window); gone next frame
};

}  // namespace eng
