/*
 * Turns a frame's pointer and wheel input into handler calls on scene objects, and flattens the
 * canvases into sorted layers of graphics. Drawing and hit testing both start from buildLayers:
 * the draw list reads the layers forwards and raycastAll backwards, so what is drawn last is hit
 * first. processPointer raycasts once per input and hands the result to enterAndExit and to press,
 * move or release, which share one PointerState per pointer id. That state holds Refs because
 * handlers may destroy objects between events; refresh copies them into the event data and has to
 * follow changes to the entered, pressed or dragged object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerMoveHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollHandler.h"

namespace eng {

namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Handler interfaces do not derive from Component, so they are found by a dynamic_cast across the
// component's bases. A disabled handler does not count, which lets the search go on to a parent.
template <class H>
bool hasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The object itself or the nearest parent with an active handler of that kind.
template <class H>
GameObject* handlerObject(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (hasHandler<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Calls `method` on every active handler of that kind on the object; true when there was one.
template <class H>
bool execute(GameObject* object, PointerEventData& data, void (H::*method)(PointerEventData&), const char* what) {
  if (!object) return false;
  // A handler may add or destroy components, so the calls run over Refs taken beforehand. A
  // component destroyed on the way reads as null and is skipped; one added on the way waits for
  // the next event.
  std::vector<Ref<Component>> snapshot;
  for (const auto& c : object->components()) snapshot.emplace_back(c.get());
  bool handled = false;
  for (const Ref<Component>& ref : snapshot) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    H* handler = dynamic_cast<H*>(c);
    if (!handler) continue;
    handled = true;
    guarded(*c, what, [&] { (handler->*method)(data); });
  }
  return handled;
}

// Finds the nearest object with such a handler and calls that object alone; the event does not
// travel on to further parents. The object is returned so that press() can record it as the
// pressed element.
template <class H>
GameObject* executeHierarchy(GameObject* object, PointerEventData& data, void (H::*method)(PointerEventData&),
                             const char* what) {
  GameObject* target = handlerObject<H>(object);
  if (target) execute<H>(target, data, method, what);
  return target;
}

bool isAncestorOrSelf(const GameObject& ancestor, const GameObject& object) {
  return object.transform().isChildOf(ancestor.transform());
}

}  // namespace

EventSystem::EventSystem() {
  // The hook captures this, so shutdown() clears it before the event system goes away.
  Input::system().uiElementLocator = [this](std::string_view name) { return locateElement(name); };
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<EventSystem>()) return *s;
  Input::system();  // input first, so the event system sees each frame's input
  return e.addSystem(std::make_unique<EventSystem>());
}

EventSystem* EventSystem::tryCurrent() {
  Engine* e = Engine::tryCurrent();
  return e ? e->system<EventSystem>() : nullptr;
}

void EventSystem::shutdown() {
  if (Engine* e = Engine::tryCurrent())
    if (auto* input = e->system<InputSystem>()) input->uiElementLocator = nullptr;
  pointers_.clear();
}

// ---- canvases ----

void EventSystem::registerCanvas(Canvas& canvas) {
  for (const Ref<Canvas>& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(canvas);
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void EventSystem::updateCanvases() {
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  // The loop runs over a copy, which stays valid if a layout update makes a canvas register or
  // unregister and so changes canvases_.
  const std::vector<Ref<Canvas>> snapshot = canvases_;
  for (const Ref<Canvas>& ref : snapshot)
    if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) c->updateScreenLayout();
}

// Visits a parent before its children and children in sibling order, so graphics land in their
// layer in draw order. The layer is passed as an index because push_back may move the vector's
// elements. It is also passed by value: a canvas that overrides sorting redirects its own subtree,
// while its siblings stay in the caller's layer.
void EventSystem::collectLayer(GameObject& object, std::vector<Layer>& layers, std::size_t layer) {
  if (!object.activeInHierarchy() || object.isBeingDestroyed()) return;
  for (Canvas* c : object.getComponents<Canvas>()) {
    // The walk begins on the root's own object, whose canvas already has a layer; without this
    // test a root that overrides sorting would open a second one.
    if (c == layers[layer].canvas) break;
    if (!c->isActiveAndEnabled()) return;  // a disabled canvas hides everything under it
    if (c->overrideSorting()) {
      layers.push_back(Layer{c, c->sortingOrder(), {}});
      layer = layers.size() - 1;
    }
    break;
  }
  for (const auto& comp : object.components())
    if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled()) layers[layer].graphics.push_back(g);
  for (std::size_t i = 0; i < object.transform().childCount(); ++i)
    collectLayer(object.transform().child(i).gameObject(), layers, layer);
}

std::vector<EventSystem::Layer> EventSystem::buildLayers(const Canvas* only) {
  std::vector<Canvas*> roots;
  if (only) {
    // A canvas asked for by the caller is taken as a starting point even if it is not a root;
    // nested canvases that override sorting still get their own layers.
    if (only->isActiveAndEnabled()) roots.push_back(const_cast<Canvas*>(only));
  } else {
    for (const Ref<Canvas>& ref : canvases_)
      if (Canvas* c = ref.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Together with the stable sort below, this makes layers of equal order follow the canvases'
    // instance ids rather than the order of registration.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->instanceId() < b->instanceId(); });
  }
  std::vector<Layer> layers;
  for (Canvas* root : roots) {
    layers.push_back(Layer{root, root->renderOrder(), {}});
    collectLayer(root->gameObject(), layers, layers.size() - 1);
  }
  // Nested layers compete with other roots here. Root A (order 0) with a nested canvas N (order
  // 10) and root B (order 5) are collected as A, N, B and sorted to A, B, N, so N is drawn above
  // B.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
  return layers;
}

std::vector<UIDrawItem> EventSystem::collectDrawList(const Canvas* only) {
  std::vector<UIDrawItem> items;
  for (const Layer& layer : buildLayers(only)) {
    for (Graphic* g : layer.graphics) {
      UIDrawItem item = g->buildDrawItem();
      if (item.mesh.indices.empty()) continue;
      item.canvas = layer.canvas;
      item.sortingOrder = layer.order;
      if (g->maskable()) item.clipped = RectMask2D::clipFor(g->gameObject(), item.clipRect);
      items.push_back(std::move(item));
    }
  }
  return items;
}

// ---- hits ----

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 point) {
  std::vector<RaycastResult> hits;
  const std::vector<Layer> layers = buildLayers(nullptr);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (!layer->canvas->isScreenSpace()) continue;
    // The test comes before the decrement, so the unsigned index never wraps inside the loop:
    // three graphics are visited as 2, 1, 0, and an empty layer is skipped.
    for (std::size_t i = layer->graphics.size(); i-- > 0;) {
      Graphic* g = layer->graphics[i];
      if (!g->raycastTarget()) continue;
      if (!RectTransformUtility::rectangleContainsScreenPoint(g->rectTransform(), point)) continue;
      Rect clip;
      // A graphic reaching beyond its mask can be hit only in the part that the mask leaves
      // visible.
      if (g->maskable() && RectMask2D::clipFor(g->gameObject(), clip) && !clip.contains(point)) continue;
      if (!CanvasGroup::allowsRaycasts(g->gameObject())) continue;
      if (!g->raycast(point)) continue;
      hits.push_back(RaycastResult{&g->gameObject(), g, layer->canvas, layer->order, static_cast<int>(i)});
    }
  }
  return hits;
}

GameObject* EventSystem::raycast(Vector2 point) {
  auto hits = raycastAll(point);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

std::optional<Vector2> EventSystem::locateElement(std::string_view name) {
  // Screen sizes are applied first, so the position found fits the present screen even when this
  // is called before the frame's pollEvents.
  updateCanvases();
  for (RectTransform* rt : findObjectsOfType<RectTransform>()) {
    if (rt->gameObject().name() != name) continue;
    // Shown: under a canvas, with every canvas above it enabled.
    const Canvas* canvas = nullptr;
    bool shown = true;
    for (const Transform* t = rt; t; t = t->parent())
      for (Canvas* c : t->gameObject().getComponents<Canvas>()) {
        // The first canvas met on the way up is the nearest one, and it decides whether the
        // element is in screen space; the walk still goes to the top, since a disabled canvas
        // anywhere above hides the element.
        if (!canvas) canvas = c;
        shown = shown && c->isActiveAndEnabled();
      }
    if (!canvas || !shown || !canvas->isScreenSpace()) continue;
    const auto corners = rt->worldCorners();
    // The midpoint of two opposite corners is the centre, also for a rotated rectangle: (100, 50)
    // and (300, 150) give (200, 100).
    return Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
  }
  return std::nullopt;
}

// ---- pointers ----

GameObject* EventSystem::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.press.get();
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.enter.get();
}

// Handlers get plain pointers, which do not notice a destroyed object; copying from the Refs again
// turns such pointers into null.
void EventSystem::refresh(PointerState& s) {
  s.data.pointerEnter = s.enter.get();
  s.data.pointerPress = s.press.get();
  s.data.rawPointerPress = s.rawPress.get();
  s.data.pointerDrag = s.drag.get();
}

void EventSystem::enterAndExit(PointerState& s, GameObject* newEnter) {
  // s.enter also reads as null when the entered object was destroyed. Its surviving parents then
  // get their exits here, and the code below enters the new element's whole chain afresh.
  if (!newEnter || !s.enter) {
    const std::vector<Ref<GameObject>> hovered = std::move(s.hovered);
    s.hovered.clear();
    for (const Ref<GameObject>& h : hovered)
      execute<PointerExitHandler>(h.get(), s.data, &PointerExitHandler::onPointerExit, "onPointerExit");
    if (!newEnter) {
      s.enter.reset();
      refresh(s);
      return;
    }
  }
  if (s.enter.get() == newEnter) return;

  // Exits from the old element up to the first parent the two share, enters down to the new one.
  GameObject* common = nullptr;
  // With A and B under Panel, going from A to B exits A and enters B, and Panel hears nothing.
  // Going from A to Panel makes Panel the common object, so A exits and nothing is entered.
  for (Transform* t = s.enter ? &s.enter->transform() : nullptr; t && !common; t = t->parent())
    if (isAncestorOrSelf(t->gameObject(), *newEnter)) common = &t->gameObject();
  if (GameObject* old = s.enter.get()) {
    for (Transform* t = &old->transform(); t && &t->gameObject() != common; t = t->parent()) {
      GameObject* leaving = &t->gameObject();
      execute<PointerExitHandler>(leaving, s.data, &PointerExitHandler::onPointerExit, "onPointerExit");
      std::erase_if(s.hovered, [&](const Ref<GameObject>& h) { return !h || h.get() == leaving; });
    }
  }
  s.enter = Ref<GameObject>(newEnter);
  refresh(s);
  for (Transform* t = &newEnter->transform(); t && &t->gameObject() != common; t = t->parent()) {
    execute<PointerEnterHandler>(&t->gameObject(), s.data, &PointerEnterHandler::onPointerEnter, "onPointerEnter");
    s.hovered.emplace_back(t->gameObject());
  }
}

void EventSystem::press(PointerState& s, GameObject* current) {
  s.data.eligibleForClick = true;
  s.data.delta = {};
  s.data.dragging = false;
  // Reset before the handlers run, because an initialize-potential-drag handler may set it to
  // false so that the next move starts the drag at once.
  s.data.useDragThreshold = true;
  s.data.pressPosition = s.data.position;
  GameObject* pressed = executeHierarchy<PointerDownHandler>(current, s.data, &PointerDownHandler::onPointerDown,
                                                             "onPointerDown");
  // An element that handles clicks but not pointer-down can still become the pressed one, which
  // release() needs for a click.
  if (!pressed) pressed = handlerObject<PointerClickHandler>(current);
  const float now = Time::unscaledTime();
  // clickTime still holds the previous press, and lastClicked is set only by a completed click.
  // Clicks on one element pressed at 1.0 s, 1.2 s and 1.6 s count 1, 2 and 1, the last gap being
  // 0.4 s.
  if (pressed && pressed == s.lastClicked.get() && now - s.data.clickTime < kDoubleClickSeconds)
    ++s.data.clickCount;
  else
    s.data.clickCount = 1;
  s.data.clickTime = now;
  s.press = Ref<GameObject>(pressed);
  s.rawPress = Ref<GameObject>(current);
  s.drag = Ref<GameObject>(handlerObject<DragHandler>(current));
  s.pressed = true;
  refresh(s);
  if (s.drag)
    execute<InitializePotentialDragHandler>(s.drag.get(), s.data, &InitializePotentialDragHandler::onInitializePotentialDrag,
                                            "onInitializePotentialDrag");
}

void EventSystem::move(PointerState& s) {
  const std::vector<Ref<GameObject>> hovered = s.hovered;
  for (const Ref<GameObject>& h : hovered)
    execute<PointerMoveHandler>(h.get(), s.data, &PointerMoveHandler::onPointerMove, "onPointerMove");
  if (!s.pressed || !s.drag) return;
  if (!s.data.dragging) {
    const float threshold = pixelDragThreshold;
    // Compares squared lengths: with the default threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag, while (6, 7) gives 85 and does not.
    const bool far = !s.data.useDragThreshold ||
                     (s.data.position - s.data.pressPosition).sqrMagnitude() >= threshold * threshold;
    if (!far) return;
    execute<BeginDragHandler>(s.drag.get(), s.data, &BeginDragHandler::onBeginDrag, "onBeginDrag");
    // Set after the call, so onBeginDrag still sees dragging as false; the same move then goes on
    // to send the first onDrag.
    s.data.dragging = true;
  }
  // On later moves of such a drag the press is already null; this branch runs again, but execute()
  // sends nothing for a null object.
  if (s.press.get() != s.drag.get()) {
    // Another element took the drag (a scroll view under a button): the press ends without a click.
    execute<PointerUpHandler>(s.press.get(), s.data, &PointerUpHandler::onPointerUp, "onPointerUp");
    s.data.eligibleForClick = false;
    s.press.reset();
    s.rawPress.reset();
    refresh(s);
  }
  execute<DragHandler>(s.drag.get(), s.data, &DragHandler::onDrag, "onDrag");
}

void EventSystem::release(PointerState& s, GameObject* current) {
  if (!s.pressed) return;
  execute<PointerUpHandler>(s.press.get(), s.data, &PointerUpHandler::onPointerUp, "onPointerUp");
  GameObject* clickHandler = handlerObject<PointerClickHandler>(current);
  // The press must still exist and be the click handler found under the pointer now. A drag kept
  // by the pressed element leaves the click eligible, so that element gets its click before
  // end-drag.
  if (s.press && s.press.get() == clickHandler && s.data.eligibleForClick) {
    execute<PointerClickHandler>(s.press.get(), s.data, &PointerClickHandler::onPointerClick, "onPointerClick");
    s.lastClicked = s.press;
  }
  if (s.drag && s.data.dragging) execute<EndDragHandler>(s.drag.get(), s.data, &EndDragHandler::onEndDrag, "onEndDrag");
  s.pressed = false;
  s.data.dragging = false;
  s.data.eligibleForClick = false;
  s.press.reset();
  s.rawPress.reset();
  s.drag.reset();
  refresh(s);
}

void EventSystem::processPointer(const PointerInput& input) {
  auto [it, fresh] = pointers_.try_emplace(input.pointerId);
  PointerState& s = it->second;
  if (fresh) {
    s.isMouse = input.isMouse;
    s.data.pointerId = input.pointerId;
    // Seeds the position so that a new pointer's first delta is zero instead of its distance from
    // the origin.
    s.data.position = input.position;
  }
  s.data.delta = input.position - s.data.position;
  s.data.position = input.position;
  s.data.button = PointerEventData::InputButton::Left;
  s.data.used = false;
  GameObject* current = raycast(input.position);
  s.data.pointerCurrentRaycast = current;
  refresh(s);
  switch (input.action) {
    case PointerAction::Down:
      // A second down without an up in between first ends the old press, so the pressed element
      // gets its pointer-up and a running drag its end.
      if (s.pressed) release(s, current);
      enterAndExit(s, current);
      press(s, current);
      break;
    case PointerAction::Move:
      enterAndExit(s, current);
      move(s);
      break;
    case PointerAction::Up:
      // A canceled pointer still sends pointer-up and end-drag, so elements can leave their
      // pressed state, but no click.
      if (input.canceled) s.data.eligibleForClick = false;
      release(s, current);
      if (s.isMouse) {
        enterAndExit(s, current);
      } else {
        enterAndExit(s, nullptr);
        // Erasing drops lastClicked and the click count too, so the next touch counts from 1. It
        // also ends the life of s, which must not be used after this.
        pointers_.erase(it);
      }
      break;
  }
}

void EventSystem::scroll(Vector2 delta) {
  auto it = pointers_.find(InputSystem::kMousePointerId);
  if (it == pointers_.end() || !it->second.isMouse) return;
  PointerState& s = it->second;
  s.data.scrollDelta = delta;
  refresh(s);
  // Goes to the element recorded by the last enter, without a new raycast. The delta is cleared
  // afterwards because the event data lives on into later pointer events.
  executeHierarchy<ScrollHandler>(s.enter.get(), s.data, &ScrollHandler::onScroll, "onScroll");
  s.data.scrollDelta = {};
}

void EventSystem::pollEvents() {
  updateCanvases();
  Engine* e = Engine::tryCurrent();
  InputSystem* input = e ? e->system<InputSystem>() : nullptr;
  if (!input) return;
  const std::vector<PointerInput> inputs = input->pointerInputs();
  for (const PointerInput& p : inputs) processPointer(p);
  // The wheel comes after the pointer changes, so it scrolls the element the mouse is over at the
  // end of the frame's moves.
  const Vector2 wheel = input->mouseScrollDelta();
  if (wheel.x != 0 || wheel.y != 0) scroll(wheel);
}

}  // namespace eng
