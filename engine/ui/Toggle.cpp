/*
 * Keeps an on/off state in step with its group, its mark and its listeners. The setters and a
 * click meet in set(), which lets the group switch the others off before raising its own event.
 * Enabling joins the group and disabling leaves it, so while disabled the toggle is not bound by
 * the group's rule.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g && isActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff) {
    // The last toggle on in a group that must keep one.
    bool othersOn = false;
    // This toggle is still on at this point and so is in the list; it must not count as another.
    for (Toggle* t : g->activeToggles())
      if (t != this) othersOn = true;
    if (!othersOn) return;
  }
  // Stored before the group is told, so listeners of the toggles going off already read this one
  // as on.
  isOn_ = on;
  if (grouped && on) g->notifyToggleOn(*this, sendCallback);
  showMark();
  if (sendCallback) onValueChanged.invoke(isOn_);
}

void Toggle::showMark() {
  if (Graphic* mark = graphic.get()) {
    Color t = mark->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    mark->setTint(t);
  }
}

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = Ref<ToggleGroup>(group);
  if (group && isActiveAndEnabled()) {
    group->registerToggle(*this);
    if (isOn_) group->notifyToggleOn(*this);
  }
}

void Toggle::onPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) g->registerToggle(*this);
  showMark();
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

}  // namespace eng
