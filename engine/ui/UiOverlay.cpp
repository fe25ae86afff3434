#include "engine/ui/UiOverlay.h"

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawItem.h"

namespace eng {
namespace {

// The canvases draw first; the debug GUI stays above everything.
constexpr int kUiOrder = 0;
constexpr int kDebugGuiOrder = 1000;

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
  for (const UIDrawItem& item : EventSystem::current().collectDrawList()) {
    if (item.worldSpace || item.mesh.indices.empty()) continue;
    UiDrawBatch batch;
    batch.texture = item.texture.get();
    batch.hasClip = item.clipped;
    batch.clip = item.clipRect;
    batch.vertices.reserve(item.mesh.indices.size());
    for (std::uint32_t index : item.mesh.indices) {
      if (index >= item.mesh.vertices.size()) continue;
      const UIVertex& v = item.mesh.vertices[index];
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
