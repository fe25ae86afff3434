#pragma once
// The panels a player sees on the flight HUD, by name with their screen rectangles: the camera
// overlay's button, label, tip, readouts and pilot picture, the minimap, the pause button, the mission
// panel that is up, the aircraft buttons, the maneuver banner, the retry button, the two stick images,
// the desktop stick pads, the chat box, the countdown clock and an end screen's panel. Only what is shown counts; tests
// check that no two of them meet.

#include <string>
#include <utility>
#include <vector>

#include "content/session/ChatCanvas.h"
#include "content/session/GameCanvas.h"
#include "engine/core/Rect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/session/Joystick3DDisplay.h"

namespace balsa::test {

struct HudPanel {
  std::string name;
  eng::Rect rect;  // screen pixels
};

inline eng::Rect screenRectOf(const eng::RectTransform& rt) {
  const auto c = rt.worldCorners();
  return eng::Rect::minMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

inline std::vector<HudPanel> shownHudPanels() {
  std::vector<HudPanel> out;
  auto add = [&](const std::string& name, eng::Transform* t) {
    auto* rt = dynamic_cast<eng::RectTransform*>(t);
    if (rt && rt->gameObject().activeInHierarchy()) out.push_back({name, screenRectOf(*rt)});
  };
  if (eng::GameObject* hud = eng::GameObject::find(content::kGameCanvas)) {
    const std::string camera = std::string(content::kPainelCameraHUD) + "/";
    for (const char* part : {content::kNextCameraButton, "CameraLabel", content::kTipChangeCamera, "RadioSignal",
                             "Telemetry", "MiniWind", content::kHudCameraView})
      add(part, hud->transform().find(camera + part));
    for (const char* panel : {content::kPainelMinimapa, content::kPauseButton, content::kPainelBALLONS, content::kPainelSTUNT,
                              content::kPainelAEROBATICS, content::kPainelRING_CHASE, content::kControlPanel,
                              content::kManeuverBanner, content::kRetryButton})
      add(panel, hud->transform().find(panel));
    for (const char* pad : {"PadLeft", "PadRight"})
      add(pad, hud->transform().find(std::string(content::kDesktopRadioInput) + "/" + pad));
  }
  for (Joystick3DDisplay* stick : eng::findObjectsOfType<Joystick3DDisplay>(true))
    if (eng::RawImage* image = stick->_raw.get()) add("StickImage", &image->rectTransform());
  if (eng::GameObject* chat = eng::GameObject::find(content::kChatCanvas))
    add(content::kChatBox, chat->transform().find(content::kChatBox));
  for (eng::GameObject* root : {eng::GameObject::find("CANVAS_MISSION_TIMER(Clone)"), eng::GameObject::find("TimeTrial")})
    if (root) add(root->name(), root->transform().find("Clock"));
  for (const char* screen : {"CANVAS_MISSION_FAILED(Clone)", "CANVAS_MISSION_COMPLETE(Clone)"})
    if (eng::GameObject* root = eng::GameObject::find(screen)) add(root->name(), root->transform().find("PainelBonus"));
  return out;
}

// Each pair of shown panels whose rectangles share more than a pixel.
inline std::vector<std::pair<HudPanel, HudPanel>> overlappingPanels(const std::vector<HudPanel>& panels) {
  std::vector<std::pair<HudPanel, HudPanel>> out;
  for (std::size_t i = 0; i < panels.size(); ++i)
    for (std::size_t j = i + 1; j < panels.size(); ++j) {
      const eng::Rect& a = panels[i].rect;
      const eng::Rect& b = panels[j].rect;
      const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
      const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
      if (w > 1 && h > 1) out.emplace_back(panels[i], panels[j]);
    }
  return out;
}

}  // namespace balsa::test
