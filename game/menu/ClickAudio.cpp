/*
 * Searches the loaded objects once and adds a listener to each button and toggle found, all of
 * which lead to playClick. Controls created after start get no sound from here.
 */
#include "game/menu/ClickAudio.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "game/menu/VXToggle.h"

void ClickAudio::start() {
  // The listeners outlive this component when it goes first: they reach it through a handle.
  const eng::Ref<ClickAudio> self(this);
  for (eng::Button* button : eng::findObjectsOfType<eng::Button>(true))
    button->onClick.add([self] {
      if (self) self->playClick();
    });
  for (eng::Toggle* toggle : eng::findObjectsOfType<eng::Toggle>(true))
    toggle->onValueChanged.add([self](bool) {
      if (self) self->playClick();
    });
  for (VXToggle* toggle : eng::findObjectsOfType<VXToggle>(true)) {
    eng::GameObject& object = toggle->gameObject();
    eng::EventTrigger* trigger = object.getComponent<eng::EventTrigger>();
    // An existing trigger is reused and only gains an entry, so one is added just where it is
    // missing.
    if (!trigger) trigger = &object.addComponent<eng::EventTrigger>();
    trigger->addEntry(eng::EventTriggerType::PointerDown).add([self](eng::PointerEventData&) {
      if (self) self->playClick();
    });
  }
}

void ClickAudio::playClick() const {
  // Without a source, clicks stay silent.
  if (eng::AudioSource* source = click.get()) source->play();
}
