/*
 * Holds references to the toggles that registered and keeps them exclusive. The loops run over the
 * pointer list copied by toggles(), so a listener that registers or unregisters a toggle does not
 * disturb a loop in progress. Switching off writes the state directly, while ensureValidState goes
 * through the toggle's public setter and so raises its events.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace eng {

void ToggleGroup::registerToggle(Toggle& toggle) {
  for (const Ref<Toggle>& t : toggles_)
    if (t.get() == &toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped in the same pass.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t) out.push_back(t.get());
  return out;
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
  for (Toggle* t : toggles()) {
    if (t == &toggle || !t->isOn()) continue;
    // Straight to the field and the event: the group's "keep one on" rule must not refuse this.
    t->isOn_ = false;
    t->showMark();
    if (sendCallback) t->onValueChanged.invoke(false);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
  for (Toggle* t : toggles()) {
    if (!t->isOn()) continue;
    t->isOn_ = false;
    t->showMark();
    if (sendCallback) t->onValueChanged.invoke(false);
  }
}

void ToggleGroup::ensureValidState() {
  if (allowSwitchOff || anyTogglesOn()) return;
  auto all = toggles();
  // The first is the one registered earliest.
  if (!all.empty()) all.front()->setIsOn(true);
}

}  // namespace eng
