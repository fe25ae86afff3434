#pragma once
// Keeps the safe-area fitter on its canvas in line with useSafeArea, and moves the canvas's content
// (its first child) down by the height of the top banner ad while one shows.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class VXToolsServices;

class VXCanvasResizer : public eng::Behaviour {
 public:
  eng::Ref<eng::Canvas> myCanvas;  // found on first need
  bool useSafeArea = true;
  bool receiveAdsBannerHeight = true;
  eng::Ref<eng::RectTransform> childrect;  // found on first need

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;

  // `height` in screen pixels.
  void onBannerHeightChanged(float height);
  static void OpenURL(const std::string& url);

 private:
  void safeAreaCheck();
  eng::Canvas* canvas();

  std::weak_ptr<VXToolsServices> subscribedTo_;
  eng::EventToken bannerToken_ = 0;
};
