#pragma once
// An on/off selectable: a click flips it (a toggle in a group that must keep one on stays on). Its
// `graphic` (the check mark) is shown only while on. onValueChanged is raised on every change, except
// through setIsOnWithoutNotify.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  void onPointerClick(PointerEventData& eventData) override;
  void onEnable() override;
  void onDisable() override;
  std::string typeName() const override { return "Toggle"; }

 private:
  friend class ToggleGroup;
  void set(bool on, bool sendCallback);
  void showMark();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace eng
