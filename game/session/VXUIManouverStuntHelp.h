#pragma once
// The stunt panel's help: the picture and name of the maneuver to fly.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIManouverStuntHelpInfo.h"

class VXUIManouverStuntHelp : public eng::Behaviour {
 public:
  std::vector<VXUIManouverStuntHelpInfo> lstStunts;
  eng::Ref<eng::Text> labelName;
  eng::Ref<eng::Image> icon;

  // Every entry for `type`, in order, shows its picture and the name; so the last one wins.
  void setupHelp(ManeuverType type, const std::string& manouverName);

  std::string typeName() const override { return "VXUIManouverStuntHelp"; }
};
