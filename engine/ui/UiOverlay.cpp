#include "engine/ui/UiOverlay.h"

#include <algorithm>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawItem.h"

namespace eng {
namespace {

// The canvases draw first; the debug GUI stays above everything.
constexpr int kUiOrder = 0;
constexpr int kDebugGuiOrder = 1000;

// A world-space item's triangles moved onto the screen through its canvas's camera (the main camera
// when the canvas names none); false when there is no camera or a corner lies behind it. The item then
// draws over the 3D scene, as a label placed in the world should.
bool projectToScreen(const UIDrawItem& item, UIMesh& mesh) {
  const Camera* camera = item.canvas ? item.canvas->worldCamera.get() : nullptr;
  if (!camera) camera = Camera::main();
  if (!camera) return false;
  mesh = item.mesh;
  for (UIVertex& v : mesh.vertices) {
    const Vector3 screen = camera->worldToScreenPoint(v.position);
    if (screen.z <= camera->nearClipPlane) return false;
    v.position = Vector3(screen.x, screen.y, 0);
  }
  return true;
}

// Every vertex fully transparent: the item shows nothing (a touch area, a faded-out label), and
// drawing it would only shade pixels for nothing.
bool invisible(const UIMesh& mesh) {
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const UIVertex& v) { return v.color.a <= 0.0f; });
}

}  // namespace

UiOverlay& UiOverlay::install() {
  Engine& e = Engine::current();
  if (auto* s = e.system<UiOverlay>()) return *s;
  return e.addSystem(std::make_unique<UiOverlay>());
}

UiOverlay::UiOverlay() {
  ui_ = Overlay::addProvider(kUiOrder, [](std::vector<UiDrawBatch>& batches) { collectBatches(batches); });
  imgui_ = Overlay::addImGuiProvider(kDebugGuiOrder, []() -> ImDrawData* {
    Engine* e = Engine::tryCurrent();
    DebugGui* gui = e ? e->system<DebugGui>() : nullptr;
    return gui ? gui->drawData() : nullptr;
  });
  registered_ = true;
}

UiOverlay::~UiOverlay() { shutdown(); }

void UiOverlay::shutdown() {
  if (!registered_) return;
  registered_ = false;
  if (Engine::tryCurrent()) {
    Overlay::removeProvider(ui_);
    Overlay::removeProvider(imgui_);
  }
}

void UiOverlay::collectBatches(std::vector<UiDrawBatch>& batches) {
  UIMesh projected;
  for (const UIDrawItem& item : EventSystem::current().collectDrawList()) {
    if (item.mesh.indices.empty() || invisible(item.mesh)) continue;
    if (item.worldSpace && !projectToScreen(item, projected)) continue;
    const UIMesh& mesh = item.worldSpace ? projected : item.mesh;
    UiDrawBatch batch;
    batch.texture = item.texture.get();
    // A clip rectangle is in its canvas's own space, which is not the screen for a world canvas.
    batch.hasClip = item.clipped && !item.worldSpace;
    batch.clip = item.clipRect;
    batch.vertices.reserve(mesh.indices.size());
    for (std::uint32_t index : mesh.indices) {
      if (index >= mesh.vertices.size()) continue;
      const UIVertex& v = mesh.vertices[index];
      batch.vertices.push_back(UiVertex{Vector2(v.position.x, v.position.y), v.uv, v.color.toColor32()});
    }
    // Consecutive items with the same texture and clip draw as one batch.
    if (!batches.empty()) {
      UiDrawBatch& last = batches.back();
      const bool sameClip = last.hasClip == batch.hasClip && (!batch.hasClip || last.clip == batch.clip);
      if (last.texture == batch.texture && sameClip) {
        last.vertices.insert(last.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        continue;
      }
    }
    batches.push_back(std::move(batch));
  }
}

}  // namespace eng
