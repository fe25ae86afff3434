#pragma once
// Pointer events as eng::Events, for objects wired up by scene builders: each entry is an event type
// with a listener list, added at run time. When the component is disabled, pointers no longer reach
// its entries; fire() runs them anyway.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/InitializePotentialDragHandler.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerMoveHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  PointerMove,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
};

class EventTrigger : public UIBehaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerMoveHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    Event<PointerEventData&> callback;
  };

  // A new entry for that event type; its listeners run in the order added.
  Event<PointerEventData&>& addEntry(EventTriggerType type);
  // Every entry in the order added.
  const std::vector<std::unique_ptr<Entry>>& entries() const { return entries_; }
  void removeEntries(EventTriggerType type);
  // Runs every entry of that type with the given data (or a blank one, pointer -1).
  void fire(EventTriggerType type, PointerEventData& eventData);
  void fire(EventTriggerType type);

  void onPointerEnter(PointerEventData& e) override { fire(EventTriggerType::PointerEnter, e); }
  void onPointerExit(PointerEventData& e) override { fire(EventTriggerType::PointerExit, e); }
  void onPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
  void onPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
  void onPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
  void onPointerMove(PointerEventData& e) override { fire(EventTriggerType::PointerMove, e); }
  void onInitializePotentialDrag(PointerEventData& e) override { fire(EventTriggerType::InitializePotentialDrag, e); }
  void onBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
  void onDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
  void onEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }
  void onScroll(PointerEventData& e) override { fire(EventTriggerType::Scroll, e); }

  std::string typeName() const override { return "EventTrigger"; }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace eng
