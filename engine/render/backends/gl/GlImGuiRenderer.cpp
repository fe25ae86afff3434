#include "engine/render/backends/gl/GlImGuiRenderer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/core/Log.h"

namespace eng {

GlImGuiRenderer::~GlImGuiRenderer() { release(); }

void GlImGuiRenderer::draw(ImDrawData* data) {
  ImGuiContext* current = ImGui::GetCurrentContext();
  if (!current || !data) return;
  if (context_ != current) {
    release();
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
      log::error("Dear ImGui: the OpenGL 3 renderer does not start");
      return;
    }
    context_ = current;
  }
  // Creates the font texture the first time; ImGui keeps its own GL state aside while drawing.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

void GlImGuiRenderer::release() {
  if (context_ && ImGui::GetCurrentContext() == context_) ImGui_ImplOpenGL3_Shutdown();
  context_ = nullptr;
}

}  // namespace eng
