#include "engine/ui/DebugGui.h"

#include "engine/render/Overlay.h"

#include <imgui.h>

#include <memory>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

// Keeps the previous ImGui context current again on leaving a scope, so two engines in one process
// (tests) never draw into each other's context.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(context); }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  ImGuiContext* previous_;
};

}  // namespace

DebugGui::DebugGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  io.LogFilename = nullptr;
  unsigned char* pixels = nullptr;
  int w = 0;
  int h = 0;
  // The renderer uploads the font texture later; ImGui only needs the atlas built to start a frame.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  ImGui::SetCurrentContext(previous);
}

DebugGui::~DebugGui() {
  if (context_) ImGui::DestroyContext(context_);
}

DebugGui& DebugGui::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<DebugGui>()) return *s;
  return e.addSystem(std::make_unique<DebugGui>());
}

void DebugGui::addWindow(std::string name, std::function<void()> draw) { current().windows_[std::move(name)] = std::move(draw); }

bool DebugGui::removeWindow(std::string_view name) {
  DebugGui& gui = current();
  auto it = gui.windows_.find(name);
  if (it == gui.windows_.end()) return false;
  gui.windows_.erase(it);
  return true;
}

bool DebugGui::wantsMouse() const {
  if (!context_) return false;
  ContextScope scope(context_);
  return ImGui::GetIO().WantCaptureMouse;
}

ImDrawData* DebugGui::drawData() const {
  if (!context_ || frames_ == 0 || idle_) return nullptr;
  ContextScope scope(context_);
  return ImGui::GetDrawData();
}

void DebugGui::render() {
  if (!context_) return;
  idle_ = windows_.empty() && !onDrawData;
  if (idle_) {
    ++frames_;
    return;
  }
  ContextScope scope(context_);
  ImGuiIO& io = ImGui::GetIO();
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  io.DisplaySize = ImVec2(w, h);
  const float dt = Time::unscaledDeltaTime();
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  if (auto* input = Engine::current().system<InputSystem>()) {
    const Vector2 mouse = input->mousePosition();
    io.MousePos = ImVec2(mouse.x, h - mouse.y);  // ImGui's y runs down
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = input->mouseButton(b);
    io.MouseWheel += input->mouseScrollDelta().y;
    io.MouseWheelH += input->mouseScrollDelta().x;
  }

  ImGui::NewFrame();
  if (visible) {
    for (auto& [name, draw] : windows_) {
      if (ImGui::Begin(name.c_str())) {
        guarded([&] { return "DebugGui window '" + name + "'"; }, draw);
      }
      ImGui::End();
    }
  }
  ImGui::Render();
  ++frames_;
  if (onDrawData)
    if (ImDrawData* data = ImGui::GetDrawData()) onDrawData(*data);
}

void DebugGui::shutdown() {
  windows_.clear();
  // The renderer keeps its own data inside the ImGui context; it lets go before the context dies.
  Overlay::releaseImGui();
}

}  // namespace eng
