#pragma once
// The immediate-mode debug GUI (Dear ImGui) of the frame loop. It owns the ImGui context of the
// running engine; every frame, in the render step, it starts an ImGui frame at the screen's size with
// the mouse from the engine's input, runs the registered windows and finishes the frame. Drawing
// ImGui's draw data is the renderer's: it reads drawData() or listens through onDrawData; headless,
// nothing draws it.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/EngineSystem.h"

struct ImGuiContext;
struct ImDrawData;

namespace eng {

class DebugGui : public EngineSystem {
 public:
  DebugGui();
  ~DebugGui() override;
  DebugGui(const DebugGui&) = delete;
  DebugGui& operator=(const DebugGui&) = delete;

  // The running engine's debug GUI, created on first use.
  static DebugGui& current();

  // A window drawn every frame while the GUI is visible; `draw` makes the ImGui calls of its contents
  // (the window's Begin/End are done here). A second window of the same name replaces the first.
  static void addWindow(std::string name, std::function<void()> draw);
  static bool removeWindow(std::string_view name);
  bool hasWindow(std::string_view name) const { return windows_.find(name) != windows_.end(); }

  // Hidden windows are not run; the frame still is.
  bool visible = true;
  // Whether ImGui wants the mouse this frame (a window is under it), so game code can ignore it.
  bool wantsMouse() const;

  // The last finished frame's draw data; null before the first frame and while no frame is built
  // (no window registered and no onDrawData hook: there is nothing to draw then).
  ImDrawData* drawData() const;
  // Called after every frame with its draw data (the renderer's hook).
  std::function<void(ImDrawData&)> onDrawData;
  long frameCount() const { return frames_; }

  void render() override;
  void shutdown() override;

 private:
  ImGuiContext* context_ = nullptr;
  std::map<std::string, std::function<void()>, std::less<>> windows_;
  long frames_ = 0;
  bool idle_ = false;  // the present frame was not built
};

}  // namespace eng
