#pragma once
// Routes pointers to UI elements, and lists what the canvases draw. One per engine, created with the
// first canvas (after the input system, so that each frame it reads that frame's input).
//
// Every frame (pollEvents) the canvases take the present screen size, then the frame's pointer
// changes are replayed in order, per pointer id:
//   down  enter/exit as the element under the pointer changes; pointer-down to the element under it
//         (or the nearest parent with a handler), which becomes the pressed element; the nearest drag
//         handler becomes the drag target and gets initialize-potential-drag
//   move  enter/exit and pointer-move to the hovered elements; once the pointer moved the drag
//         threshold from the press, begin-drag then drag to the drag target, wherever the pointer
//         is; a drag taken by another element than the pressed one releases the press (no click)
//   up    pointer-up to the pressed element, wherever the pointer is; click when it is still the
//         click handler under the pointer; end-drag to the drag target; a finger then exits
// The mouse wheel scrolls the element under the mouse.
//
// Hit order: topmost canvas layer first (see Canvas), inside a layer later graphics first. A graphic
// is hit when it is a raycast target, the point lies in its rectangle and inside the RectMask2D
// above it, and no canvas group above it turns raycasts off. World-space canvases are not hit.

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/input/PointerInput.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIDrawItem.h"

namespace eng {

class Canvas;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas of the graphic's layer
  int sortingOrder = 0;
  int depth = 0;             // draw index inside the layer (higher is on top)
};

class EventSystem : public EngineSystem {
 public:
  EventSystem();
  ~EventSystem() override;

  // The running engine's event system, created (after the input system) on first use.
  static EventSystem& current();
  static EventSystem* tryCurrent();

  // Pixels a press must move before it becomes a drag.
  float pixelDragThreshold = 10;

  void registerCanvas(Canvas& canvas);
  void unregisterCanvas(Canvas& canvas);
  // Every root screen-space canvas takes the present screen size and scale factor.
  void updateCanvases();

  // Everything under a screen point, topmost first.
  std::vector<RaycastResult> raycastAll(Vector2 screenPoint);
  // The topmost element under a screen point; null when none.
  GameObject* raycast(Vector2 screenPoint);

  // The draw lists of every canvas (or of one canvas's layers) in draw order.
  std::vector<UIDrawItem> collectDrawList(const Canvas* only = nullptr);

  // Screen position of the centre of the first active element (creation order) with that object
  // name on a screen-space canvas.
  std::optional<Vector2> locateElement(std::string_view objectName);

  // One pointer change (pollEvents replays the frame's; tests may call it directly).
  void processPointer(const PointerInput& input);
  // The element a pointer pressed, and the one it is over; null when none.
  GameObject* pressedObject(int pointerId) const;
  GameObject* hoveredObject(int pointerId) const;
  bool isPointerOverGameObject(int pointerId = 0) const { return hoveredObject(pointerId) != nullptr; }

  void pollEvents() override;
  void render() override { updateCanvases(); }
  void shutdown() override;

 private:
  struct Layer {
    Canvas* canvas = nullptr;
    int order = 0;
    std::vector<Graphic*> graphics;
  };
  struct PointerState {
    PointerEventData data;
    Ref<GameObject> enter;
    Ref<GameObject> press;
    Ref<GameObject> rawPress;
    Ref<GameObject> drag;
    Ref<GameObject> lastClicked;
    std::vector<Ref<GameObject>> hovered;
    bool pressed = false;
    bool isMouse = false;
  };

  std::vector<Layer> buildLayers(const Canvas* only);
  void collectLayer(GameObject& object, std::vector<Layer>& layers, std::size_t layer);
  void refresh(PointerState& s);
  void enterAndExit(PointerState& s, GameObject* newEnter);
  void press(PointerState& s, GameObject* current);
  void move(PointerState& s);
  void release(PointerState& s, GameObject* current);
  void scroll(Vector2 delta);

  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerState> pointers_;
};

}  // namespace eng
