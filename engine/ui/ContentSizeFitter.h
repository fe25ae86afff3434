#pragma once
// Sizes its own element to what the element's content asks for (its text, image or layout group),
// per axis: unchanged, the minimum size or the preferred size. The anchors are kept.

#include "engine/ui/LayoutController.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class ContentSizeFitter : public UIBehaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void setHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return fit_[1]; }
  void setVerticalFit(FitMode mode);

  void setLayout(int axis) override;
  void onEnable() override;
  std::string typeName() const override { return "ContentSizeFitter"; }

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace eng
