#pragma once
// Button actions, bound in scene data, for the outside links.

#include "engine/scene/Behaviour.h"
#include "game/services/VXMoreGames.h"

class VXOpenLinks : public eng::Behaviour {
 public:
  void ShowMoreGames() { VXMoreGames::ShowMoreGames(); }
  void OpenPrivacyPolicy() { VXMoreGames::OpenPrivacyPolicy(); }
};
