#pragma once
// Drawing after every camera: providers registered here fill UI batches (the UI canvases) or hand
// over Dear ImGui draw data (the debug GUI) each rendered frame. Lower orders draw first, so higher
// orders appear on top; equal orders keep their registration order. Providers belong to the running
// engine's render system.

#include <functional>
#include <vector>

#include "engine/render/UiDrawBatch.h"

struct ImDrawData;

namespace eng {

class Overlay {
 public:
  using Token = int;
  using UiProvider = std::function<void(std::vector<UiDrawBatch>& batches)>;
  // Returns the frame's draw data, or null for nothing to draw.
  using ImGuiProvider = std::function<ImDrawData*()>;

  static Token addProvider(int order, UiProvider provider);
  static Token addImGuiProvider(int order, ImGuiProvider provider);
  // False when no provider has that token.
  static bool removeProvider(Token token);
  // Call before destroying an ImGui context that was drawn through a provider: the renderer keeps
  // its own data inside the context and must take it out first.
  static void releaseImGui();
};

}  // namespace eng
