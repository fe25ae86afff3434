/*
 * Fills the help by scanning the whole list; a type with no entry leaves the previous picture and
 * name showing.
 */
#include "game/session/VXUIManouverStuntHelp.h"

void VXUIManouverStuntHelp::setupHelp(ManeuverType type, const std::string& manouverName) {
  for (const VXUIManouverStuntHelpInfo& entry : lstStunts) {
    if (entry.type != type) continue;
    if (icon) icon->setSprite(entry.iconHelp);
    if (labelName) labelName->setText(manouverName);
  }
}
