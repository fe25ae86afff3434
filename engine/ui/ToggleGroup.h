#pragma once
// Makes its toggles exclusive: switching one on switches the others off first, so listeners hear the
// others' "off" before the new one's "on". Without allowSwitchOff the group keeps one toggle on.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  bool allowSwitchOff = false;

  void registerToggle(Toggle& toggle);
  void unregisterToggle(Toggle& toggle);
  // `toggle` was switched on: the others go off (raising their events when sendCallback).
  void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  std::vector<Toggle*> toggles() const;
  // Every toggle off, even without allowSwitchOff.
  void setAllTogglesOff(bool sendCallback = true);
  // Without allowSwitchOff and with nothing on, the first toggle goes on.
  void ensureValidState();

  void start() override { ensureValidState(); }
  std::string typeName() const override { return "ToggleGroup"; }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
