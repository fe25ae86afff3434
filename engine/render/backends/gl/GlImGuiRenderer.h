#pragma once
// Draws Dear ImGui draw data with ImGui's own OpenGL 3 renderer. The ImGui context belongs to whoever
// creates it (the debug GUI); the renderer attaches to the current context on the first draw and
// detaches at release while that context still exists.

struct ImDrawData;
struct ImGuiContext;

namespace eng {

class GlImGuiRenderer {
 public:
  GlImGuiRenderer() = default;
  GlImGuiRenderer(const GlImGuiRenderer&) = delete;
  GlImGuiRenderer& operator=(const GlImGuiRenderer&) = delete;
  ~GlImGuiRenderer();

  // Nothing without a current ImGui context.
  void draw(ImDrawData* data);
  void release();

 private:
  ImGuiContext* context_ = nullptr;
};

}  // namespace eng
