#pragma once
// How a paintable texture keeps the states that undo returns to.

namespace sdk::painting {

enum class UndoMode {
  None,             // no undo states are kept
  FullTextureCopy,  // each state is a full copy of the texture's pixels
};

}  // namespace sdk::painting
