/*
 * Turns a click position into a link id through the label and opens that id as a URL; clicks that
 * hit no link or an empty id do nothing.
 */
#include "game/shell/TextHyperLinks.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

void TextHyperLinks::awake() {
  if (!textMessage) textMessage = getComponent<eng::Text>();
}

void TextHyperLinks::onPointerClick(eng::PointerEventData& eventData) {
  eng::Text* label = textMessage.get();
  if (!label) return;
  std::optional<std::string> id = label->linkIdAt(eventData.position);
  if (!id || id->empty()) return;
  eng::log::info("Open link " + *id);
  eng::Application::openURL(*id);
}
