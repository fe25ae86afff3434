#pragma once
// Which of the two on-screen transmitter sticks a scripted stick value belongs to.

namespace eng {

enum class StickSide { Left, Right };

}  // namespace eng
