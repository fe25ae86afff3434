#pragma once
// Hands the UI to the renderer: every frame the screen-space canvases' draw list becomes overlay
// batches (drawn after all cameras, in canvas order), and the debug GUI's draw data is drawn on top.
// Items that show nothing (every vertex fully transparent, as a touch area is) are left out.
// World-space canvases are projected onto the screen through their camera and drawn over the scene
// (no depth test), with the screen-space ones in canvas order.

#include "engine/render/Overlay.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class UiOverlay : public EngineSystem {
 public:
  // The running engine's bridge, registered with the overlay on first use.
  static UiOverlay& install();

  UiOverlay();
  ~UiOverlay() override;

  void shutdown() override;

  // The canvases' batches of the present frame (what the provider hands over).
  static void collectBatches(std::vector<UiDrawBatch>& batches);

 private:
  Overlay::Token ui_ = 0;
  Overlay::Token imgui_ = 0;
  bool registered_ = false;
};

}  // namespace eng
