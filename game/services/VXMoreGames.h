#pragma once
// The privacy policy and the maker's page of more games, from the toolkit's build configuration. The
// addresses are opened as configured; eng::Application::openURL refuses any scheme but http, https,
// mailto and market, so an empty or odd address opens nothing (logged).

#include "engine/scene/Behaviour.h"

class VXMoreGames : public eng::Behaviour {
 public:
  static void OpenPrivacyPolicy();
  static void ShowMoreGames();
};
